#!/usr/bin/env bash
# Installs the Debian packages that a purpose needs, only those that are missing.
# Usage: scripts/packages.sh run|test|package|fuzz|corpus|format ...
set -euo pipefail

run_pkgs="g++ cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev libglib2.0-dev libcanberra-dev
  sound-theme-freedesktop fonts-dejavu-core libbenchmark-dev shared-mime-info openjdk-17-jdk-headless dpkg-dev"
# junit5: the JUnit Platform console launcher that the tests of Test run.
test_pkgs="$run_pkgs libgtest-dev desktop-file-utils xdg-utils libfile-mimeinfo-perl util-linux appstream junit5"
package_pkgs="$run_pkgs fakeroot file binutils lintian debootstrap"
fuzz_pkgs="clang-14 libclang-rt-14-dev"
corpus_pkgs="unzip openjdk-17-source"
format_pkgs="clang-format"

wanted=""
for purpose in "$@"; do
  case "$purpose" in
    run) wanted="$wanted $run_pkgs" ;;
    test) wanted="$wanted $test_pkgs" ;;
    package) wanted="$wanted $package_pkgs" ;;
    fuzz) wanted="$wanted $run_pkgs $fuzz_pkgs" ;;
    corpus) wanted="$wanted $corpus_pkgs" ;;
    format) wanted="$wanted $format_pkgs" ;;
    *) echo "packages.sh: unknown purpose '$purpose'" >&2; exit 2 ;;
  esac
done

missing=""
for p in $wanted; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
# shellcheck disable=SC2086
$sudo apt-get install -y -qq --no-install-recommends $missing
