// General dfs solver: reads "dfs.in", writes "dfs.out".
//
// A depth-first walk visits the children of every vertex in uniformly random order; the answer
// is the expected sum, over every vertex v and k = 1..sz[v], of the smallest value among the
// first k vertices of v's block. With the vertices ordered by ascending value, let F_k be the
// expected number of pairs (v, k') whose first k' vertices hold one of the first k vertices of
// that order. A pair's minimum is the value of the vertex at which it is first counted, so the
// answer is the sum over k of value(k-th vertex) * (F_k - F_(k-1)). Update inserts one vertex and
// keeps F in S, walking up the ancestors whose expected counts change.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

typedef long long ll;

const int p = 998244353;
const int N = 400005;  // vertices 1..N-1
const int M = 800010;  // edge entries 1..2(n-1)

int a[N], f[N], fi[N], fa[N], sz[N], Inv[N];
int S1[N], S2[N], S3[N], cnt[N], Flag[N], flag[N], G[N];
int ord[N], st[N];  // the first traversal's visit order and its explicit stack
int ne[M], zz[M];
ll TTT;  // test cases still to run
int n, root, x, y, tot, S;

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

// First traversal from u with parent pa: sets fa, sz and S1 = sz - 1. Vertices are taken from an
// explicit stack, so a chain of any length costs no call depth; as a parent is listed in ord
// before its children, the sizes are summed up by one pass over ord backwards. A vertex met a
// second time, or one never met, means the edges do not form a tree, on which the insertion
// walks would not end.
void dfs(int u, int pa) {
  for (int i = 1; i <= n; ++i) sz[i] = 0;
  int top = 0, seen = 0;
  fa[u] = pa;
  sz[u] = 1;
  st[++top] = u;
  while (top) {
    u = st[top--];
    ord[++seen] = u;
    for (int e = fi[u]; e; e = ne[e]) {
      int v = zz[e];
      if (v == fa[u]) continue;
      if (sz[v]) fail("the edges do not form a tree");
      fa[v] = u;
      sz[v] = 1;
      st[++top] = v;
    }
  }
  if (seen != n) fail("the edges do not form a tree");
  for (int i = n; i >= 1; --i) {
    u = ord[i];
    S1[u] = sz[u] - 1;
    if (fa[u]) sz[fa[u]] += sz[u];
  }
}

int cmp(int i, int j) {
  return a[i] < a[j];
}

// Inserts u. G[v] is the expected number of k in 1..sz[v] whose first k vertices of v's block
// hold an inserted vertex; S is the sum of G. For a vertex v not inserted, with c = cnt[v] >= 1
// active children (those whose subtree holds an inserted vertex):
//   G[v] = S3[v] / c + S2[v] * (c - 1) / c + S1[v] * c / (c + 1),
// S1 and S2 being the subtree sizes of its inactive and active children, S3 the sum of G over
// its active children. An inserted vertex has G = sz. Each step below adds the exact change of
// G[v] when one of these sums or c changes; the walk stops at the root or at an inserted vertex.
void Update(int u) {
  ll d = (sz[u] - G[u] + p) % p;
  G[u] = sz[u];
  Flag[u] = 1;
  S = (S + d) % p;
  if (u == root) return;
  // Activation walk: u's subtree has its first inserted vertex, so u joins the active children.
  while (!flag[u]) {
    flag[u] = 1;
    int v = fa[u];
    if (Flag[v]) return;
    int c = ++cnt[v];
    S1[v] -= sz[u];
    ll K1 = ((ll)c * Inv[c + 1] - (ll)(c - 1) * Inv[c]) % p + p;  // c/(c+1) - (c-1)/c
    d = K1 * S1[v] % p;
    if (c > 1) {
      ll K2 = ((ll)(c - 1) * Inv[c] - (ll)(c - 2) * Inv[c - 1]) % p + p;  // (c-1)/c - (c-2)/(c-1)
      d = (d + K2 * S2[v]) % p;
      d = ((ll)(Inv[c] - Inv[c - 1] + p) * S3[v] + d) % p;
    }
    S2[v] += sz[u];
    d = (d + (ll)Inv[c] * G[u]) % p;
    S3[v] = (S3[v] + G[u]) % p;
    G[v] = (G[v] + d) % p;
    S = (S + d) % p;
    if (v == root) return;
    u = v;
  }
  // Propagation walk: u was active already and G[u] changed by d; only S3 of its parent moves.
  while (true) {
    int v = fa[u];
    if (Flag[v]) return;
    S3[v] = (S3[v] + d) % p;
    ll t = Inv[cnt[v]] * d;
    G[v] = (G[v] + t) % p;
    S = (S + t) % p;
    if (v == root) return;
    d = t % p;
    u = v;
  }
}

int main() {
  if (!freopen("dfs.in", "r", stdin)) fail("cannot open dfs.in");
  // A folder in its place opens but cannot be read: the first byte is tried before "dfs.out" is
  // created, so that an old output survives unreadable input.
  int c = getchar();
  if (ferror(stdin)) fail("cannot read dfs.in");
  ungetc(c, stdin);
  if (!freopen("dfs.out", "w", stdout)) fail("cannot create dfs.out");
  TTT = readll("dfs.in has no test count");
  if (TTT < 0 || TTT > INT_MAX) fail("the test count is outside 0..2147483647");
  // Inv[i] = i^(p-2) by square-and-multiply: 30 steps cover every bit of p - 2 < 2^30.
  for (int i = 1; i < N; ++i) {
    ll r = 1, b = i;
    int e = p - 2;
    for (int s = 0; s < 30; ++s) {
      if (e & 1) r = r * b % p;
      b = b * b % p;
      e >>= 1;
    }
    Inv[i] = r;
  }
  while (TTT--) {
    n = readint(1, N - 1, "n is outside 1..400004");
    root = readint(1, n, "the root is outside 1..n");
    // Only vertices 0..n are read in this test case, so only they are cleared: a test case costs
    // what its own size asks, not the capacity.
    size_t reach = (n + 1) * sizeof(int);
    memset(fi, 0, reach);
    memset(G, 0, reach);
    memset(cnt, 0, reach);
    memset(Flag, 0, reach);
    memset(flag, 0, reach);
    memset(S1, 0, reach);
    memset(S2, 0, reach);
    memset(S3, 0, reach);
    for (int i = 1; i <= n; ++i) {
      a[i] = readint(INT_MIN, INT_MAX, "a value is outside the int range");
      f[i] = i;
    }
    std::sort(f + 1, f + n + 1, cmp);
    tot = 0;
    for (int i = 1; i < n; ++i) {
      x = readint(1, n, "an edge end is outside 1..n");
      y = readint(1, n, "an edge end is outside 1..n");
      zz[tot + 1] = y;
      ne[tot + 1] = fi[x];
      fi[x] = tot + 1;
      zz[tot + 2] = x;
      ne[tot + 2] = fi[y];
      fi[y] = tot + 2;
      tot += 2;
    }
    dfs(root, 0);
    S = 0;
    ll R = 0, F = 0;  // F = F_(k-1)
    for (int k = 1; k <= n; ++k) {
      Update(f[k]);
      R = (R + (S - F + p) * a[f[k]]) % p;
      F = S;
    }
    printf("%d\n", (int)((R + p) % p));
  }
  // A line that could not be written must not pass for a finished run.
  if (fflush(stdout) || ferror(stdout)) fail("cannot write dfs.out");
  return 0;
}
