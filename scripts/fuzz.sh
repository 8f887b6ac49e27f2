#!/usr/bin/env bash
# Installs what is missing, builds the fuzz targets in build/fuzz and runs each on its corpus, one after the other.
# Inputs that a run finds stay in build/fuzz/found/TARGET; a crash or a broken invariant ends the script with its input.
# usage: fuzz.sh [SECONDS-EACH] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-15}

scripts/install-packages.sh build
scripts/install-packages.sh fuzz
cmake --preset fuzz --log-level=WARNING -DTAVRO_WARNINGS_AS_ERRORS="${CI:-false}" >/dev/null
cmake --build --preset fuzz

targets=("${@:2}")
((${#targets[@]})) || targets=(cell_typing table_operations paragraph_layout flat_interface)
for target in "${targets[@]}"; do
    found=build/fuzz/found/$target
    mkdir -p "$found"
    echo "Fuzzing $target for ${seconds} s"
    build/fuzz/bin/fuzz-"$target" -max_total_time="$seconds" -max_len=4096 -timeout=30 -rss_limit_mb=4096 \
        -print_final_stats=1 -artifact_prefix="$found/" "$found" "fuzz/corpus/$target" 2>"$found.log" ||
        { tail -n 60 "$found.log"; exit 1; }
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+[[:space:]]+DONE)' "$found.log" || true
done
