// Dfs solver for a path rooted at one of its ends: reads "dfs.in", writes "dfs.out"; a test case
// whose tree has another shape gets no line.
//
// On such a path the walk order is fixed, and the answer is the sum, over every stretch [l, r]
// of consecutive depths, of the smallest value in it. The depths are inserted into an ordered set
// in ascending order of value (ties by vertex); when depth x comes in, its nearest inserted
// neighbours b < x < e bound exactly the left * right stretches b < l <= x <= r < e whose minimum
// it is.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

typedef long long ll;

static const int mod = 998244353;
static const int max_n = 400000;

int a[max_n + 1], deg[max_n + 1], dep[max_n + 1], val[max_n + 1], pos[max_n + 1];
std::pair<int, int> t[max_n + 1];
std::vector<int> g[max_n + 1];

// Ends the run on input the solver cannot take; lines already written stay in "dfs.out".
void fail(const char* why) {
  fprintf(stderr, "dfs: %s\n", why);
  exit(1);
}

void readint(int& v) {
  if (scanf("%d", &v) != 1) fail("dfs.in ends inside a test case");
}

// Gives every vertex from u onwards, away from its parent p, its depth (dep[0] = 0 for the
// root's parent) and records it under the vertex's rank. On a path every vertex has at most one
// neighbour besides its parent, so the walk runs as a loop along the path.
void dfs1(int u, int p) {
  while (u) {
    dep[u] = dep[p] + 1;
    pos[a[u]] = dep[u];
    int next = 0;
    for (int v : g[u])
      if (v != p) next = v;
    p = u;
    u = next;
  }
}

void test() {
  int n, root;
  readint(n);
  readint(root);
  if (n < 1 || n > max_n) fail("n is outside 1..400000");
  if (root < 1 || root > n) fail("the root is outside 1..n");
  for (int i = 1; i <= n; ++i) readint(a[i]);
  for (int v = 1; v <= n; ++v) {
    deg[v] = 0;
    g[v].clear();
  }
  for (int i = 1; i < n; ++i) {
    int u, v;
    readint(u);
    readint(v);
    if (u < 1 || u > n || v < 1 || v > n) fail("an edge end is outside 1..n");
    ++deg[u];
    ++deg[v];
    g[u].push_back(v);
    g[v].push_back(u);
  }
  // A tree is a path rooted at an end when the root has at most one neighbour and no vertex more
  // than two.
  bool path = deg[root] <= 1;
  for (int j = 1; j <= n && path; ++j)
    if (deg[j] > 2) path = false;
  if (!path) return;
  // Rank the values: val[l] is the l-th smallest, a[v] becomes the rank of v.
  for (int k = 1; k <= n; ++k) t[k] = std::make_pair(a[k], k);
  std::sort(t + 1, t + n + 1);
  for (int l = 1; l <= n; ++l) {
    val[l] = t[l].first;
    a[t[l].second] = l;
  }
  dfs1(root, 0);
  std::set<int> s;
  int ans = 0;
  for (int m = 1; m <= n; ++m) {
    int x = pos[m];
    auto it = s.insert(x).first;
    int left = it == s.begin() ? x : x - *std::prev(it);
    auto nx = std::next(it);
    int right = nx == s.end() ? n - x + 1 : *nx - x;
    ans = ((ll)left * right % mod * val[m] + ans) % mod;
  }
  printf("%d\n", ans);
}

int main() {
  if (!freopen("dfs.in", "r", stdin)) fail("cannot open dfs.in");
  if (!freopen("dfs.out", "w", stdout)) fail("cannot create dfs.out");
  int T;
  if (scanf("%d", &T) != 1) fail("dfs.in has no test count");
  while (T) {
    test();
    --T;
  }
  return 0;
}
