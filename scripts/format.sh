#!/usr/bin/env bash
# Formats the C++ sources with .clang-format: every file, or the files named.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/packages.sh format
if [ $# -gt 0 ]; then
  clang-format -i "$@"
else
  git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format -i
fi
