#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian and tries it in a minimal Debian 12 made with
# debootstrap: installs it with apt-get, checks that orvane is on PATH with its program folder,
# guide, compile service, manual page, desktop entry, MIME package and icons in place, starts the
# installed program on the offscreen platform, removes it and checks that no file of it is left.
# A lintian error fails the check; a warning or an info is reported as such. Runs as root
# (debootstrap and chroot need it) and takes a few minutes; it is not part of the CI run.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
bash scripts/packages.sh package
bash scripts/build.sh release
rm -f build/release/orvane_*.deb
(cd build/release && cpack -G DEB >/dev/null)
deb="$(ls build/release/orvane_*.deb)"
echo "== lintian $(basename "$deb")"
# lintian ends with 1 on an error; its tags are counted from what it prints.
lintian_status=0
lintian_tags="$(lintian --display-info --tag-display-limit 0 "$deb")" || lintian_status=$?
[ -z "$lintian_tags" ] || echo "$lintian_tags"
count() { grep -c "^$1: " <<<"$lintian_tags" || true; }
errors="$(count E)" warnings="$(count W)" infos="$(count I)"
if [ "$lintian_status" -ne 0 ] || [ "$errors" -ne 0 ]; then
  echo "FAILED: lintian: $errors errors (exit status $lintian_status)"
  exit 1
fi
lintian_summary="lintian: no error, $warnings warnings, $infos infos"
if [ "$warnings" -ne 0 ]; then echo "WARNING: $lintian_summary"; else echo "ok: $lintian_summary"; fi

root="$(mktemp -d /var/tmp/orvane-check-XXXXXX)"
log="$root.log"
chmod 755 "$root"  # apt's download user works inside it
cleanup() {
  # Never remove the tree while the system's /proc is mounted inside it.
  if mountpoint -q "$root/proc"; then umount "$root/proc" || return; fi
  rm -rf "$root" "$log"
}
trap cleanup EXIT
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }
# Runs a step inside the chroot with its output in the log, shown when the step fails.
step() { in_root "$@" >"$log" 2>&1 || { tail -20 "$log"; exit 1; }; }
failures=0
check() {  # check DESCRIPTION COMMAND...: runs the command inside the chroot
  local what="$1"; shift
  if in_root "$@" >/dev/null 2>&1; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}

echo "== debootstrap bookworm (minbase) into $root"
debootstrap --variant=minbase bookworm "$root" >"$log" 2>&1 || { tail -20 "$log"; exit 1; }
mount -t proc proc "$root/proc"
cp "$deb" "$root/tmp/"

echo "== apt-get install ./$(basename "$deb")"
step apt-get update -qq
step sh -c "cd /tmp && apt-get install -y -qq --no-install-recommends ./$(basename "$deb")"
check "orvane is on PATH as /usr/bin/orvane" sh -c '[ "$(command -v orvane)" = /usr/bin/orvane ]'
check "bin/orvane links to the program folder" sh -c '[ "$(readlink -f /usr/bin/orvane)" = /usr/lib/orvane/orvane ]'
check "the program is executable" test -x /usr/lib/orvane/orvane
check "every library of the program is there" sh -c '! ldd /usr/lib/orvane/orvane | grep -q "not found"'
check "a JDK's tools are there" sh -c 'command -v javac && command -v jdb'
check "the desktop entry" test -f /usr/share/applications/orvane.desktop
check "the MIME package" test -f /usr/share/mime/packages/orvane-project.xml
check "the metainfo" test -f /usr/share/metainfo/example.orvane.Orvane.metainfo.xml
for size in 16 32 48 64 128 256; do
  check "the icon at ${size}x${size}" test -f "/usr/share/icons/hicolor/${size}x${size}/apps/orvane.png"
done
check "the scalable icon" test -f /usr/share/icons/hicolor/scalable/apps/orvane.svg
check "the copyright and the changelog" test -f /usr/share/doc/orvane/copyright -a -f /usr/share/doc/orvane/changelog.gz
check "the user's guide" test -f /usr/lib/orvane/usersguide.htm
check "every picture of the guide" sh -c '
  cd /usr/lib/orvane && pictures="$(grep -o "src=\"pictures/[^\"]*\"" usersguide.htm | sed "s/^src=\"//; s/\"$//")"
  [ -n "$pictures" ] && for picture in $pictures; do test -f "$picture" || exit 1; done'
check "the compile service's jar" javap -cp /usr/lib/orvane/CompileService.jar CompileService
check "the manual page with its options" sh -c \
  'gzip -t /usr/share/man/man1/orvane.1.gz && zcat /usr/share/man/man1/orvane.1.gz | grep -qx ".SH OPTIONS"'
check "orvane --version" sh -c '[ "$(orvane --version)" = "Orvane V$1" ]' - "$(dpkg-deb --field "$deb" Version)"
# The first start shows the welcome over the main window and waits there: still running after
# two seconds, it is ended by timeout (124). Its home is in /tmp, which the last check leaves out.
check "the main window runs for 2 s on the offscreen platform" sh -c \
  'HOME=/tmp QT_QPA_PLATFORM=offscreen timeout 2 orvane; [ $? -eq 124 ]'
installed="$(in_root dpkg-query -L orvane)"

echo "== apt-get remove orvane"
step apt-get remove -y -qq orvane
left=""
# The folders the package shares with others stay; its files and its own folders go.
while IFS= read -r path; do
  if [ -L "$root$path" ] || { [ -e "$root$path" ] && [ ! -d "$root$path" ]; }; then left="$left $path"; fi
done <<<"$installed"
for folder in /usr/lib/orvane /usr/share/doc/orvane; do
  if [ -e "$root$folder" ]; then left="$left $folder"; fi
done
others="$(find "$root" -mindepth 1 -xdev -path "$root/tmp" -prune -o -name '*orvane*' -print)"
if [ -z "$left" ] && [ -z "$others" ]; then
  echo "ok: no file of orvane is left"
else
  echo "FAILED: left after removal:$left $others"; failures=$((failures + 1))
fi

elapsed="$((SECONDS - started)) s"
if [ "$failures" -ne 0 ]; then echo "check-package: $failures FAILED ($elapsed)"; exit 1; fi
echo "check-package: passed ($elapsed; $lintian_summary)"
