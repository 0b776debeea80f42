#!/bin/sh
# The README's export example, run as it stands: each "$ " command of its console block in a
# fresh folder (the suite's programs and the sqlite3 command on the PATH), its standard output
# against the lines the README gives below it.
#   readme_queries_test.sh BIN-DIR README
set -u
bin=$(cd "$1" && pwd)
readme=$2
command -v sqlite3 >/dev/null 2>&1 || { echo "FAIL: the sqlite3 command is not installed (tools/install_packages.sh)"; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/vrd-export-readme-XXXXXX")
trap 'rm -rf "$work"' EXIT
awk '/readme_queries_test.sh/ { marked = 1; next }
     marked && /^```console/ { inside = 1; next }
     inside && /^```/ { exit }
     inside { print }' "$readme" >"$work/block"
[ -s "$work/block" ] || { echo "FAIL: no console block marked for this test in $readme"; exit 1; }

failures=0 commands=0
check() {  # runs $work/command, compares with $work/expected
  [ -s "$work/command" ] || return 0
  commands=$((commands + 1))
  (cd "$work" && PATH="$bin:$PATH" sh "$work/command") >"$work/got" 2>"$work/err"
  if ! cmp -s "$work/got" "$work/expected"; then
    echo "FAIL: $(cat "$work/command")"
    diff "$work/expected" "$work/got" | head -20
    head -c 500 "$work/err"
    failures=$((failures + 1))
  fi
}
: >"$work/command"
while IFS= read -r line; do
  case $line in
    '$ '*)
      check
      printf '%s\n' "${line#\$ }" >"$work/command"
      : >"$work/expected"
      ;;
    *) printf '%s\n' "$line" >>"$work/expected" ;;
  esac
done <"$work/block"
check
[ "$commands" -ge 5 ] || { echo "FAIL: only $commands commands found in the README's block"; exit 1; }
[ "$failures" -eq 0 ] || exit 1
echo "ok: $commands commands of the README give the answers it states"
