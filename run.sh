#!/usr/bin/env bash
# Installs what is missing, then builds and plays the sample game. ./run.sh --help has the options.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

if [[ " $* " == *" --help "* ]]; then
    exec cat "$root/examples/sample/host/usage.txt"
fi

# Standard output is the game's alone, and a screenshot's path stays relative to the caller.
(
    cd "$root"
    scripts/install-packages.sh
    cmake --preset release --log-level=WARNING
    cmake --build --preset release --target zel_sample
) >&2
exec "$root/build/release/examples/sample/zel-sample" "$@"
