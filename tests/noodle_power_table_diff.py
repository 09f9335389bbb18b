#!/usr/bin/env python3
"""The power-table solver against the closed-form solver on random inputs, each subtask id within
what its method answers exactly: id 1 with k_max up to 505; ids 2 and 3 with k_max up to 41, or
with n a power of two and any k_max; ids 4 to 6 with n up to 154 and k_max up to 2^61."""
import argparse
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import harness  # noqa: E402
import noodle  # noqa: E402


def case_for(rng, test, largest=False):
    small = rng.random() < 0.3
    if test == 1:
        n, k_max = 2 * rng.randint(1, 20), rng.choice([1, 2, 505, rng.randint(1, 505)])
    elif test in (2, 3):
        if rng.random() < 0.5:
            n, k_max = 2 * rng.randint(1, 20), rng.randint(1, 41)
        else:
            n, k_max = 2 ** rng.randint(1, 6), rng.choice([2**63 - 1, rng.randint(1, 2**63 - 1)])
    else:
        n = 154 if largest else 2 * rng.randint(1, 24)
        k_max = rng.choice([1, 3, 2**61, rng.randint(1, 2**61)])
    return noodle.random_case(rng, n, rng.randint(0, 40), k_max, small)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--closed-form", required=True)
    harness.add_program_args(parser)
    args = parser.parse_args()
    solver = harness.program(args.program, args)
    reference = harness.Program(args.closed_form, "noodle.in", "noodle.out")
    rng = random.Random(20261217)
    tally = harness.Tally()
    for test in range(1, 7):
        # Every run starts the sanitized closed-form solver (about 0.4 s), so runs are few and
        # each holds several test cases that share the running seed.
        for round_ in range(4):
            cases = [case_for(rng, test) for _ in range(rng.randint(1, 8))]
            if test == 4 and round_ == 0:
                # One test case at the largest n, whose table costs about 1 s.
                cases.insert(0, case_for(rng, test, largest=True))
            seed = rng.randint(0, 2**64 - 1)
            tally.same_output(reference, solver, noodle.input_text(cases, seed, test).encode())
    tally.finish()


if __name__ == "__main__":
    main()
