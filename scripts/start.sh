#!/usr/bin/env bash
# Installs what is missing, builds Orvane and starts it with the given arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/packages.sh run
bash scripts/build.sh default
exec build/default/orvane "$@"
