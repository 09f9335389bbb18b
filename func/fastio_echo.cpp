// Reads one unsigned decimal number from standard input and prints it twice: with printf, then
// with the library's writer, so the two lines can be compared.
#include <cstdio>
#include <cstdlib>

namespace func {
constexpr int mod = 1;
}
#include "func/func.h"

namespace program {
void main() {
  int a;
  if (!func::readuint<int>(a)) {
    fputs("fastio_echo: no number in the input\n", stderr);
    exit(1);
  }
  printf("%d\n", a);
  func::writelnuint<int>(a);
}
}  // namespace program

int main() {
  program::main();
  return 0;
}
