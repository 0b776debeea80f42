#!/bin/sh
# vrd-lpt pdf and png under valgrind's leak check: no block lost, definitely, indirectly or
# possibly (what the libraries keep to the end, still reachable, is not a leak). The stream
# has all four kinds of print and two pages.
#   lpt_leak_test.sh VRD_LPT
# Exits 77 (skipped) when valgrind is not installed.
set -u
command -v valgrind >/dev/null 2>&1 || { echo "valgrind is not installed; skipped"; exit 77; }
lpt=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/vrd-lpt-leak-XXXXXX")
trap 'rm -rf "$work"' EXIT
printf '\000\033\017CONDENSED LINE\022\r\nNORMAL \033EBOLD\033F\r\n\033\017\033ECONDENSED BOLD\033F\022\r\n\014SECOND PAGE\r\n' \
  >"$work/in.prn"
# A copy without its debugging sections: valgrind cannot read every compiler's (clang's DWARF 5).
objcopy --strip-debug "$lpt" "$work/vrd-lpt" || { echo "cannot copy $lpt"; exit 1; }
failures=0
for kind in pdf png; do
  if valgrind --quiet --leak-check=full --errors-for-leak-kinds=definite,indirect,possible --error-exitcode=99 \
    "$work/vrd-lpt" "$kind" -o "$work/out.$kind" "$work/in.prn" 2>"$work/valgrind.$kind"; then
    echo "ok: vrd-lpt $kind: no leak"
  else
    echo "FAIL: vrd-lpt $kind under valgrind (exit $?)"
    cat "$work/valgrind.$kind"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ]
