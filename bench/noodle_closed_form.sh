#!/bin/sh
# Whole-run time of the closed-form solver on its largest inputs:
#   n = 2000005 (odd) with q = 1000 and k_max = 2^63 - 1, and n = 2^20 with q = 10^6.
# Usage: sh bench/noodle_closed_form.sh   (after the Linux build)
set -eu
cd "$(dirname "$0")/.."
solver=$PWD/build/linux/noodle/noodle_closed_form_solver
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() {
  python3 -c "
import random
n, q, k_max = $1, $2, $3
r = random.Random(1)
print(0, 1, r.randint(1, 2**63))
print(n, q, r.randint(1, n), k_max)
print(' '.join(str(r.randrange(998244353)) for _ in range(n)))
" >"$work/noodle.in"
  start=$(date +%s.%N)
  (cd "$work" && "$solver")
  end=$(date +%s.%N)
  printf '%-44s %6.2f s\n' "n=$1 q=$2 k_max=$3" "$(echo "$end - $start" | bc)"
}
run 2000005 1000 9223372036854775807
run 1048576 1000000 9223372036854775807
