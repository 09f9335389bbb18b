#!/usr/bin/env python3
"""Whole-run times of the answer writers on their largest inputs.
Usage: python3 bench/noodle_answer_writers.py   (after the Linux build)"""
import os
import random
import subprocess
import tempfile
import time

BUILD = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build", "linux", "noodle")


def run(program, n, m, k_max, label):
    r = random.Random(1)
    text = (f"0 1 {r.randint(1, 2**63)}\n{n} {m} {r.randint(1, n)} {k_max}\n"
            + " ".join(str(r.randrange(998244353)) for _ in range(n)) + "\n")
    with tempfile.TemporaryDirectory() as work:
        with open(os.path.join(work, "noodle.in"), "w") as f:
            f.write(text)
        start = time.perf_counter()
        subprocess.run([os.path.join(BUILD, program)], cwd=work, check=True)
        took = time.perf_counter() - start
    print(f"{program:24} {label:44} {took:6.2f} s")


run("noodle_table_solver", 2000004, 1000, 500, "table, n=2000004 m=1000 K=500")
run("noodle_table_solver", 500, 1000000, 500, "table, n=500 m=10^6 K=500")
run("noodle_subtask_solver", 1 << 20, 1000000, 2**63 - 1, "table, n=2^20 m=10^6 K=2^63-1")
run("noodle_subtask_solver", 500, 500, 2**63 - 1, "matrix, n=500 m=500 K=2^63-1 (lim 125)")
run("noodle_subtask_solver", 100, 500, 2**63 - 1, "matrix, n=100 m=500 K=2^63-1 (lim 25)")
