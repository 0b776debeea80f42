#!/bin/sh
# DISPLOG on a data folder mounted read-only (a bind mount made read-only in a mount namespace
# of the run's own): the work file DRUSELOG.WRK cannot be created there, and the screen says
# so with the system's own words for it ("Read-only file system"), not with the "No such file"
# of the retry for reading; the reason ends above "Nothing was printed - Press any Key".
#   displog_read_only_tmux_test.sh DISPLOG SAMPLE-FILES-BUILDER
# Needs no standard input. Exits 77 (skipped) when tmux is not installed or this user may not
# make a mount namespace.
set -u
. "$(dirname "$0")/../support/tmux_lib.sh"
displog=$(absolute "$1")
builder=$(absolute "$2")
tmux_setup displog_read_only

mkdir -p "$work/C/VRD" "$work/cwd"
"$builder" "$work/C" "$work/cwd" </dev/null || { echo "FAIL: the sample files were not built"; exit 1; }
launcher_stand_in "$work/C/VRD/LAUNCHER"
data="$work/C/VRD/DAT"
rm -f "$data/DRUSELOG.WRK"
ls -l "$data" > "$work/before.lst"

read_only='mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" && exec "$@"'
if ! unshare -m sh -c "$read_only" "$data" sh -c '! touch "$0/probe" 2>/dev/null' "$data" 2>/dev/null; then
  echo "a read-only mount cannot be made here: skipped"
  exit 77
fi

start -c "$work/cwd" log env VRD_DRIVE_C="$work/C" VRD_LPT1="$work/log.prn" \
  unshare -m sh -c "$read_only" "$data" "$displog"
keys() { T send-keys -t log "$@" 2>/dev/null; }

displog_one_drug log AM
expect log "The log's work file DRUSELOG.WRK cannot be opened." "what failed"
# The reason wraps at a word: its rows are read as one text.
if screen log | tr '\n' ' ' | grep -q "Read-only file system"; then
  pass "the system's words for the first refusal"
else
  fail "the system's words for the first refusal"; screen log
fi
if screen log | grep -q "No such file"; then fail "the retry's words shown"; screen log; else pass "not the retry's words"; fi
last=$(screen log | grep -n . | tail -1)
case $last in
  *"Nothing was printed - Press any Key") pass "the reason ends above the last line" ;;
  *) fail "last line of the screen: $last"; screen log ;;
esac
keys Space
expect log "LAUNCHER STARTED" "handed over to LAUNCHER"
ls -l "$data" > "$work/after.lst"
cmp -s "$work/before.lst" "$work/after.lst" && pass "the data folder as it was" || fail "the data folder changed"
[ ! -e "$work/log.prn" ] || [ ! -s "$work/log.prn" ] && pass "nothing printed" || fail "something printed"

finish
