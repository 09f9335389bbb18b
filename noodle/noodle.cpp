// Closed-form noodle solver: reads "noodle.in", writes "noodle.out".
//
// Per test case the sequence is folded v times, v being the number of trailing zero bits of n,
// keeping one value per block of equal cells (the fold levels). Level v has odd length n_, and
// every larger fold count is answered from it in closed form: after d more folds the queried
// cell is 2^-d times a sum of samples of the reflected odd level, which splits into q full turns
// (each contributing twice the level's sum) and one partial turn that depends only on
// w = 2^d mod 2n_. The partial-turn sums are memoised per w, and w repeats with the order of 2
// modulo n_, so a test case costs at most min(q, order) passes over the odd level.
#include <cctype>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

typedef long long ll;
typedef unsigned long long ull;

const int mod = 998244353;
const int maxn = 2000005;
const int maxlog = 50;
const ll inv2 = 499122177;
const int B = 16;

int n, x, pos[maxlog], v, x_, n_, l, p2[maxn];
ll q, a[maxn], sghfkskdfg, b[maxn * 2], temp[maxn * 2], inv2n;
ll s[2][(1 << B) + 1];  // s[0][i] = inv2^i, s[1][i] = inv2^(65536 i)

// The program is built with the address sanitizer; its leak check at exit would scan the large
// static arrays on every run and make a run ten times slower, while nothing is allocated.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=0";
}

// Ends the run with one line on standard error; lines already written stay in "noodle.out".
[[noreturn]] void fail(const char* why, ...) {
  fflush(stdout);
  va_list args;
  va_start(args, why);
  fputs("noodle: ", stderr);
  vfprintf(stderr, why, args);
  fputc('\n', stderr);
  va_end(args);
  exit(1);
}

// The next number of "noodle.in", a decimal integer refused unless it lies in lo..hi. One beyond
// ll arrives clamped to LLONG_MIN or LLONG_MAX, which every range here refuses.
ll next(const char* what, ll lo, ll hi) {
  ll num;
  const int got = scanf("%lld", &num);
  if (got == EOF) fail("noodle.in ends before %s", what);
  if (got != 1) fail("%s in noodle.in is not a number", what);
  if (num < lo || num > hi) fail("%s lies outside %lld..%lld", what, lo, hi);
  return num;
}

// The next number of "noodle.in", an unsigned 64-bit value refused unless it lies in lo..hi. It
// is read digit by digit: "%llu" would take a minus sign as negation modulo 2^64 ("-1" as
// 2^64 - 1) and clamp a number beyond 2^64 - 1 to 2^64 - 1, so neither could be told from a
// number in range. A number with a minus sign, or one that passes 2^64 - 1, is refused.
ull nextu(const char* what, ull lo, ull hi) {
  int c = getchar();
  while (isspace(c)) c = getchar();
  if (c == EOF) fail("noodle.in ends before %s", what);
  bool fits = c != '-';
  if (c == '+' || c == '-') c = getchar();
  if (!isdigit(c)) fail("%s in noodle.in is not a number", what);
  ull num = 0;
  for (; isdigit(c); c = getchar()) {
    const unsigned d = c - '0';
    fits = fits && num <= (ULLONG_MAX - d) / 10;
    num = num * 10 + d;
  }
  ungetc(c, stdin);
  if (!fits || num < lo || num > hi) fail("%s lies outside %llu..%llu", what, lo, hi);
  return num;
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
  // A missing or unreadable input (a directory opens on Linux, but its first read fails) is
  // refused before "noodle.out" is created, so an old one survives.
  if (!freopen("noodle.in", "r", stdin)) fail("cannot open noodle.in");
  if (ungetc(getchar(), stdin) == EOF && ferror(stdin)) fail("cannot read noodle.in");
  if (!freopen("noodle.out", "w", stdout)) fail("cannot create noodle.out");
  next("the subtask id", INT_MIN, INT_MAX);
  ll T = next("T", 0, INT_MAX);
  ull seed = nextu("the seed", 0, ULLONG_MAX);
  s[0][0] = 1;
  for (int i = 1; i <= (1 << B); ++i) s[0][i] = s[0][i - 1] * inv2 % mod;
  s[1][0] = 1;
  for (int i = 1; i <= (1 << B); ++i) s[1][i] = s[1][i - 1] * s[0][1 << B] % mod;
  for (; T > 0; --T) {
    n = next("n", 1, maxn);
    q = next("q", INT_MIN, INT_MAX);
    x = next("x", 1, n);
    ull k_max = nextu("k_max", 1, LLONG_MAX);
    --x;
    for (int i = 0; i < n; ++i) b[i] = a[i] = next("a value", 0, mod - 1);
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
    // q reaches 2^31 - 1, so the query counter is 64-bit; i * answer stays below 2^61.
    ll acc = 0;
    for (ll i = 1; i <= q; ++i) {
      ll k = static_cast<ll>(rd(seed) % k_max);
      acc ^= i * query(k);
    }
    printf("%lld\n", acc);
  }
  // Lines that could not be written (a full device) must not end as success.
  if (fflush(stdout) != 0 || ferror(stdout)) fail("cannot write noodle.out");
  return 0;
}
