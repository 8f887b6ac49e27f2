#!/usr/bin/env bash
# Checks that includes point down the layers of docs/architecture.md, but for the sources that it lists, and that only
# the platform layers include system and third-party headers.
set -euo pipefail
cd "$(dirname "$0")/.."

rank() {
    local path=${1#include/}
    path=${path#tavro/}
    case ${path%%/*} in
        core) echo 1 ;;
        text) echo 2 ;;
        graphics | Shared) echo 3 ;;
        layout) echo 4 ;;
        tables) echo 5 ;;
        app | tavro.h) echo 6 ;;
        *) echo 0 ;;
    esac
}

complaints=$(
    grep -rE '^#include "' include platform core text graphics Shared layout tables app | sed -E 's/:#include "(.*)".*/ \1/' |
        while read -r file header; do
            (($(rank "$header") > $(rank "$file"))) || continue
            [[ $file == *.cpp ]] && grep -qF "\`$file\`" docs/architecture.md || echo "$file includes $header"
        done
    grep -rE '^#include <.*\.h(pp|xx)?>' include core text graphics Shared layout tables app |
        grep -vE '<(boost/.*|std(int|def|bool)\.h|uchar\.h)>' || true
)
[[ -z $complaints ]] || {
    echo "These includes break the layers:"$'\n'"$complaints" >&2
    exit 1
}
