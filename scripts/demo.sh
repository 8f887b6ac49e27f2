#!/usr/bin/env bash
# Installs what is missing, builds, and runs the example on a UTF-8 text file.
# usage: demo.sh [INPUT]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
input=${1:-$root/examples/sample.txt}
results=$root/build/demo

"$root/scripts/build.sh" release tavro-example
"$root/build/release/bin/tavro-example" "$input" "$results"
echo "The results are in $results:" $(ls "$results")
