#!/usr/bin/env python3
"""The dfs solvers against the exact reference on many random small trees.

dfs_solver: random trees of up to 8 vertices with small values (many equal, many negative) and
with values anywhere in the int range, against the average over every child order.
dfs_path_solver: the same trees, where it must print a line exactly for the paths rooted at an
end; and random paths rooted at an end with values of either sign, where both solvers print the
same line as the reference.

Usage: dfs_diff.py <dfs_solver> <dfs_path_solver> [--stack BYTES]   (the stack for the latter)"""
import argparse
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import dfs  # noqa: E402
import harness  # noqa: E402


def answer_lines(cases, only_paths=False):
    return "".join(f"{dfs.residue(dfs.expected(c))}\n" for c in cases
                   if not only_paths or dfs.is_rooted_path(c))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("solver")
    parser.add_argument("path_solver")
    harness.add_program_args(parser)
    args = parser.parse_args()
    solver = harness.Program(args.solver, "dfs.in", "dfs.out")
    path_solver = harness.program(args.path_solver, args, "dfs.in", "dfs.out")
    rng = random.Random(20261217)
    tally = harness.Tally()

    def check(prog, cases, want):
        tally.expect_output(prog, dfs.input_text(cases).encode(), want, prog.path)

    for round_ in range(24):
        kind = round_ % 3
        cases = []
        for _ in range(100):
            n = rng.randint(1, 8)
            if kind == 0:
                values = [rng.randint(-3, 3) for _ in range(n)]
            elif kind == 1:
                values = [rng.randint(0, 3) for _ in range(n)]
            else:
                values = [rng.randint(-2**31, 2**31 - 1) for _ in range(n)]
            cases.append(dfs.random_tree(rng, n, values))
        check(solver, cases, answer_lines(cases))
        check(path_solver, cases, answer_lines(cases, only_paths=True))

    for round_ in range(8):
        top = 3 if round_ % 2 else 2**31 - 1
        low = -top - 1 if round_ % 4 >= 2 else 0
        cases = [dfs.chain(rng, [rng.randint(low, top) for _ in range(rng.randint(1, 12))])
                 for _ in range(100)]
        want = answer_lines(cases)
        check(solver, cases, want)
        check(path_solver, cases, want)

    tally.finish()


if __name__ == "__main__":
    main()
