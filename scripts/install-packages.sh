#!/usr/bin/env bash
# Installs those of the packages in packages.txt, and of those given, that are missing.
set -euo pipefail
cd "$(dirname "$0")"

missing=()
while read -r package; do
    if [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) != installed ]]; then
        missing+=("$package")
    fi
done < <(grep -Ev '^(#|$)' packages.txt; (($# == 0)) || printf '%s\n' "$@")

if ((${#missing[@]} == 0)); then
    exit 0
fi

as_root=()
if ((EUID != 0)); then
    as_root=(sudo)
fi

echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
