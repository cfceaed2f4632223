#!/usr/bin/env bash
# Installs what is missing, builds a preset (default unless named) and runs its tests with CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
bash scripts/packages.sh test
bash scripts/build.sh "$preset"
ctest --preset "$preset" -j "$(nproc)"
