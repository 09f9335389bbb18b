// Dfs solver for a path rooted at one of its ends: reads "dfs.in", writes "dfs.out"; a test case
// whose tree has another shape gets no line, and edges that do not form a tree are refused.
//
// On such a path the walk order is fixed, and the answer is the sum, over every stretch [l, r]
// of consecutive depths, of the smallest value in it. The depths are inserted into an ordered set
// in ascending order of value (ties by vertex); when depth x comes in, its nearest inserted
// neighbours b < x < e bound exactly the left * right stretches b < l <= x <= r < e whose minimum
// it is.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

typedef long long ll;

static const int mod = 998244353;
static const int max_n = 400000;

int a[max_n + 1], deg[max_n + 1], dep[max_n + 1], val[max_n + 1], pos[max_n + 1];
int up[max_n + 1];  // union-find over the vertices: up[v] leads towards v's part's representative
std::pair<int, int> t[max_n + 1];
std::vector<int> g[max_n + 1];

// Ends the run on input the solver cannot take; lines already written stay in "dfs.out".
void fail(const char* why) {
  fprintf(stderr, "dfs: %s\n", why);
  exit(1);
}

// Reads the next number in 64 bits, so that a number beyond int keeps its true value (one beyond
// 64 bits reads as LLONG_MIN or LLONG_MAX); at the end of the file the run ends with at_end.
ll readll(const char* at_end) {
  ll v;
  int r = scanf("%lld", &v);
  if (r == EOF) fail(at_end);
  if (r != 1) fail("dfs.in holds something that is not a number");
  return v;
}

// Reads a number of a test case and refuses it, with the reason why, outside lo..hi.
int readint(ll lo, ll hi, const char* why) {
  ll v = readll("dfs.in ends inside a test case");
  if (v < lo || v > hi) fail(why);
  return (int)v;
}

// The representative of v's part, halving the path to it on the way.
int find(int v) {
  while (up[v] != v) v = up[v] = up[up[v]];
  return v;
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
  int n = readint(1, max_n, "n is outside 1..400000");
  int root = readint(1, n, "the root is outside 1..n");
  for (int i = 1; i <= n; ++i) a[i] = readint(INT_MIN, INT_MAX, "a value is outside the int range");
  for (int v = 1; v <= n; ++v) {
    deg[v] = 0;
    g[v].clear();
    up[v] = v;
  }
  // n - 1 edges form a tree exactly when none of them joins two vertices already joined, which
  // also catches a self-loop and an edge given twice. Only on a tree does the depth walk below
  // cover every vertex and end.
  for (int i = 1; i < n; ++i) {
    int u = readint(1, n, "an edge end is outside 1..n");
    int v = readint(1, n, "an edge end is outside 1..n");
    int ru = find(u), rv = find(v);
    if (ru == rv) fail("the edges do not form a tree");
    up[ru] = rv;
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
  // Rank the values: val[l] is the residue in [0, mod) of the l-th smallest, so that the sum
  // below stays in [0, mod) for values of either sign; a[v] becomes the rank of v.
  for (int k = 1; k <= n; ++k) t[k] = std::make_pair(a[k], k);
  std::sort(t + 1, t + n + 1);
  for (int l = 1; l <= n; ++l) {
    val[l] = (t[l].first % mod + mod) % mod;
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
  // A folder in its place opens but cannot be read: the first byte is tried before "dfs.out" is
  // created, so that an old output survives unreadable input.
  int c = getchar();
  if (ferror(stdin)) fail("cannot read dfs.in");
  ungetc(c, stdin);
  if (!freopen("dfs.out", "w", stdout)) fail("cannot create dfs.out");
  ll T = readll("dfs.in has no test count");
  if (T < 0 || T > INT_MAX) fail("the test count is outside 0..2147483647");
  while (T) {
    test();
    --T;
  }
  // A line that could not be written must not pass for a finished run.
  if (fflush(stdout) || ferror(stdout)) fail("cannot write dfs.out");
  return 0;
}
