#!/usr/bin/env bash
# Installs what is missing, builds Orvane and starts it with the given arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/packages.sh run
# The release build: only test builds answer from a ui script.
bash scripts/build.sh release
exec build/release/orvane "$@"
