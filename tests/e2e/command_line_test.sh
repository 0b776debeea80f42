#!/bin/sh
# The command line of each built program, stand-in and tool, run with no terminal at all:
# --help and --version on standard output with status 0 and nothing on standard error, and an
# unknown argument refused with one line on standard error and status 2, nothing on standard
# output. None of them may start the screen (no escape byte anywhere).
#   command_line_test.sh VERSION PROGRAM...
set -u
version=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
esc=$(printf '\033')

run() {  # run PROGRAM ARG...: status in $status, outputs in $work/out and $work/err
  "$@" </dev/null >"$work/out" 2>"$work/err"
  status=$?
}

for program in "$@"; do
  name=$(basename "$program")

  run "$program" --help
  [ "$status" = 0 ] || fail "$name --help: status $status"
  [ ! -s "$work/err" ] || fail "$name --help wrote to standard error: $(cat "$work/err")"
  grep -qi "^usage: $name" "$work/out" || fail "$name --help: no usage line"
  grep -q "$name(1)" "$work/out" || fail "$name --help: does not name its manual page"
  grep -q -- "--version" "$work/out" || fail "$name --help: does not list --version"
  ! grep -q "$esc" "$work/out" || fail "$name --help wrote escape sequences"

  run "$program" --version
  [ "$status" = 0 ] || fail "$name --version: status $status"
  [ "$(cat "$work/out")" = "$name (VRD pharmacy suite) $version" ] || fail "$name --version printed '$(cat "$work/out")'"
  [ ! -s "$work/err" ] || fail "$name --version wrote to standard error"

  for wrong in --bogus -x; do
    run "$program" "$wrong"
    [ "$status" = 2 ] || fail "$name $wrong: status $status, not 2"
    [ ! -s "$work/out" ] || fail "$name $wrong wrote to standard output"
    [ "$(wc -l <"$work/err")" = 1 ] || fail "$name $wrong: not one line on standard error: $(cat "$work/err")"
    grep -q "^$name: .*--help" "$work/err" || fail "$name $wrong: the error does not name the program and --help"
  done
done

[ "$failures" = 0 ] && echo "all $# programs answer their command line" && exit 0
exit 1
