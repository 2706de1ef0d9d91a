#!/usr/bin/env bash
# Cross-builds the core for arm64 and runs its tests under qemu. Arguments go to ctest.
#
# The arm64 libraries are unpacked into build/arm64-sysroot; none is installed on the machine.
set -euo pipefail
cd "$(dirname "$0")/.."

sysroot=$PWD/build/arm64-sysroot

make_sysroot() {
    local apt=$PWD/build/arm64-apt
    mkdir -p "$apt"/{lists,archives}/partial "$sysroot"
    touch "$apt/status"
    local options=(-qq -o APT::Architecture=arm64 -o APT::Architectures=arm64
        -o Dir::State::Lists="$apt/lists" -o Dir::State::status="$apt/status" -o Dir::Cache="$apt"
        -o APT::Sandbox::User="$(id -un)" -o Debug::NoLocking=true)

    # The development packages of the core and the tests: no compiler runtime, window or GPU.
    local packages
    mapfile -t packages < <(grep -E -- '-dev$' scripts/packages.txt | grep -Ev 'clang|egl|gles|sdl')

    apt-get "${options[@]}" update
    apt-get "${options[@]}" install -y --download-only --no-install-recommends \
        libc6-dev libstdc++-12-dev "${packages[@]}"
    for package in "$apt"/archives/*.deb; do
        dpkg-deb --extract "$package" "$sysroot"
    done

    # Links to absolute paths would lead out to this machine's own libraries.
    find "$sysroot" -type l -lname '/*' | while read -r link; do
        ln -sfnr "$sysroot$(readlink "$link")" "$link"
    done
    touch "$sysroot/.complete"
}

scripts/install-packages.sh qemu-user
[[ -e $sysroot/.complete ]] || make_sysroot

cmake --preset arm64
cmake --build --preset arm64
ctest --preset arm64 -j "$(nproc)" "$@"
