#!/bin/sh
# The manual pages: each page passes groff's man lint with every warning on and nothing
# said; every program, stand-in and tool named has its section-1 page, and vrd(7) is there.
#   manual_pages_test.sh MAN_DIR PROGRAM...
set -u
dir=$1
shift
command -v groff >/dev/null 2>&1 || { echo "groff is not installed; skipped"; exit 77; }
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for page in "$dir"/*.[17]; do
  warnings=$(groff -man -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
  name=$(basename "$page" | sed 's/\.[17]$//')
  head -1 "$page" | grep -q "^\.TH $name [17] " || fail "$(basename "$page"): the .TH line does not name $name"
done
[ -f "$dir/vrd.7" ] || fail "no vrd.7"
for program in "$@"; do
  [ -f "$dir/$program.1" ] || fail "$program has no manual page"
  grep -q "^\.BR $(echo "$program" | sed 's/-/\\\\-/g') (1)" "$dir/vrd.7" || fail "vrd(7) does not name $program(1)"
done

[ "$failures" = 0 ] && echo "all manual pages checked" && exit 0
exit 1
