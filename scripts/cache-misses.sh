#!/usr/bin/env bash
# Counts the instructions and last-level cache misses of one battle frame, for 300 and 3000
# enemies, with the caches of a phone: 32 KB first level, 512 KB last level, 64-byte lines.
# Collects inside `measuredFrame` alone, so the set-up of the battle is not counted.
#
# Valgrind's counts are exact: the same build gives the same figures, however busy the machine.
# Arguments go to valgrind, e.g. --LL=1048576,16,64 for a larger last level.
set -euo pipefail
cd "$(dirname "$0")/.."

bench=build/release/benchmarks/zel_bench
if [[ ! -x $bench ]]; then
    cmake --preset release --log-level=WARNING >&2
    cmake --build --preset release --target zel_bench >&2
fi

frames=640 # the measured frames of one run of each battle
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

printf '%-12s %14s %14s\n' battle instructions misses
for enemies in 300 3000; do
    valgrind --tool=callgrind --cache-sim=yes --D1=32768,8,64 --LL=524288,16,64 "$@" \
        --toggle-collect='*measuredFrame*' --callgrind-out-file="$out/battle.out" \
        "$bench" --benchmark_filter="^Battle/$enemies/" >"$out/log" 2>&1 ||
        { cat "$out/log" >&2; exit 1; }
    # The totals line: Ir Dr Dw I1mr D1mr D1mw ILmr DLmr DLmw.
    callgrind_annotate "$out/battle.out" | awk -v frames=$frames -v name="Battle/$enemies" '
        /PROGRAM TOTALS/ {
            gsub(",", ""); gsub(/\([^)]*\)/, "")
            printf "%-12s %14.0f %14.0f\n", name, $1 / frames, ($7 + $8 + $9) / frames
        }'
done
