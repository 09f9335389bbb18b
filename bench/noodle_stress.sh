#!/bin/sh
# Whole-run time of the stress driver: 100 inputs of 20 test cases, the cycle solver as ./naive
# and the closed-form solver (a sanitizer build) as ./test, as the main job runs it.
# Usage: sh bench/noodle_stress.sh   (after the Linux build)
set -eu
cd "$(dirname "$0")/.."
bin=$PWD/build/linux/noodle
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ln -s "$bin/noodle_cycle_solver" "$work/naive"
ln -s "$bin/noodle_closed_form_solver" "$work/test"
start=$(date +%s.%N)
last=$(cd "$work" && "$bin/noodle_stress" | tail -n 1)
end=$(date +%s.%N)
python3 -c "print(f'100 iterations: {$end - $start:6.2f} s ($last)')"
