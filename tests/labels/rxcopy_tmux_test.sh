#!/bin/sh
# RXCOPY as a user meets it: the built program in a private tmux server (its own socket, an
# 80x25 window, TERM and locale pinned), on a small data set, printing to a file. Run 1 prints
# R/X 12345 to a file that can be written; run 2 starts with the printer file in a folder that
# does not exist yet, so the fault dialogue shows, then the folder is made and a key pressed.
# Each run ends by handing over to a stub LAUNCHER in the program directory.
#   rxcopy_tmux_test.sh RXCOPY RX_SAMPLE_FILES
# Needs no standard input. Exits 77 (skipped) when tmux is not installed.
set -u
. "$(dirname "$0")/../support/tmux_lib.sh"
rxcopy=$(absolute "$1")
samples=$(absolute "$2")
tmux_setup rxcopy

mkdir -p "$work/cwd" "$work/c/VRD"
"$samples" "$work/cwd" "$work/c" || { echo "cannot build the sample files"; exit 1; }
launcher_stand_in "$work/c/VRD/LAUNCHER"

run() {  # SESSION PRINTER_TARGET
  start -c "$work/cwd" "$1" env VRD_DRIVE_C="$work/c" VRD_LPT1="$2" "$rxcopy"
}

# What the file must hold: the probe byte, ESC SI and a line end, two copies of five lines of
# 40 characters, DC2 and a line end.
check_print() {  # FILE WHAT
  f=$1
  if [ ! -f "$f" ]; then fail "$2: nothing printed"; return; fi
  size=$(wc -c < "$f")
  head=$(od -An -tx1 -N5 "$f" | tr -d ' \n')
  tail=$(tail -c 3 "$f" | od -An -tx1 | tr -d ' \n')
  lines=$(grep -c "$(printf '\r')\$" "$f")
  first=$(sed -n 2p "$f" | tr -d '\r')
  if [ "$size" -eq $((1 + 4 + 2 * 5 * 42 + 3)) ] && [ "$head" = "001b0f0d0a" ] && [ "$tail" = "120d0a" ] &&
     [ "$lines" -eq 12 ] && [ "$first" = " 12345   12-22-26  DOE, JANE            " ]; then
    pass "$2: the label bytes are right"
  else
    fail "$2: printed $size bytes, head $head, tail $tail, $lines lines, first label line '$first'"
    od -c "$f" | head -20
  fi
}

# ---- 1. A printer file that can be written. ----
run ok "$work/out/labels.prn"
mkdir -p "$work/out"
expect ok "Enter R/X Number" "R/X prompt"
T send-keys -t ok "12345" Enter
expect ok "REPRINT THIS LABEL ?" "prescription shown"
expect ok "Patient Name    JANE DOE" "patient name"
expect ok "TAKE ONE TABLET BY MOUTH" "directions expanded"
T send-keys -t ok "Y"
expect ok "LAUNCHER STARTED" "handed over to LAUNCHER after printing"
check_print "$work/out/labels.prn" "file target"

# ---- 2. The printer file's folder is missing until the user fixes it. ----
run fault "$work/later/labels.prn"
expect fault "Enter R/X Number" "R/X prompt (fault run)"
T send-keys -t fault "12345" Enter
expect fault "REPRINT THIS LABEL ?" "prescription shown (fault run)"
T send-keys -t fault "Y"
expect fault "Line Printer Fault - Please Put on line and Press any Key" "fault dialogue on row 23"
row23=$(screen fault | sed -n 23p)
case "$row23" in "Line Printer Fault"*) pass "fault message on row 23" ;; *) fail "row 23 is '$row23'" ;; esac
T send-keys -t fault "x"
expect fault "Line Printer Fault - Please Put on line and Press any Key" "a key while the folder is still missing: still waiting"
mkdir -p "$work/later"
T send-keys -t fault "x"
expect fault "LAUNCHER STARTED" "printed after the fix, then LAUNCHER"
check_print "$work/later/labels.prn" "file target after the fault"

T kill-session -t ok >/dev/null 2>&1
T kill-session -t fault >/dev/null 2>&1
finish
