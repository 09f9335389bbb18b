// Noodle stress driver: a hundred times, writes a random "noodle.in", runs "./naive" and keeps
// its "noodle.out" as "noodle.ans", runs "./test" and compares the two outputs ignoring white
// space. It stops at the first failure with "naive RE", "RE" or "WA" and prints a progress line
// after every tenth passing iteration. It exits with status 0 either way, and with status 1 only
// when it cannot create "noodle.in" or cannot write its console lines.
//
// Draws come from the unseeded rand(), so every run generates the same hundred files, each
// continuing the stream where the previous one ended.
#include <cstdio>
#include <cstdlib>

FILE* f;

// One "noodle.in": subtask id 0, 20 test cases of q = 1000 with even n from 2 to 100, k_max 500
// or 10 and values below 998244353. The first test case of a file takes a power of two from 2
// to 32 as its size, the others any even size; choosing the rule takes no draw.
void make() {
  fprintf(f, "0 %d %d\n", 20, rand());
  for (int T = 20; T > 0; --T) {
    int n = T == 20 ? 1 << (rand() % 5 + 1) : (rand() % 50 + 1) * 2;
    int k_max = rand() % 2 ? 500 : 10;
    int x = rand() % n + 1;
    fprintf(f, "%d 1000 %d %d\n", n, x, k_max);
    for (int i = 0; i < n; ++i) fprintf(f, "%d ", rand() % 998244353);
    fputc('\n', f);
  }
}

// Exit status at every stop but a "noodle.in" that cannot be created: 0 whatever the verdict,
// which is the console text; 1 with a message when a console line could not be written (standard
// output on a full device), so that a lost verdict does not pass for a normal run.
int done() {
  if (fflush(stdout) == 0 && !ferror(stdout)) return 0;
  fprintf(stderr, "noodle_stress: cannot write standard output\n");
  return 1;
}

int main() {
  for (int i = 1; i <= 100; ++i) {
    f = fopen("noodle.in", "w");
    if (!f) {
      fprintf(stderr, "noodle_stress: cannot create noodle.in\n");
      return 1;
    }
    make();
    fclose(f);
    // A program that exits with status 0 but writes nothing must not compare against an old
    // output, so neither output nor its copy survives from before.
    remove("noodle.out");
    if (system("./naive")) {
      puts("naive RE");
      return done();
    }
    remove("noodle.ans");
    system("cp noodle.out noodle.ans");
    remove("noodle.out");
    if (system("./test")) {
      puts("RE");
      return done();
    }
    if (system("diff noodle.out noodle.ans -w -q")) {
      puts("WA");
      return done();
    }
    if (i % 10 == 0) {
      printf("passed %d tests\n", i);
      fflush(stdout);  // keeps the console order when the commands print too
    }
  }
  return done();
}
