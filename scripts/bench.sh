#!/usr/bin/env bash
# Installs what is missing (with the JDK's own sources, which analyse_corpus reads), builds the
# default preset and runs benchmarks, each printing its own figures.
# Usage: scripts/bench.sh [NAME...]   (default: every program in bench/)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/packages.sh test corpus
bash scripts/build.sh default
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for f in bench/*.cpp; do names+=("$(basename "$f" .cpp)"); done
fi
for name in "${names[@]}"; do
  echo "== $name"
  "build/default/bench/$name"
done
