#!/usr/bin/env python3
"""The two answer writers against the closed-form solver on random inputs with even n:
the table solver with fold counts below at most 500, the subtask solver on test cases that it
answers (mostly by the matrix method: n up to 500 and not a power of two, fold counts from 22 up
to 2^63 - 1; a few by the table method: fold counts below 21, or n a power of two).

Usage: noodle_writers_diff.py <closed-form solver> <table solver> <subtask solver>"""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import harness  # noqa: E402
import noodle  # noqa: E402


def even_n(rng, top):
    return 2 * rng.randint(1, top // 2)


def table_case(rng):
    n = even_n(rng, rng.choice([12, 64, 600]))
    k_max = rng.choice([1, 2, 21, 22, 499, 500, rng.randint(1, 500)])
    return noodle.random_case(rng, n, rng.randint(0, 60), k_max, rng.random() < 0.3)


def subtask_case(rng):
    if rng.random() < 0.2:  # table method
        if rng.random() < 0.5:
            n, k_max = even_n(rng, 40), rng.randint(1, 21)
        else:
            n, k_max = 2 ** rng.randint(1, 10), rng.choice([500, 2**63 - 1])
    else:  # matrix method
        n = even_n(rng, rng.choice([12, 40, 40, 40, 40, 500]))
        while n & (n - 1) == 0:
            n = even_n(rng, 40)
        k_max = rng.choice([22, 23, 500, rng.randint(22, 1000), 2**63 - 1,
                            rng.randint(22, 2**63 - 1)])
    return noodle.random_case(rng, n, rng.randint(0, 60), k_max, rng.random() < 0.3)


def main():
    oracle = harness.Program(sys.argv[1], "noodle.in", "noodle.out")
    writers = [(harness.Program(sys.argv[2], "noodle.in", "answer.txt"), table_case),
               (harness.Program(sys.argv[3], "noodle.in", "answer.txt"), subtask_case)]
    rng = random.Random(20261217)
    tally = harness.Tally()
    for prog, make in writers:
        for _ in range(12):  # the sanitized oracle takes about 0.4 s to start: few long inputs
            cases = [make(rng) for _ in range(rng.randint(1, 8))]
            text = noodle.input_text(cases, rng.randint(0, 2**64 - 1)).encode()
            tally.same_output(oracle, prog, text, os.path.basename(prog.path))
    tally.finish()


if __name__ == "__main__":
    main()
