#!/usr/bin/env python3
"""The closed-form solver against the plain fold on many random small inputs: odd and even n,
fold counts within a few periods and fold counts up to 2^63 - 1."""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import harness  # noqa: E402
import noodle  # noqa: E402


def main():
    solver = harness.Program(sys.argv[1], "noodle.in", "noodle.out")
    rng = random.Random(20261217)
    tally = harness.Tally()
    # Each run holds many test cases: a sanitizer build starts slowly.
    for round_ in range(12):
        cases = []
        for _ in range(rng.randint(10, 20)):
            n = rng.randint(1, 24) if rng.random() < 0.7 else rng.choice([1, 2, 4, 8, 16, 3, 5, 7])
            k_max = rng.choice([1, 2, 5, 40, 200, 2**63 - 1, rng.randint(1, 2**63 - 1)])
            cases.append(noodle.random_case(rng, n, rng.randint(0, 30), k_max, rng.random() < 0.5))
        seed = rng.randint(0, 2**64 - 1)
        tally.expect_output(solver, noodle.input_text(cases, seed).encode(),
                            noodle.result_lines(cases, seed))
    tally.finish()


if __name__ == "__main__":
    main()
