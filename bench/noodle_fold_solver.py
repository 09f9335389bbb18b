#!/usr/bin/env python3
"""Whole-run time of the optimised fold-and-cycle solver:
  n = 2000000 (j = 7, odd length 15625) with q = 1000,
  n = 3*5*7*11*13*17*19 = 4849845 with q = 10^5 (above the solver's capacity of 2000000),
  n = 3*5*7*11*13*17 = 255255 with q = 10^5, the same kind of odd length within capacity;
every run with k_max = 2^63 - 1, so nearly every query takes the cycle walk over the odd length.
Usage: python3 bench/noodle_fold_solver.py [program]   (after the Linux build; about 4 minutes)"""
import os
import random
import sys
import time

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(root, "tests", "lib"))
import harness  # noqa: E402
import noodle  # noqa: E402


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        root, "build", "linux", "noodle", "noodle_fold_solver_o2")
    prog = harness.Program(path, "noodle.in", "noodle.out")
    rng = random.Random(1)
    for n, q in ((2000000, 1000), (3 * 5 * 7 * 11 * 13 * 17 * 19, 10**5),
                 (3 * 5 * 7 * 11 * 13 * 17, 10**5)):
        case = noodle.Case(rng.choices(range(noodle.MOD), k=n), q, rng.randint(1, n), 2**63 - 1)
        data = noodle.input_text([case], rng.randint(1, 2**63)).encode()
        start = time.perf_counter()
        res = harness.run(prog, data, timeout=3600)
        took = time.perf_counter() - start
        odd = n // (n & -n)
        if res.status:
            outcome = f"refused: {res.stderr.decode().strip()}"
        else:
            outcome = f"{took:7.2f} s, {took / q * 1e6:9.1f} us per query"
        print(f"n={n:<8} odd length {odd:<8} q={q:<7} {outcome}", flush=True)


if __name__ == "__main__":
    main()
