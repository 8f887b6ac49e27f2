#!/usr/bin/env bash
# Formats every source file, or with --check only tells which ones differ.
# usage: format.sh [--check]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh format
mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
git ls-files --cached --others --exclude-standard -- '*.h' '*.c' '*.cpp' |
    while read -r file; do [[ ! -f $file ]] || echo "$file"; done |
    xargs -P "$(nproc)" -n 32 clang-format-16 "${mode[@]}"
