#!/usr/bin/env bash
# Installs what is missing, then builds and runs the tests under the sanitizers.
# Arguments go to ctest: ./test.sh -L platform
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh
cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize -j "$(nproc)" "$@"
