#!/bin/sh
# The Debian packages as CI checks them, without installing anything: `cpack -G DEB` in the
# build folder, each package's file list against what the build says its programs are
# (BUILD_DIR/packaging/PART.programs: each program and its manual page) and
# packaging/PACKAGE.files (the part's other files), then the packages
# unpacked into a temporary folder (dpkg-deb -x), where every program must be stripped, have
# its manual page, answer --version with the project's version, use the system's shared C++
# runtime (and its shared ncursesw where it uses curses at all), and pass hardening-check.
# Each package has its copyright and changelog. Last, lintian (when installed) on both
# packages: any error or warning fails; its notes are printed.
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
  case $package in vrd-suite) part=programs ;; *) part=standins ;; esac
  cat "$build/packaging/$part.programs" "$here/packaging/$package.files" | LC_ALL=C sort -u >"$work/$package.expected"
  dpkg-deb -c "$deb" | awk '{ print $6 }' | grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort >"$work/$package.files"
  if ! diff -u "$work/$package.expected" "$work/$package.files"; then
    fail "$package: the file list differs from its programs and packaging/$package.files"
  fi
  dpkg-deb -x "$deb" "$work/root"
done

for program in "$work"/root/usr/bin/*; do
  name=$(basename "$program")
  answer=$("$program" --version </dev/null 2>&1)
  [ "$answer" = "$name (VRD pharmacy suite) $version" ] || fail "$name --version from the package: '$answer'"
  file "$program" | grep -q ', stripped' || fail "$name is not stripped"
  [ -f "$work/root/usr/share/man/man1/$name.1.gz" ] || fail "$name has no manual page"
  # A security fix of ncursesw or the C++ runtime must reach the programs without a rebuild:
  # neither may be built in. A program that holds curses' own message (the text lintian knows
  # it by), or uses curses without loading the shared library, has it built in.
  libraries=$(ldd "$program" | awk '{ print $1 }')
  echo "$libraries" | grep -q '^libstdc++\.so' || fail "$name does not load the shared libstdc++"
  if grep -aq 'Not enough memory to create terminal structure' "$program" ||
     { grep -aq 'NCURSES_' "$program" && ! echo "$libraries" | grep -q '^libncursesw\.so'; }; then
    fail "$name has curses built in, not the shared libncursesw"
  fi
done
[ -f "$work/root/usr/share/man/man7/vrd.7.gz" ] || fail "no vrd(7)"
for package in vrd-suite vrd-suite-standins; do
  for doc in copyright changelog.gz; do
    [ -f "$work/root/usr/share/doc/$package/$doc" ] || fail "$package has no $doc"
  done
  zcat "$work/root/usr/share/doc/$package/changelog.gz" 2>/dev/null | head -1 | grep -q "^$package ($version) " ||
    fail "$package: the changelog's latest entry is not version $version"
done

# Every hardening the build gives. Control-flow marks are compiled in (-fcf-protection) but
# cannot show in a program while the C library's own start files carry none (Debian 12's do
# not, so no program of the system passes that check): it is left out.
if command -v hardening-check >/dev/null 2>&1; then
  hardening-check --nocfprotection "$work"/root/usr/bin/* >"$work/hardening.log" 2>&1 ||
    { grep -v ': yes' "$work/hardening.log"; fail "hardening-check"; }
else
  echo "hardening-check is not installed (devscripts): not run"
fi

# lintian, as the Debian archive checks a package. Notes (I:, P:, X:) are shown but allowed;
# the one that stays is spelling-error-in-binary on vrd-check ("lengH", "withthe"): not words
# of its texts but pieces of them run together where the linker merged their common ends.
if command -v lintian >/dev/null 2>&1; then
  lintian --display-info --pedantic "$build/vrd-suite_${version}_amd64.deb" \
    "$build/vrd-suite-standins_${version}_amd64.deb" >"$work/lintian.log" 2>&1
  grep '^[A-Z]: ' "$work/lintian.log"
  grep -q '^[EW]: ' "$work/lintian.log" && fail "lintian: errors or warnings"
  grep -q '^[A-Z]: ' "$work/lintian.log" || echo "lintian: nothing to say"
else
  echo "lintian is not installed: not run"
fi

[ "$failures" = 0 ] && echo "packages checked" && exit 0
exit 1
