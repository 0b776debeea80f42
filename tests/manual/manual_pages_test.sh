#!/bin/sh
# The manual pages: each page passes groff's man lint with every warning on and nothing
# said, and mandoc's lint (when mandoc is installed) with nothing said; its title is its name
# in capitals; at 80 columns no name in capitals (a file name such as SETTINGS.DAT) is split by
# hyphenation; every program, stand-in and tool named has its section-1 page, and vrd(7) is
# there.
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
  if command -v mandoc >/dev/null 2>&1; then
    lint=$(mandoc -T lint "$page" 2>&1)
    [ -z "$lint" ] || fail "$(basename "$page"): $lint"
  fi
  name=$(basename "$page" | sed 's/\.[17]$//')
  title=$(echo "$name" | tr '[:lower:]' '[:upper:]')
  head -1 "$page" | grep -q "^\.TH $title [17] " || fail "$(basename "$page"): the .TH line does not name $title"
  # man at 80 columns sets lines of 78; groff marks a hyphenation with U+2010.
  split=$(groff -man -Tutf8 -rLL=78n "$page" 2>/dev/null | sed 's/.\x08//g' | grep -E '[A-Z]‐$')
  [ -z "$split" ] || fail "$(basename "$page"): a name in capitals split at 80 columns: $split"
done
[ -f "$dir/vrd.7" ] || fail "no vrd.7"
for program in "$@"; do
  [ -f "$dir/$program.1" ] || fail "$program has no manual page"
  grep -q "^\.BR $(echo "$program" | sed 's/-/\\\\-/g') (1)" "$dir/vrd.7" || fail "vrd(7) does not name $program(1)"
done

[ "$failures" = 0 ] && echo "all manual pages checked" && exit 0
exit 1
