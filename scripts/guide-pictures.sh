#!/usr/bin/env bash
# Draws the review pictures and copies those that the user's guide shows into guide/pictures/,
# so that the guide's pictures come from the program's own windows and a release build needs no
# test code. Commit the pictures it changes.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/packages.sh test
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target review_pictures
drawn="$(mktemp -d)"
trap 'rm -rf "$drawn"' EXIT
build/default/tests/review_pictures "$drawn" >"$drawn/review.log" 2>&1 || {
  cat "$drawn/review.log" >&2
  exit 1
}

# The guide's name of each picture, then the review picture it is.
pictures=(
  "mainwindow.png main.png"
  "fileview-horizontal.png 158_horizontal_tab0.png"
  "fileview-flat.png 158_flat_tab0.png"
  "welcome.png 200_firstuse.png"
  "newfile.png 193_mode2.png"
  "console-debugger.png console.png"
  "settings-jdktools.png 148_page0.png"
  "settings-javac.png 148_page1.png"
  "settings-java.png 148_page2.png"
  "settings-jdb.png 148_page3.png"
  "settings-appletviewer.png 148_page4.png"
  "settings-editor.png 148_page5.png"
  "settings-paths.png 148_page6.png"
  "testresults.png 210_results.png"
  "javadoc.png 150_page0.png"
  "jar.png 156.png"
)
# Windows that review_pictures may not draw yet: taken when it does.
later=(
  "projectview.png 157_vertical_tab0.png"
  "shortcut.png 192_filled.png"
  "projectfiles.png 159.png"
)

mkdir -p guide/pictures
copy() {
  cp "$drawn/$2" "guide/pictures/$1"
  echo "guide/pictures/$1 <- $2"
}
for entry in "${pictures[@]}"; do
  # shellcheck disable=SC2086
  set -- $entry
  [ -f "$drawn/$2" ] || { echo "review_pictures drew no $2" >&2; exit 1; }
  copy "$1" "$2"
done
for entry in "${later[@]}"; do
  # shellcheck disable=SC2086
  set -- $entry
  if [ -f "$drawn/$2" ]; then copy "$1" "$2"; else echo "not drawn yet: $2 (for guide/pictures/$1)"; fi
done
grep -E '^[0-9]+ layout problems' "$drawn/review.log"
