#!/usr/bin/env bash
# Installs what is missing and builds. Programs go to build/PRESET/bin, the library to build/PRESET/lib.
# usage: build.sh [release|asan|tsan] [TARGET]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}

scripts/install-packages.sh build
cmake --preset "$preset" --log-level=WARNING -DTAVRO_WARNINGS_AS_ERRORS="${CI:-false}" >/dev/null
cmake --build --preset "$preset" --target "${2:-all}"
