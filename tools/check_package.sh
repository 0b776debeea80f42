#!/bin/sh
# The Debian packages as CI checks them, without installing anything: `cpack -G DEB` in the
# build folder, each package's file list against packaging/PACKAGE.files, then the packages
# unpacked into a temporary folder (dpkg-deb -x), where every program must be stripped, have
# its manual page, and answer --version with the project's version.
#   check_package.sh BUILD_DIR
set -u
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/vrd-package-XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
rm -f "$build"/vrd-suite*.deb
(cd "$build" && cpack -G DEB >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1; }

for package in vrd-suite vrd-suite-standins; do
  deb="$build/${package}_${version}_amd64.deb"
  [ -f "$deb" ] || { fail "no $deb"; continue; }
  echo "$package: $(wc -c <"$deb") bytes"
  dpkg-deb -c "$deb" | awk '{ print $6 }' | grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort >"$work/$package.files"
  if ! diff -u "$here/packaging/$package.files" "$work/$package.files"; then
    fail "$package: the file list differs from packaging/$package.files"
  fi
  dpkg-deb -x "$deb" "$work/root"
done

for program in "$work"/root/usr/bin/*; do
  name=$(basename "$program")
  answer=$("$program" --version </dev/null 2>&1)
  [ "$answer" = "$name (VRD pharmacy suite) $version" ] || fail "$name --version from the package: '$answer'"
  file "$program" | grep -q ', stripped' || fail "$name is not stripped"
  [ -f "$work/root/usr/share/man/man1/$name.1.gz" ] || fail "$name has no manual page"
done
[ -f "$work/root/usr/share/man/man7/vrd.7.gz" ] || fail "no vrd(7)"

[ "$failures" = 0 ] && echo "packages checked" && exit 0
exit 1
