#!/usr/bin/env bash
# Builds and runs the tests; tsan runs those with "Thread" in their name. Further arguments go to CTest.
# usage: test.sh [release|asan|tsan] [CTEST-ARGUMENT...]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}

scripts/build.sh "$preset"
ctest --preset "$preset" --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" "${@:2}"
