#!/usr/bin/env python3
"""Whole-run time of the optimised geometry solver, one test case per run, on the widest rows:
10 10 10 (ten widening rows), 10 10 20 (ten full-width rows) and 10 30 40 (thirty).
Usage: python3 bench/geometry_tiling_counter.py   (after the Linux build)"""
import os
import subprocess
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOLVER = os.path.join(ROOT, "build", "linux", "geometry", "geometry_tiling_counter_o2")

for case in ("10 10 10", "10 10 20", "10 30 40"):
    with tempfile.TemporaryDirectory() as work:
        with open(os.path.join(work, "geometry.in"), "w") as f:
            f.write(f"1\n{case}\n")
        start = time.perf_counter()
        subprocess.run([SOLVER], cwd=work, check=True)
        elapsed = time.perf_counter() - start
        with open(os.path.join(work, "geometry.out")) as f:
            line = f.read().strip()
    print(f"{case:10} {elapsed:6.2f} s   {line}")
