// Fold-and-cycle noodle solver: reads "noodle.in", writes "noodle.out".
//
// While n is even, the noodle after i folds is made of runs of 2^i equal cells; the run values
// (the fold levels) are stored one level after another in a[], so a query with few folds is a
// lookup. One fold after the last level the noodle is a block sequence b of odd length o, and
// every further fold acts on b alone: it keeps the sum of b and moves the jumps between
// neighbouring blocks by a signed permutation of length (o - 1) / 2, halving each of them. A
// query with more folds carries every jump along its cycle to where it lands and rebuilds the
// queried block from the sum and the jumps, at a cost proportional to o.
#include <cctype>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace func {
constexpr int mod = 998244353;
}
#include "func/func.h"

namespace program {

using func::mod;
typedef unsigned long long ull;

const int max_n = 2000000;

// a: the input at 1..n, then level i at a[st[i] + 1 .. st[i] + (n >> i)] (at most 2n - 1 in use).
int a[2 * max_n], st[max_n + 1];
// b: the block sequence b[1..o]; c: its jumps c[h] = b[2h + 1] - b[2h], h = 1..(o - 1) / 2.
int b[max_n + 1], c[max_n + 1];
// The cycle being walked: cyc[i + 1] is the element i steps after its start, sym[i + 1] the sign
// it has picked up on the way. vis marks elements already walked in the current query.
int cyc[max_n + 1], sym[max_n + 1];
bool vis[max_n + 1];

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
// long long arrives clamped to LLONG_MIN or LLONG_MAX, which every range here refuses.
long long next(const char* what, long long lo, long long hi) {
  long long v;
  const int got = scanf("%lld", &v);
  if (got == EOF) fail("noodle.in ends before %s", what);
  if (got != 1) fail("%s in noodle.in is not a number", what);
  if (v < lo || v > hi) fail("%s lies outside %lld..%lld", what, lo, hi);
  return v;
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
  ull v = 0;
  for (; isdigit(c); c = getchar()) {
    const unsigned d = c - '0';
    fits = fits && v <= (ULLONG_MAX - d) / 10;
    v = v * 10 + d;
  }
  ungetc(c, stdin);
  if (!fits || v < lo || v > hi) fail("%s lies outside %llu..%llu", what, lo, hi);
  return v;
}

ull rd(ull& state) {
  state ^= state << 13;
  state ^= state >> 7;
  state ^= state << 17;
  return state;
}

// Block D of the block sequence (odd length o, sum S) after d further folds.
//
// A sequence with equal pairs b[2h - 1] = b[2h] is fixed by its sum and its jumps:
//   b[D] = (S + sum over h of c[h] * w(2h)) / o, w(t) = t for t < D and t - o for t >= D.
// With m = (o - 1) / 2 jumps, one fold sends the jump at h to 2h with its sign kept when 2h <= m,
// else to 2m + 1 - 2h with its sign flipped, and halves it. The sum below uses the weight -w and is
// subtracted.
int calc(ull d, int o, int D, int S) {
  const int m = (o - 1) / 2;
  long long jump_total = 0;  // strictly between -mod and mod
  for (int u = 1; u <= m; ++u) {
    if (vis[u]) continue;
    vis[u] = true;
    cyc[1] = u;
    sym[1] = 1;
    int cur = u, sign = 1, len = 1;
    do {
      if (cur > m / 2) {
        cur = 2 * (m - cur) + 1;
        sign = -sign;
      } else {
        cur = 2 * cur;
      }
      vis[cur] = true;
      cyc[++len] = cur;
      sym[len] = sign;
    } while (cur != u);
    // sym[L + 1] is the sign of one full turn: the cycle repeats with its signs after 2L steps.
    // The element `from` steps after u lands on the element f + from steps after u: index `to`
    // (wrapping at L), with the turn's sign once more while the wrapped walk is an odd number
    // of turns ahead.
    const int L = len - 1;
    const int f = static_cast<int>(d % (2ull * L));
    int to = f % L + 1, turn = f < L ? 1 : sym[L + 1];
    for (int from = 1; from <= L; ++from) {
      const int src = cyc[from], dst = cyc[to];
      const int sigma = sym[from] * sym[to] * turn;  // the sign src picks up in d folds
      const long long term = c[src] * static_cast<long long>(sigma + mod) % mod;
      const long long weight = 2 * dst < D ? -2 * dst : o - 2 * dst;
      jump_total = (jump_total + weight * term) % mod;
      if (++to > L) {
        to = 1;
        turn *= sym[L + 1];
      }
    }
  }
  for (int u = 1; u <= m; ++u) vis[u] = false;
  // 2^-d = 2^((mod - 1) - d mod (mod - 1)), as 2^(mod - 1) = 1 modulo the prime.
  const long long e = func::quickpow(2, (mod - 1) - static_cast<int>(d % (mod - 1)), jump_total);
  long long answer = func::quickpow(o, mod - 2, S - e);
  if (answer < 0) answer += mod;
  return static_cast<int>(answer);
}

void test(ull& seed) {
  int n = static_cast<int>(next("n", 1, max_n));
  const long long q = next("q", INT_MIN, INT_MAX);
  const int x = static_cast<int>(next("x", 1, n));
  const ull k_max = nextu("k_max", 1, LLONG_MAX);
  // The fast reader takes every byte up to '/' as a separator and wraps modulo 2^32; what
  // arrives must still be a residue.
  for (int i = 1; i <= n; ++i) {
    if (!func::readuint<int>(a[i])) fail("noodle.in ends before a value");
    if (a[i] < 0 || a[i] >= mod) fail("a value lies outside 0..998244352");
  }

  // Fold levels. Level j - 1 has 2n entries and ends at a[st[j]], so entry k of level j is the
  // average of entries k and 2n + 1 - k of level j - 1.
  int j = 0, off = n;
  st[0] = 0;
  while (!(n & 1)) {
    n /= 2;
    ++j;
    st[j] = off;
    for (int k = 1; k <= n; ++k) {
      a[st[j] + k] = a[st[j - 1] + k] + a[st[j] + 1 - k];
      func::modpdiv2(a[st[j] + k]);
    }
    off += n;
  }
  const int o = n;  // the odd length

  // One more fold gives the block sequence: b[2h - 1] = b[2h] = the average of entries h and
  // o + 1 - h of level j, and the middle entry moves to b[o]. After j + 1 folds cell y holds
  // b[((y - 1) >> j) + 1].
  const int* top = a + st[j];
  b[o] = top[(o + 1) / 2];
  for (int t = o - 1; t >= 2; t -= 2) {
    const int h = t / 2;
    b[t - 1] = top[h] + top[o + 1 - h];
    func::modpdiv2(b[t - 1]);
    b[t] = b[t - 1];
  }

  const int D = ((x - 1) >> j) + 1;
  int S = 0;
  if (o > 1) {
    for (int t = 2; t <= o - 1; t += 2) c[t / 2] = b[t + 1] - b[t];
    for (int t = 1; t <= o; ++t) S = (S + b[t]) % mod;
  }

  // q reaches 2^31 - 1, so the query counter is 64-bit; i * answer stays below 2^61.
  long long acc = 0;
  for (long long i = 1; i <= q; ++i) {
    const ull k = rd(seed) % k_max;
    int answer;
    if (k <= static_cast<ull>(j))
      answer = a[st[k] + ((x - 1) >> k) + 1];
    else if (o == 1)
      answer = b[1];  // constant from fold j on
    else
      answer = calc(k - (j + 1), o, D, S);
    acc ^= i * answer;
  }
  printf("%lld\n", acc);
}

void main() {
  next("the subtask id", INT_MIN, INT_MAX);
  long long T = next("T", 0, INT_MAX);
  ull seed = nextu("the seed", 0, ULLONG_MAX);
  for (; T > 0; --T) test(seed);
}

}  // namespace program

int main() {
  // A missing or unreadable input (a directory opens on Linux, but its first read fails) is
  // refused before "noodle.out" is created, so an old one survives.
  if (!freopen("noodle.in", "r", stdin)) program::fail("cannot open noodle.in");
  if (ungetc(getchar(), stdin) == EOF && ferror(stdin)) program::fail("cannot read noodle.in");
  if (!freopen("noodle.out", "w", stdout)) program::fail("cannot create noodle.out");
  program::main();
  // Lines that could not be written (a full device) must not end as success.
  if (fflush(stdout) != 0 || ferror(stdout)) program::fail("cannot write noodle.out");
  return 0;
}
