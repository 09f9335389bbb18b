// Closed-form noodle solver: reads "noodle.in", writes "noodle.out".
//
// Per test case the sequence is folded v times, v being the number of trailing zero bits of n,
// keeping one value per block of equal cells (the fold levels). Level v has odd length n_, and
// every larger fold count is answered from it in closed form: after d more folds the queried
// cell is 2^-d times a sum of samples of the reflected odd level, which splits into q full turns
// (each contributing twice the level's sum) and one partial turn that depends only on
// w = 2^d mod 2n_. The partial-turn sums are memoised per w, and w repeats with the order of 2
// modulo n_, so a test case costs at most min(q, order) passes over the odd level.
#include <cstdio>
#include <cstdlib>

typedef long long ll;
typedef unsigned long long ull;

const int mod = 998244353;
const int maxn = 2000005;
const int maxlog = 50;
const ll inv2 = 499122177;
const int B = 16;

int n, q, x, pos[maxlog], v, x_, n_, l, p2[maxn];
ll a[maxn], sghfkskdfg, b[maxn * 2], temp[maxn * 2], inv2n;
ll s[2][(1 << B) + 1];  // s[0][i] = inv2^i, s[1][i] = inv2^(65536 i)

// The program is built with the address sanitizer; its leak check at exit would scan the large
// static arrays on every run and make a run ten times slower, while nothing is allocated.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=0";
}

// Ends the run on input the solver cannot take; lines already written stay in "noodle.out".
void fail(const char* why) {
  fprintf(stderr, "noodle: %s\n", why);
  exit(1);
}

ull rd(ull& st) {
  st ^= st << 13;
  st ^= st >> 7;
  st ^= st << 17;
  return st;
}

ll qpow(ll a, ll e) {
  ll res = 1;
  while (e) {
    if (e & 1) res = res * a % mod;
    e >>= 1;
    if (e) a = a * a % mod;
  }
  return res;
}

// inv2^k by two table lookups; inv2^(mod-1) = 1, so the exponent is reduced first.
ll qpowinv2(ll k) {
  k %= mod - 1;
  return s[0][k & 0xFFFF] * s[1][k >> B] % mod;
}

// Partial-turn sum P(c): a[i] counts once for each of its two places in the reflected odd level
// that is sampled one time more than the others, i.e. where r + c >= 2n_ for
// r = (c*i - x_ - 1) mod 2n_ and r = (c*i + x_) mod 2n_. Both remainders advance by c per i, so
// they are kept by one conditional subtraction each; the sum stays below 2^53 and is reduced once.
ll calc(int c) {
  if (temp[c] != -1) return temp[c];
  const int N = 2 * n_;
  int r1 = N - 1 - x_, r2 = x_;
  ull res = 0;
  for (int i = 0; i < n_; ++i) {
    res += static_cast<ull>(a[i]) * ((r1 + c >= N) + (r2 + c >= N));
    r1 += c;
    if (r1 >= N) r1 -= N;
    r2 += c;
    if (r2 >= N) r2 -= N;
  }
  return temp[c] = static_cast<ll>(res % mod);
}

// Value of cell x after k folds.
ll query(ll k) {
  if (k <= v) return b[pos[k] + (x >> k)];
  if (n_ == 1) return a[0];
  ll d = k - v;
  int w = p2[(d - 1) % l + 1];
  // 2^d * value = 2 S q + P(w) with q = (2^d - w) / 2n_, taken in residues.
  ll t = qpowinv2(d);
  ll u = w * t % mod * inv2n % mod;
  ll D = (mod - u) + inv2n;
  ll E = 2 * sghfkskdfg % mod * D % mod;
  ll F = calc(w) * qpowinv2(d) % mod;
  return (E + F) % mod;
}

int main() {
  if (!freopen("noodle.in", "r", stdin)) fail("cannot open noodle.in");
  if (!freopen("noodle.out", "w", stdout)) fail("cannot create noodle.out");
  int test, T;
  ull seed;
  if (scanf("%d%d%llu", &test, &T, &seed) != 3) fail("noodle.in ends before its header");
  s[0][0] = 1;
  for (int i = 1; i <= (1 << B); ++i) s[0][i] = s[0][i - 1] * inv2 % mod;
  s[1][0] = 1;
  for (int i = 1; i <= (1 << B); ++i) s[1][i] = s[1][i - 1] * s[0][1 << B] % mod;
  while (T--) {
    ll k_max;
    if (scanf("%d%d%d%lld", &n, &q, &x, &k_max) != 4) fail("noodle.in ends inside a test case");
    if (n < 1 || n > maxn) fail("n is outside 1..2000005");
    if (x < 1 || x > n) fail("x is outside 1..n");
    if (k_max < 1) fail("k_max is not positive");
    --x;
    for (int i = 0; i < n; ++i) {
      if (scanf("%lld", &a[i]) != 1) fail("noodle.in ends inside the values");
      b[i] = a[i];
    }
    // Fold levels: level i is the fold of level i-1, one value per pair of equal cells.
    v = 0;
    while (!(n >> v & 1)) ++v;
    pos[0] = 0;
    for (int i = 1; i <= v; ++i) {
      int len = n >> (i - 1);
      pos[i] = pos[i - 1] + len;
      for (int j = 0; j < (n >> i); ++j)
        b[pos[i] + j] = (b[pos[i - 1] + j] + b[pos[i - 1] + len - j - 1]) * inv2 % mod;
    }
    x_ = x >> v;
    n_ = n >> v;
    sghfkskdfg = 0;
    for (int i = 0; i < n_; ++i) {
      a[i] = b[pos[v] + i];
      sghfkskdfg = (sghfkskdfg + a[i]) % mod;
    }
    for (int i = 0; i < 2 * n_; ++i) temp[i] = -1;
    // p2[1..l] is one period of 2^d mod 2n_ (d >= 1); p2[l+1] repeats p2[1].
    p2[0] = 1;
    p2[1] = 2 % (2 * n_);
    int d = 2;
    while (d == 2 || p2[d - 1] != p2[1]) {
      p2[d] = p2[d - 1] * 2 % (2 * n_);
      ++d;
    }
    l = d - 2;
    inv2n = qpow(2 * n_ % mod, mod - 2);
    ll acc = 0;
    for (int i = 1; i <= q; ++i) {
      ll k = static_cast<ll>(rd(seed) % static_cast<ull>(k_max));
      acc ^= static_cast<ll>(i) * query(k);
    }
    printf("%lld\n", acc);
  }
  fclose(stdin);
  fclose(stdout);
  return 0;
}
