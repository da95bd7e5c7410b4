#!/usr/bin/env bash
# Installs what is missing, builds everything under the sanitizers and runs every test, then the
# same suite built for Windows under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
cmake --preset test >/dev/null
cmake --build --preset test
status=0
ctest --preset test || status=$?
bash scripts/test-windows.sh || status=$?
exit $status
