#!/bin/sh
# Whole-run time of the closed-form solver on its largest inputs:
#   n = 2000005 (odd) with q = 1000 and k_max = 2^63 - 1, and n = 2^20 with q = 10^6.
# Usage: sh bench/noodle_closed_form.sh   (after the Linux build)
set -eu
cd "$(dirname "$0")/.."
exec python3 - "$PWD/build/linux/noodle/noodle_closed_form_solver" <<'EOF_PY'
import os, random, subprocess, sys, tempfile, time

solver = sys.argv[1]
for n, q, k_max in [(2000005, 1000, 2**63 - 1), (2**20, 10**6, 2**63 - 1)]:
    r = random.Random(1)
    with tempfile.TemporaryDirectory() as work:
        with open(os.path.join(work, "noodle.in"), "w") as f:
            f.write(f"0 1 {r.randint(1, 2**63)}\n{n} {q} {r.randint(1, n)} {k_max}\n")
            f.write(" ".join(str(r.randrange(998244353)) for _ in range(n)) + "\n")
        start = time.perf_counter()
        subprocess.run([solver], cwd=work, check=True)
        print(f"n={n} q={q} k_max={k_max}: {time.perf_counter() - start:.2f} s")
EOF_PY
