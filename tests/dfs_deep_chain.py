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
    tally = harness.Tally()
    tally.expect_output(prog, dfs.input_text([case]).encode(),
                        f"{dfs.stretch_min_sum(values) % dfs.MOD}\n")
    tally.finish()


if __name__ == "__main__":
    main()
