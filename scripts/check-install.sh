#!/usr/bin/env bash
# Installs the release build into a scratch folder and uses it as an outside project would.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix

fail() {
    echo "check-install: $*" >&2
    exit 1
}

headers_stand_alone() {
    find "$prefix/include" -name '*.h' -printf '%P\n' | sort >"$scratch/headers"
    xargs -P "$(nproc)" -I{} bash -c 'g++ -std=c++20 -Wall -Wextra -Werror -fsyntax-only -I"$0" -xc++ - <<<"#include <{}>"' \
        "$prefix/include" <"$scratch/headers"
    g++ -std=c++20 -MM -I"$prefix/include" "$prefix/include/tavro/tavro.h" >"$scratch/included"
    while read -r header; do
        grep -qF "include/$header" "$scratch/included" || fail "tavro.h does not include $header"
    done <"$scratch/headers"
}

# Each symbol's outermost class or function must be one that the headers name.
exports_are_declared() {
    grep -rhoE '\w+' "$prefix/include" | sort -u >"$scratch/declared"
    local strangers
    strangers=$(nm --dynamic --demangle --defined-only --format=just-symbols "$(find "$prefix" -name libTavroCore.so)" |
        sed -E 's/^[a-zA-Z -]+ (for|to) //; s/[(<[].*//; s/ ?operator.*//; s/.* //' |
        sed -E 's/^(tavro::([a-z]+::)*)?(\w+).*/\3/' | sort -u)
    ! grep -qxE 'std|boost|ClipperLib|__gnu_cxx' <<<"$strangers" || fail "a third-party symbol is exported"
    strangers=$(comm -23 - "$scratch/declared" <<<"$strangers")
    [[ -z $strangers ]] || fail "exported but in no header:" $strangers
}

example_builds_with_cmake() {
    cp -r examples "$scratch/examples"
    cmake -S "$scratch/examples" -B "$scratch/build" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
    cmake --build "$scratch/build" >/dev/null
    TAVRO_SUPPORT_DIR=$scratch/build/tavro "$scratch/build/tavro-example" examples/sample.txt "$scratch/results"
    cmp examples/sample.txt "$scratch/results/document.txt"
}

# The README's two programs: its plug-in, and its host, which loads through the example and saves through that plug-in.
readme_builds_with_pkg_config() (
    cd "$scratch"
    awk '/^```cpp/ { file = "readme" ++count ".cpp"; next } /^```/ { file = "" } file { print > file }' "$root/README.md"
    export PKG_CONFIG_PATH=$(dirname "$(find "$prefix" -name tavrocore.pc)")
    read -ra flags <<<"$(pkg-config --cflags --libs tavrocore)"
    g++ -std=c++20 readme1.cpp "${flags[@]}" -o host
    g++ -std=c++20 -shared -fPIC readme2.cpp "${flags[@]}" -o build/tavro/outline.flt
    LD_LIBRARY_PATH=$(pkg-config --variable=libdir tavrocore) TAVRO_SUPPORT_DIR=build/tavro ./host
    [[ -s outline.txt ]] || fail "the README's programs wrote nothing"
)

scripts/build.sh release TavroCore
cmake --install build/release --prefix "$prefix" >/dev/null
headers_stand_alone
exports_are_declared
example_builds_with_cmake
readme_builds_with_pkg_config
echo "The installed library works."
