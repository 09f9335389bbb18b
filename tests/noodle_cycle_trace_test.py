#!/usr/bin/env python3
"""The trace build of the cycle solver: its trace of a worked example line by line, its quiet
cases, and on random inputs under several subtask ids the same result lines as the file build
with a trace of the expected shape (one "Inv: " line per test case, and under ids from 5 four
lines per query with a positive fold count).

usage: noodle_cycle_trace_test.py <noodle_cycle_solver_trace> <noodle_cycle_solver>
"""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import harness  # noqa: E402
import noodle  # noqa: E402

P = noodle.MOD
EXAMPLE = "6 4 5 13\n3 1 4 1 5 9\n"
EXAMPLE_TRACE = """Inv: 166374059
2
0
0 0 1 1 0 0 \n0
8
0
2 0 2 2 0 2 \n0
64
60
0 2 0 0 2 0 \n10
4
0
0 2 0 0 2 0 \n0
"""

tally = harness.Tally(verbose=True)
expect = tally.expect


def trace_problems(cases, seed, test, err):
    """What in the trace of one input breaks its expected shape."""
    lines = err.split("\n")
    if lines.pop() != "":
        return ["the trace does not end with a newline"]
    problems = []
    for c in cases:
        n = len(c.values)
        if lines[:1] != [f"Inv: {pow(n, P - 2, P)}"]:
            return problems + [f"expected the Inv line of n = {n}, got {lines[:1]}"]
        del lines[0]
        for _ in range(c.q):
            seed = noodle.rd(seed)
            k = seed % c.k_max
            if test < 5 or k == 0:
                continue
            group, lines = lines[:4], lines[4:]
            if len(group) < 4 or not group[2].endswith(" "):
                return problems + [f"a short query group {group}"]
            row = [int(e) for e in group[2].split()]
            rest = (pow(2, k, P) - sum(row)) % P
            if (group[0], group[1], group[3], len(row)) != (
                    str(pow(2, k, P)), str(rest), str(rest * pow(n, P - 2, P) % P), n):
                problems.append(f"query k = {k}: {group}")
    return problems + ([f"trailing lines {lines[:5]}"] if lines else [])


def main():
    trace = harness.Program(sys.argv[1])
    cycle = harness.Program(sys.argv[2], "noodle.in", "noodle.out")

    def run(text):
        res = harness.run(trace, text.encode())
        return res.status, res.output.decode(), res.stderr.decode()

    expect("the worked example under id 5, line by line", run("5 1 1\n" + EXAMPLE),
           (0, "1670119433\n", EXAMPLE_TRACE))
    expect("id 4: one Inv line and the same answer", run("4 1 1\n" + EXAMPLE),
           (0, "1670119433\n", "Inv: 166374059\n"))
    expect("T = 0: nothing on either stream", run("5 0 1\n"), (0, "", ""))
    expect("fold count 0 under id 5 traces nothing", run("5 1 0\n" + EXAMPLE),
           (0, "20\n", "Inv: 166374059\n"))

    rng = random.Random(20261218)
    for test in (-1, 0, 3, 4, 5, 5, 5, 9):
        cases = []
        for _ in range(rng.randint(1, 4)):
            n = 2 * rng.randint(1, 6 if test == 4 else 40)
            k_max = rng.choice([1, 3, 40, 2**63 - 1]) if test > 2 else rng.randint(1, 300)
            cases.append(noodle.random_case(rng, n, rng.randint(0, 40), k_max))
        seed = rng.randint(0, 2**64 - 1)
        text = noodle.input_text(cases, seed, test)
        status, out, err = run(text)
        file = harness.run(cycle, text.encode())
        expect(f"id {test}: the result lines of the file build",
               (status, out), (0, harness.text(file.output, False)))
        expect(f"id {test}: the trace has its shape", trace_problems(cases, seed, test, err), [])

    tally.finish()


if __name__ == "__main__":
    main()
