#!/usr/bin/env python3
"""The two fold table printers against the fold reference, on random lengths up to 1000.

fold_sum_table: after t steps every cell must be 2^t times the folded value, modulo the prime.
fold_permutation_table, fed with 1..n: every row must be a signed permutation of 1..n that moves
units as the reference does, and the starting cell it shows at a position must be one of the
cells whose values reach that position in the fold.
"""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import harness  # noqa: E402
import noodle  # noqa: E402


def table(prog, n, steps, values):
    text = f"{n} {steps}\n" + " ".join(map(str, values)) + "\n"
    res = harness.run(prog, text.encode())
    out = harness.text(res.output, False)
    if res.status != 0 or out.count("\n") != steps:
        raise AssertionError(f"status {res.status}, {out.count(chr(10))} rows for {steps} steps")
    return [[int(v) for v in line.split()] for line in out.splitlines()]


def sources(n, steps):
    """sources[t][j]: the set of 0-based starting cells whose values reach cell j in t folds."""
    cur = [{j} for j in range(n)]
    out = []
    for _ in range(steps):
        cur = [cur[j >> 1] | cur[n - 1 - (j >> 1)] for j in range(n)]
        out.append(cur)
    return out


def check_sums(prog, rng, n, steps):
    values = [rng.randint(-10**9, 10**9) for _ in range(n)]
    rows = table(prog, n, steps, values)
    folded = [v % noodle.MOD for v in values]
    for t, row in enumerate(rows, 1):
        folded = noodle.fold(folded)
        want = [v * pow(2, t, noodle.MOD) % noodle.MOD for v in folded]
        assert [v % noodle.MOD for v in row] == want, f"row {t}: {row[:8]}"


def check_units(prog, rng, n, steps):
    rows = table(prog, n, steps, range(1, n + 1))
    units = list(range(1, n + 1))
    reach = sources(n, steps) if n <= 64 else None
    for t, row in enumerate(rows, 1):
        units = noodle.fold_units(units)
        if row != units:
            j = next((j for j, (u, w) in enumerate(zip(row + [None], units)) if u != w), n)
            raise AssertionError(f"row {t}, position {j + 1}: {row[j:j + 4]} want {units[j:j + 4]}")
        if reach:
            assert all(abs(u) - 1 in reach[t - 1][j] for j, u in enumerate(row)), f"row {t}"


def main():
    perm = harness.Program(sys.argv[1])
    sums = harness.Program(sys.argv[2])
    rng = random.Random(20261217)
    tally = harness.Tally()
    for _ in range(60):
        n = rng.choice([1, 2, 3, 7, 8, rng.randint(1, 64), rng.randint(1, 1000), 999, 1000])
        steps = rng.randint(1, 30)
        for check, prog, length in ((check_units, perm, n), (check_sums, sums, n - n % 2)):
            try:
                check(prog, rng, length, steps)
                problem = None
            except AssertionError as e:
                problem = e
            tally.check(problem is None, f"{check.__name__} n = {length}, {steps} steps: {problem}")
    tally.finish()


if __name__ == "__main__":
    main()
