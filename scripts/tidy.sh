#!/usr/bin/env bash
# Runs the checks of .clang-tidy over the library and the examples.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh tidy
scripts/build.sh release TavroCore
find platform Shared core text graphics layout tables app examples -name '*.cpp' |
    xargs -P "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" -n 4 clang-tidy-16 --quiet -p build/release \
        --extra-arg=-Wno-ignored-optimization-argument 2> >(grep -v 'warnings\? generated' >&2)
