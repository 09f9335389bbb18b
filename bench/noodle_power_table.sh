#!/bin/sh
# Whole-run time of the power-table solver on one test case at its largest size under id 4:
# n = 154, q = 1000, k_max = 2^61 (75 squarings of a 154 x 154 matrix, then about 30 set bits of
# k per query), and the same with q = 0 (the table alone). Natively, and the .exe under Wine when
# the Windows tree has been built.
# Usage: sh bench/noodle_power_table.sh   (after the Linux build)
set -eu
cd "$(dirname "$0")/.."
native=$PWD/build/linux/noodle/noodle_power_table_solver
exe=$PWD/build/windows/noodle/noodle_power_table_solver.exe
wine_run=$PWD/build/windows/wine-run
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() {  # <label> <q> <command...>
  label=$1 q=$2
  shift 2
  python3 -c "
import random
r = random.Random(1)
print(4, 1, r.randint(1, 2**63))
print(154, $q, r.randint(1, 154), 2**61)
print(' '.join(str(r.randrange(998244353)) for _ in range(154)))
" >"$work/in"
  python3 - "$label" "$q" "$work/in" "$@" <<'EOF'
import subprocess, sys, time
label, q, path, cmd = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
with open(path, "rb") as f:
    start = time.perf_counter()
    subprocess.run(cmd, stdin=f, stdout=subprocess.DEVNULL, check=True)
    print(f"{label:8} n=154 q={q:<5} k_max=2^61 {time.perf_counter() - start:7.2f} s")
EOF
}
run native 1000 "$native"
run native 0 "$native"
if [ -x "$exe" ] && [ -x "$wine_run" ]; then
  run wine 1000 "$wine_run" "$exe"
  run wine 0 "$wine_run" "$exe"
fi
