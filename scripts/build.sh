#!/usr/bin/env bash
# Configures and builds one preset (default, asan, tsan, fuzz) into build/PRESET.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
jobs="$(nproc)"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
