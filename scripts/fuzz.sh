#!/usr/bin/env bash
# Fuzzes every target, or those given, for DURATION seconds each and JOBS at a time.
# Fails if any of them finds something. See docs/fuzzing.md.
set -euo pipefail
cd "$(dirname "$0")/.."

fuzz_one() {
    local work=build/fuzz/runs/$1
    mkdir -p "$work/corpus"
    if ZEL_FUZZ_TARGET=$1 nice build/fuzz/fuzz/zel_fuzz "$work/corpus" "fuzz/seeds/$1" \
        -max_total_time="${DURATION:-300}" -max_len=8192 -timeout=20 -malloc_limit_mb=512 \
        -artifact_prefix="$work/" >"$work/log" 2>&1; then
        echo "$1: $(tail -n 1 "$work/log")"
    else
        echo "$1: FAILED, see $work/log"
        return 1
    fi
}
export -f fuzz_one

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target zel_fuzz

targets=("$@")
if ((${#targets[@]} == 0)); then
    mapfile -t targets < <(ls fuzz/seeds)
fi
printf '%s\0' "${targets[@]}" | xargs -0 -n 1 -P "${JOBS:-$(nproc)}" bash -c 'fuzz_one "$1"' bash
