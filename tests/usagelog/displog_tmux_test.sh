#!/bin/sh
# The built DISPLOG in a real terminal: a private tmux server (own socket, 80x25, TERM and
# locale pinned), sample data files, the printer "LPT1:" going to a file, and a stand-in
# LAUNCHER to hand over to. Two drugs are picked, the default range taken, the log printed;
# then the screen, the printed file and the work files are checked.
#   displog_tmux_test.sh DISPLOG SAMPLE-FILES-BUILDER
# Needs no standard input. Exits 77 (skipped) when tmux is not installed.
set -u
. "$(dirname "$0")/../support/tmux_lib.sh"
displog=$(absolute "$1")
builder=$(absolute "$2")
tmux_setup displog

keys() { T send-keys -t log "$@" 2>/dev/null; }

mkdir -p "$work/C/VRD" "$work/cwd"
"$builder" "$work/C" "$work/cwd" </dev/null || { echo "FAIL: the sample files were not built"; exit 1; }
launcher_stand_in "$work/C/VRD/LAUNCHER"

start -c "$work/cwd" log env VRD_DRIVE_C="$work/C" VRD_LPT1="$work/log.prn" "$displog"

expect log "DRUG USAGE LOG" "title shown"
expect log "Enter Drug Name" "name prompt"
keys A M Enter
expect log "Select Drug wanted" "pick list"
keys 1 Enter
expect log "Correct Drug ?" "drug shown"
keys Enter
expect log "Include another DRUG in this log ?" "another drug asked"
keys Y
expect log "SELECTED DRUG LIST" "side panel"
keys W A Enter
expect log "WARFARIN 5MG" "second pick list"
keys 1 Enter
expect log "Correct Drug ?" "second drug shown"
keys Enter
expect log "Include another DRUG in this log ?" "another drug asked again"
keys Enter
expect log "ENTER BEGINNING DATE OF LOG  01-01-89" "default beginning date"
keys Enter
expect log "ENDING DATE 12-22-26" "default ending date"
keys Enter
expect log "Put Log paper in printer, then - Press any Key" "paper prompt"
if screen log | grep -qE '^AMOXICILLIN 250MG +3$' && screen log | grep -qE '^WARFARIN 5MG +1$'; then
  pass "counts on the screen"
else
  fail "counts on the screen"; screen log
fi
expect log "DRUG USE LOG BEGINS ON 01-01-89 AND ENDS ON 12-22-26" "range on the screen"
keys Space
expect log "LAUNCHER STARTED" "handed over to LAUNCHER"

# The printed log: the probe byte, then the lines ended by CR LF.
log=$(tr -d '\r' < "$work/log.prn" | tr '\000' '@')
check_line() {  # LINE DESCRIPTION
  if printf '%s\n' "$log" | grep -qxF -- "$1"; then pass "$2"; else fail "$2: no line '$1'"; fi
}
[ "$(head -c 1 "$work/log.prn" | od -An -tx1 | tr -d ' ')" = "00" ] && pass "probe byte first" || fail "probe byte first"
check_line "@                                DRUG USAGE LOG                                  " "title line"
check_line "                   DRUG USAGE BETWEEN 01-01-89 AND 12-22-26          PAGE:   1  " "range line"
check_line " 1 AMOXICILLIN 250MG             3" "summary of the first drug"
check_line " 2 WARFARIN 5MG                  1" "summary of the second drug"
first=$(printf '%s\n' "$log" | grep -n '^     5 ' | cut -d: -f1)
second=$(printf '%s\n' "$log" | grep -n '^    99 ' | cut -d: -f1)
third=$(printf '%s\n' "$log" | grep -n '^   100  2/ 0 01-01-99' | cut -d: -f1)
fourth=$(printf '%s\n' "$log" | grep -n '^   100  2/ 1 12-15-99' | cut -d: -f1)
if [ -n "$first" ] && [ -n "$second" ] && [ -n "$third" ] && [ -n "$fourth" ] &&
   [ "$first" -lt "$second" ] && [ "$second" -lt "$third" ] && [ "$third" -lt "$fourth" ]; then
  pass "prescriptions in R/X order, fills in refill order"
else
  fail "prescription order"; printf '%s\n' "$log"
fi
check_line "     5  2/ 0 01-05-05 AMOXICILLIN 250MG         250MG    MFG    30 ABC          " "first prescription line"
check_line "        JOHN O'BRIEN                        JOHN SMITH                          " "second prescription line"
[ "$(printf '%s\n' "$log" | wc -l)" -eq 17 ] && pass "17 lines printed" || fail "$(printf '%s\n' "$log" | wc -l) lines printed"

[ ! -e "$work/cwd/PRESCIDX.UNS" ] && [ ! -e "$work/cwd/PRESCIDX.SRT" ] && pass "sort files gone" || fail "sort files left"
[ -s "$work/C/VRD/DAT/DRUSELOG.WRK" ] && pass "DRUSELOG.WRK kept" || fail "DRUSELOG.WRK missing"

finish
