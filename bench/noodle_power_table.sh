#!/bin/sh
# Whole-run time of the power-table solver under id 4:
# - one test case at its largest size: n = 154, k_max = 2^61 (60 squarings of a 154 x 154 matrix,
#   then about 30 set bits of k per query), with q = 1000 and with q = 0 (the table alone);
# - 2000 small test cases (n = 2, q = 1), with k_max = 2^61 and with k_max = 5: the table of each
#   costs what its n and k_max ask.
# Natively, and the .exe under Wine when the Windows tree has been built.
# Usage: sh bench/noodle_power_table.sh   (after the Linux build)
set -eu
cd "$(dirname "$0")/.."
native=$PWD/build/linux/noodle/noodle_power_table_solver
exe=$PWD/build/windows/noodle/noodle_power_table_solver.exe
wine_run=$PWD/build/windows/wine-run
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() {  # <label> <T> <n> <q> <k_max> <command...>
  label=$1 T=$2 n=$3 q=$4 k_max=$5
  shift 5
  python3 -c "
import random
r = random.Random(1)
print(4, $T, r.randint(1, 2**63))
for _ in range($T):
    print($n, $q, r.randint(1, $n), $k_max)
    print(' '.join(str(r.randrange(998244353)) for _ in range($n)))
" >"$work/in"
  python3 - "$label T=$T n=$n q=$q k_max=$k_max" "$work/in" "$@" <<'EOF'
import subprocess, sys, time
label, path, cmd = sys.argv[1], sys.argv[2], sys.argv[3:]
with open(path, "rb") as f:
    start = time.perf_counter()
    subprocess.run(cmd, stdin=f, stdout=subprocess.DEVNULL, check=True)
    print(f"{label:46} {time.perf_counter() - start:7.2f} s")
EOF
}
rows() {  # <label> <command...>
  label=$1
  shift
  run "$label" 1 154 1000 2**61 "$@"
  run "$label" 1 154 0 2**61 "$@"
  run "$label" 2000 2 1 2**61 "$@"
  run "$label" 2000 2 1 5 "$@"
}
rows native "$native"
if [ -x "$exe" ] && [ -x "$wine_run" ]; then
  rows wine "$wine_run" "$exe"
fi
