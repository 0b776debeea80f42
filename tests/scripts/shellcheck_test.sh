#!/bin/sh
# Every shell script of the source tree (named *.sh, or starting with a #! line that names a
# shell) passes shellcheck with no warning or error. Its notes are allowed where the scripts
# mean them: single-quoted conditions that `check` evaluates later (SC2016), `A && pass || fail`
# (SC2015), words split on purpose (SC2086), functions called only through `check` (SC2317).
# The folders the build and the demo make are left out.
#   sh tests/scripts/shellcheck_test.sh SOURCE_DIR
# Exits 77 (skipped) when shellcheck is not installed.
set -u
command -v shellcheck >/dev/null 2>&1 || { echo "shellcheck is not installed; skipped"; exit 77; }
cd "$1" || exit 1
list=$(mktemp "${TMPDIR:-/tmp}/vrd-scripts-XXXXXX")
trap 'rm -f "$list"' EXIT
find . \( -name .git -o -name 'build*' -o -name demo \) -prune -o -type f -print | LC_ALL=C sort |
  while IFS= read -r f; do
    case $f in
      *.sh) echo "$f" ;;
      *) head -n 1 "$f" 2>/dev/null | grep -Eq '^#!.*(/|env )(ba|da)?sh( |$)' && echo "$f" ;;
    esac
  done >"$list"
count=$(wc -l <"$list")
[ "$count" -gt 0 ] || { echo "no scripts found under $1"; exit 1; }
# Each name is one argument (no blanks in the tree's names).
# shellcheck disable=SC2046
if shellcheck -S warning $(cat "$list"); then
  echo "$count scripts: no warning"
else
  exit 1
fi
