#!/usr/bin/env python3
"""The fold-and-cycle solver (both builds) against the closed-form solver on many random inputs:
odd n, n with a few factors of two and powers of two, fold counts near the period of the power
of two and up to 2^63 - 1; or one input at the largest n of each parity.
Usage: noodle_fold_solver_diff.py [--largest] <closed-form solver> <fold solver>..."""
import argparse
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import harness  # noqa: E402
import noodle  # noqa: E402

MAX_N = 2000000


def random_n(rng):
    shape = rng.randrange(4)
    if shape == 0:
        return rng.choice([1, 2, 3, 4, 5, 7, 8, 16, 64, 1024])
    if shape < 3:
        return rng.randrange(1, 400, 2) << rng.choice([0, 0, 1, 2, 3, 6])
    return rng.randrange(401, 5000, 2) << rng.choice([0, 1, 2])


def random_k_max(rng):
    return rng.choice([1, 2, 7, 40, 1000, noodle.MOD - 1, noodle.MOD, noodle.MOD + 1,
                       2**63 - 1, rng.randint(1, 2**63 - 1), rng.randint(1, 2**40)])


def compare(programs, cases, seed):
    """Runs every program on one input; returns a failure report or None."""
    text = noodle.input_text(cases, seed)
    outputs = []
    for prog in programs:
        res = harness.run(prog, text.encode())
        if res.status != 0:
            return f"{prog.path} exit status {res.status}: {res.stderr[-300:]!r}"
        outputs.append(harness.text(res.output, False).splitlines())
    if len(outputs[0]) != len(cases):
        return f"the closed-form solver wrote {len(outputs[0])} lines for {len(cases)} test cases"
    for t, case in enumerate(cases):
        lines = {out[t] if t < len(out) else None for out in outputs}
        if len(lines) != 1:
            c = case
            return (f"test case {t + 1} (n={len(c.values)} q={c.q} x={c.x} k_max={c.k_max}, "
                    f"seed {seed}): lines {[out[t:t + 1] for out in outputs]}")
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--largest", action="store_true",
                        help="one input at the largest even and odd n instead of the random ones")
    parser.add_argument("closed_form")
    parser.add_argument("fold", nargs="+")
    args = parser.parse_args()
    programs = [harness.Program(path, "noodle.in", "noodle.out")
                for path in [args.closed_form] + args.fold]
    rng = random.Random(20261217)
    inputs = []
    if args.largest:
        cases = [noodle.Case(rng.choices(range(noodle.MOD), k=n), 20, rng.randint(1, n), 2**63 - 1)
                 for n in (MAX_N, MAX_N - 1)]
        inputs.append((cases, rng.randint(0, 2**64 - 1)))
    # Many test cases per input: the sanitizer build of the closed-form solver is slow to start.
    for round_ in range(0 if args.largest else 12):
        cases = [noodle.random_case(rng, n, rng.randint(0, 300), random_k_max(rng), round_ % 3 == 0)
                 for n in (random_n(rng) for _ in range(30))]
        inputs.append((cases, rng.randint(0, 2**64 - 1)))
    tally = harness.Tally()
    for cases, seed in inputs:
        problem = compare(programs, cases, seed)
        tally.check(problem is None, problem)
    tally.finish()


if __name__ == "__main__":
    main()
