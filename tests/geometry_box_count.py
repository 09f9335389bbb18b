#!/usr/bin/env python3
"""The geometry solver against the box count of lib/geometry.py: every (x, y, z) with
0 <= x <= 4, x <= y <= 9 and y <= z <= x + y + 2 in random order of the three numbers, with test
cases that print nothing (smallest number above 10) mixed in, all in one input."""
import argparse
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import geometry  # noqa: E402
import harness  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    harness.add_program_args(parser)
    args = parser.parse_args()
    prog = harness.program(args.program, args, "geometry.in", "geometry.out")
    rng = random.Random(20261217)
    cases = [[x, y, z] for x in range(5) for y in range(x, 10) for z in range(y, x + y + 3)]
    cases += [[rng.randint(11, 40), rng.randint(11, 40), rng.randint(11, 40)] for _ in range(20)]
    for c in cases:
        rng.shuffle(c)
    rng.shuffle(cases)
    res = harness.run(prog, (f"{len(cases)}\n" + "".join(f"{a} {b} {c}\n" for a, b, c in cases))
                      .encode())
    got = (harness.text(res.output, prog.windows) or "").splitlines()
    tally = harness.Tally()
    tally.check(res.status == 0, f"exit status {res.status}")
    printed = 0
    for c in cases:
        want = geometry.answer(*c)
        if want is None:
            continue
        line = got[printed] if printed < len(got) else None
        printed += 1
        tally.check(line == want, f"{c}: got {line!r}, want {want!r}")
    tally.check(len(got) == printed, f"{len(got)} lines for {printed} answered test cases")
    tally.finish()


if __name__ == "__main__":
    main()
