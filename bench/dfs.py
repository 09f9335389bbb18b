#!/usr/bin/env python3
"""Whole-run time of the dfs solvers (best of three runs each):
  dfs_solver on a random tree and on a chain with values rising towards the leaf, n = 400004;
  dfs_path_solver on a path of 400000 with random values, natively and, when the cross tree is
  built, as .exe under Wine;
  both solvers on files of 30,000 small test cases (one vertex each, and paths of 1 to 8
  vertices), where a run should cost about what reading the file costs.
Usage: python3 bench/dfs.py   (after the Linux build; the Windows build is optional)"""
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

root = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
sys.path.insert(0, os.path.join(root, "tests", "lib"))
import dfs  # noqa: E402

linux = os.path.join(root, "build", "linux", "dfs")
exe = os.path.join(root, "build", "windows", "dfs", "dfs_path_solver.exe")
wine = os.path.join(root, "build", "windows", "wine-run")


def bench(label, cmd, cases):
    with tempfile.TemporaryDirectory(prefix="bench-") as work:
        with open(os.path.join(work, "dfs.in"), "w") as f:
            f.write(dfs.input_text(cases))
        best = None
        for _ in range(3):
            start = time.perf_counter()
            subprocess.run(cmd, cwd=work, check=True)
            took = time.perf_counter() - start
            best = took if best is None else min(best, took)
        lines = open(os.path.join(work, "dfs.out")).read().split()
    shown = lines[0] if len(lines) == 1 else f"{len(lines)} lines"
    print(f"{label:<60} {best:6.2f} s   ({shown})")


def main():
    rng = random.Random(1)
    n = 400004
    values = [rng.randint(-2**31, 2**31 - 1) for _ in range(n)]
    bench("dfs_solver, random tree, n=400004", [os.path.join(linux, "dfs_solver")],
          [dfs.random_tree(rng, n, values)])
    rising = sorted(rng.randint(0, 10**9) for _ in range(n))
    bench("dfs_solver, chain rising towards the leaf, n=400004",
          [os.path.join(linux, "dfs_solver")], [dfs.chain(rng, rising)])
    path = [dfs.chain(rng, [rng.randint(0, 2**31 - 1) for _ in range(400000)])]
    bench("dfs_path_solver, path, n=400000", [os.path.join(linux, "dfs_path_solver")], path)
    if os.path.exists(exe) and os.path.exists(wine) and shutil.which("wine"):
        bench("dfs_path_solver.exe under Wine, path, n=400000", [wine, exe], path)
    single = [dfs.Case(1, 1, [rng.randint(-2**31, 2**31 - 1)], []) for _ in range(30000)]
    small = [dfs.chain(rng, [rng.randint(-2**31, 2**31 - 1) for _ in range(rng.randint(1, 8))])
             for _ in range(30000)]
    for name in ("dfs_solver", "dfs_path_solver"):
        bench(f"{name}, 30000 one-vertex test cases", [os.path.join(linux, name)], single)
        bench(f"{name}, 30000 paths of 1..8 vertices", [os.path.join(linux, name)], small)


if __name__ == "__main__":
    main()
