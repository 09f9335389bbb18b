#!/usr/bin/env python3
"""A dfs solver on one chain of the largest size, rooted at an end, with random vertex numbers
and random values: the walk along it must not run out of stack, and the line must be the sum of
the minima of all stretches of consecutive depths.

Usage: dfs_deep_chain.py <program> --size N [--signed] [--emulator W | --stack BYTES]"""
import argparse
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import dfs  # noqa: E402
import harness  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--size", type=int, required=True)
    parser.add_argument("--signed", action="store_true", help="negative values too")
    harness.add_program_args(parser)
    args = parser.parse_args()
    prog = harness.program(args.program, args, "dfs.in", "dfs.out")
    rng = random.Random(args.size)
    low = -2**31 if args.signed else 0
    values = [rng.randint(low, 2**31 - 1) for _ in range(args.size)]
    case = dfs.chain(rng, values)
    res = harness.run(prog, dfs.input_text([case]).encode())
    want = f"{dfs.stretch_min_sum(values) % dfs.MOD}\n"
    got = harness.text(res.output, prog.windows) if res.output is not None else None
    ok = res.status == 0 and got == want
    if not ok:
        print(f"FAIL: status {res.status}, output {got!r}, want {want!r}, "
              f"stderr {res.stderr[-300:]!r}")
    print(f"{int(ok)} passed, {int(not ok)} failed")
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
