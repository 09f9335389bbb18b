#!/usr/bin/env python3
"""The cycle solver on random inputs under every subtask id, each within its method's limits,
against the closed-form solver (ids other than 3) and against the plain fold cut off at
floor(log2 n) folds (id 3, exact only for powers of two)."""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import harness  # noqa: E402
import noodle  # noqa: E402

BIG = 2**63 - 1
# id: (largest n, fold count bounds to choose from, most queries)
LIMITS = {
    -4: (100, [1, 2, 10, 500, 600], 300),
    0: (100, [1, 2, 10, 500, 600], 300),
    1: (100, [1, 3, 10, 500], 100),
    2: (300, [1, 10, 200], 100),
    3: (200, [1, 5, 40, BIG, None], 300),
    4: (14, [1, 2, 5, 40, BIG, None], 8),
    5: (120, [1, 2, 5, 40, 500, BIG, None], 300),
    8: (60, [1, 7, BIG, None], 100),
}


def short_table_lines(cases, seed):
    """Id 3: fold counts above floor(log2 n) take the value after floor(log2 n) folds."""
    out = []
    for c in cases:
        levels = [c.values]
        for _ in range(len(c.values).bit_length() - 1):
            levels.append(noodle.fold(levels[-1]))
        acc = 0
        for i in range(1, c.q + 1):
            seed = noodle.rd(seed)
            acc ^= i * levels[min(seed % c.k_max, len(levels) - 1)][c.x - 1]
        out.append(f"{acc}\n")
    return "".join(out)


def main():
    cycle = harness.Program(sys.argv[1], "noodle.in", "noodle.out")
    closed = harness.Program(sys.argv[2], "noodle.in", "noodle.out")
    rng = random.Random(20261217)
    tally = harness.Tally()
    for test, (top, bounds, most_q) in LIMITS.items():
        for round_ in range(10):
            cases = []
            for _ in range(rng.randint(1, 5)):
                n = 2 * rng.randint(1, top // 2)
                if round_ % 4 == 0:
                    n = 2 ** rng.randint(1, top.bit_length() - 1)
                k_max = rng.choice(bounds) or rng.randint(1, BIG)
                cases.append(noodle.random_case(rng, n, rng.randint(0, most_q), k_max,
                                                round_ % 3 == 0))
            seed = rng.randint(0, 2**64 - 1)
            text = noodle.input_text(cases, seed, test).encode()
            if test == 3:
                tally.expect_output(cycle, text, short_table_lines(cases, seed), f"under id {test}")
            else:
                tally.same_output(closed, cycle, text, f"under id {test}")
    tally.finish()


if __name__ == "__main__":
    main()
