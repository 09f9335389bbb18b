// Contest utility library: residue arithmetic against one modulus, a modular power,
// a bit count and byte-by-byte unsigned decimal input and output.
//
// The including program fixes the modulus for its own copy of the library by defining
//   namespace func { constexpr int mod = ...; }
// before it includes this header, so one source gives different arithmetic per program.
#pragma once

#include <cstdio>
#include <type_traits>

namespace func {

// A sum of two residues becomes a residue: one subtraction, no division.
inline void modp(int& a) {
  if (a > mod - 1) a -= mod;
}

// A difference of two residues becomes a residue: one addition.
inline void modn(int& a) {
  if (a < 0) a += mod;
}

// Halves a sum of two residues modulo an odd mod: for a in [0, 2 * mod) the result r lies in
// [0, mod) with 2r = a (mod mod). An odd a is made even by adding or removing one mod first;
// a + mod stays below 2^31 because a < mod in that branch.
inline void modpdiv2(int& a) {
  if (!(a & 1))
    a >>= 1;
  else if (a <= mod - 1)
    a = (a + mod) >> 1;
  else
    a = (a - mod) >> 1;
}

// c * a^b modulo mod by right-to-left square-and-multiply. Remainders truncate, so a negative
// c gives a result in (-mod, 0]; b = 0 returns c untouched. Exponents are non-negative; the
// loop condition also ends at once on a negative one instead of shifting it for ever.
inline long long quickpow(long long a, int b, long long c) {
  while (b > 0) {
    if (b & 1) c = c * a % mod;
    b >>= 1;
    a = a * a % mod;
  }
  return c;
}

// Number of one bits in the 32-bit pattern of a (a negative a counts its two's complement).
inline int popcnt(const int& a) {
  return __builtin_popcount(static_cast<unsigned>(a));
}

// Reads the next unsigned decimal number from standard input. Every byte up to '/' (0x2F),
// taken as a signed 8-bit value, separates numbers: blanks, line ends, signs and all bytes from
// 0x80 up. Any byte above it counts as a digit of value byte ^ '0'; the byte that ends the
// number is consumed. The value wraps modulo 2^bits of T. Returns false, leaving a unchanged,
// when the input ends before a number starts.
template <typename T>
bool readuint(T& a) {
  using U = std::make_unsigned_t<T>;
  int c = getchar();
  while (c != EOF && static_cast<signed char>(c) <= 47) c = getchar();
  if (c == EOF) return false;
  U v = static_cast<U>(c ^ 48);
  while ((c = getchar()) != EOF && static_cast<signed char>(c) > 47)
    v = static_cast<U>(v * 10u + static_cast<U>(c ^ 48));
  a = static_cast<T>(v);
  return true;
}

// Writes a in decimal with putchar, digits built right to left in a local buffer; no leading
// zeros, no separator. A negative value, which no program passes, gets a minus sign.
inline void writeuint(int a) {
  char buf[11];
  int i = 10;
  unsigned u = static_cast<unsigned>(a);
  if (a < 0) u = 0u - u;
  while (u > 9) {
    buf[i--] = static_cast<char>((u % 10) | 48);
    u /= 10;
  }
  buf[i] = static_cast<char>(u | 48);
  if (a < 0) buf[--i] = '-';
  for (; i <= 10; ++i) putchar(buf[i]);
}

template <typename T>
void writelnuint(const T& a) {
  writeuint(a);
  putchar('\n');
}

}  // namespace func
