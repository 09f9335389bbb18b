// Reads one unsigned decimal number from standard input and prints it twice: with printf, then
// with the library's writer, so the two lines can be compared.
#include <cstdio>
#include <cstdlib>

namespace func {
constexpr int mod = 1;
}
#include "func/func.h"

namespace program {
void fail(const char* why) {
  fprintf(stderr, "fastio_echo: %s\n", why);
  exit(1);
}

void main() {
  int a;
  if (!func::readuint<int>(a)) fail("no number in the input");
  // The reader wraps modulo 2^32; a number whose wrapped int is negative lies above 2147483647.
  if (a < 0) fail("the number is above 2147483647");
  printf("%d\n", a);
  func::writelnuint<int>(a);
}
}  // namespace program

int main() {
  program::main();
  if (fflush(stdout) != 0 || ferror(stdout)) program::fail("cannot write standard output");
  return 0;
}
