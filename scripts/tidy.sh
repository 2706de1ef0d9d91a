#!/usr/bin/env bash
# Runs clang-tidy over the library, or over the source files given.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset debug >/dev/null
files=("$@")
if ((${#files[@]} == 0)); then
    mapfile -t files < <(find src -name '*.cpp' | sort)
fi
printf '%s\0' "${files[@]}" | xargs -0 -n 4 -P "${JOBS:-$(nproc)}" clang-tidy-19 -p build/debug --quiet
