#!/usr/bin/env bash
# Checks a Debian package of the game: lintian finds nothing at --pedantic (but what the package's
# overrides explain), the program carries the hardening of Debian builds, what it installs passes
# desktop-file-validate and appstreamcli validate, it depends on no -dev package, and (only as root with
# CI=true, since it installs into /usr) `dpkg -i` gives a `tarrowmark --version` on the PATH that answers,
# after which the package is removed.
# Usage: bash tools/check_package.sh FILE.deb
set -euo pipefail

deb=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

dpkg-deb -x "$deb" "$work/root"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
if grep -q -- '-dev\b' <<<"$depends"; then
  echo "FAIL: the package depends on a -dev package" >&2
  exit 1
fi
for f in usr/games/tarrowmark usr/share/applications/org.tarrowmark.Tarrowmark.desktop \
  usr/share/metainfo/org.tarrowmark.Tarrowmark.metainfo.xml usr/share/man/man6/tarrowmark.6.gz \
  usr/share/doc/tarrowmark/copyright usr/share/doc/tarrowmark/changelog.gz \
  usr/share/icons/hicolor/48x48/apps/org.tarrowmark.Tarrowmark.png \
  usr/share/icons/hicolor/512x512/apps/org.tarrowmark.Tarrowmark.png; do
  [[ -s "$work/root/$f" ]] || { echo "FAIL: the package does not install /$f" >&2; exit 1; }
done
desktop-file-validate "$work/root/usr/share/applications/org.tarrowmark.Tarrowmark.desktop"
appstreamcli validate --no-net --pedantic "$work/root/usr/share/metainfo/org.tarrowmark.Tarrowmark.metainfo.xml"

# The hardening dpkg-buildflags gives: a position-independent program, relro with every symbol bound at
# start (-z now), the stack protector and FORTIFY's checked functions.
program=$work/root/usr/games/tarrowmark
dynamic=$(readelf -d "$program")
headers=$(readelf -lW "$program")
symbols=$(readelf --dyn-syms -W "$program")
grep -q 'Flags: .*PIE' <<<"$dynamic" || { echo "FAIL: the program is not position-independent" >&2; exit 1; }
grep -q 'Flags: .*NOW' <<<"$dynamic" || { echo "FAIL: the program is not linked with -z now" >&2; exit 1; }
grep -q GNU_RELRO <<<"$headers" || { echo "FAIL: the program has no relro segment" >&2; exit 1; }
grep -q ' __stack_chk_fail' <<<"$symbols" || { echo "FAIL: the program has no stack protector" >&2; exit 1; }
grep -qE ' __[a-z_]+_chk(@| )' <<<"$symbols" || { echo "FAIL: the program calls no FORTIFY check" >&2; exit 1; }
echo "hardening: PIE, relro, -z now, stack protector, FORTIFY"

# Every tag at every level fails, but those the package's overrides give a reason for.
lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$deb"
echo "lintian: clean at --pedantic"

if [[ $(id -u) -ne 0 || "${CI:-}" != true ]]; then
  echo "dpkg -i skipped: it runs as root in CI only"
  exit 0
fi
if dpkg -s tarrowmark >/dev/null 2>&1; then
  echo "FAIL: a tarrowmark package is installed already; not touching it" >&2
  exit 1
fi
dpkg -i "$deb" >/dev/null
trap 'dpkg -r tarrowmark >/dev/null || true; rm -rf "$work"' EXIT
answer=$(env -i PATH=/usr/bin:/bin:/usr/games tarrowmark --version)
echo "installed: $answer"
[[ "$answer" == "tarrowmark "* ]] || { echo "FAIL: tarrowmark --version said '$answer'" >&2; exit 1; }
