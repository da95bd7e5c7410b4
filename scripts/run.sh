#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it from the repository root, where it
# finds its templates under Shablons/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh run
cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/app/TavreloPrint
