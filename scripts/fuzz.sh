#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 60).
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
top="$(pwd)"
seconds="${1:-60}"
shift || true
bash scripts/packages.sh fuzz
bash scripts/build.sh fuzz
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in build/fuzz/fuzz/fuzz_*; do [ -x "$f" ] && targets+=("$(basename "$f")"); done
fi
status=0
for t in "${targets[@]}"; do
  # Absolute paths: a target may change the current folder.
  corpus="$top/build/fuzz/corpus/$t"
  mkdir -p "$corpus"
  seeds=()
  [ -d "fuzz/seeds/${t#fuzz_}" ] && seeds=("$top/fuzz/seeds/${t#fuzz_}")
  echo "== $t for ${seconds}s"
  if ! "$top/build/fuzz/fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
      -artifact_prefix="$top/build/fuzz/$t-" "$corpus" "${seeds[@]}" 2>"build/fuzz/$t.log"; then
    echo "$t: FINDING (see build/fuzz/$t.log)"; status=1
  else
    tail -n 1 "build/fuzz/$t.log"
  fi
done
exit $status
