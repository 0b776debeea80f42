#!/bin/sh
# The suite as a user meets it: an installation laid out like the demo (programs and
# stand-ins in C:\VRD\, the sample data in C:\VRD\DAT\, SETTINGS.DAT in the current folder,
# the printer a file), started at the menu in a real terminal and driven through all four
# programs: a count in STOCKER, a label from RXCOPY, a log from DISPLOG, and a colour changed
# in SETTINGS that the next program shows. Files and printer output are checked afterwards.
#   round_trip_tmux_test.sh BIN_DIR
set -u
bin=$(cd "$1" && pwd)
. "$(dirname "$0")/../support/tmux_lib.sh"
tmux_setup roundtrip

mkdir -p "$work/C/VRD/DAT"
for program in SETTINGS STOCKER RXCOPY DISPLOG LAUNCHER DATAINIT TAGDESK; do
  ln -s "$bin/$program" "$work/C/VRD/$program"
done
"$bin/make_dataset" "$work/C/VRD/DAT" >/dev/null
"$bin/make_settings" "$work/SETTINGS.DAT"
printer="$work/LPT1.PRN"

start suite env VRD_DRIVE_C="$work/C" VRD_LPT1="$printer" "$work/C/VRD/LAUNCHER"
expect suite "LAUNCHER stand-in" "the menu starts"

# ---- STOCKER: count WARFARIN 10MG as 500. ----
T send-keys -t suite 2
expect suite "DRUG INVENTORY MAINTENANCE" "the menu starts STOCKER"
T send-keys -t suite WARFARIN Enter
expect suite "WARFARIN 10MG" "the drugs beginning with WARFARIN are listed"
T send-keys -t suite 1 Enter
expect suite "Select Action Wanted" "the drug is shown with its menu"
T send-keys -t suite 1
T send-keys -t suite 500 Enter
expect suite "More Changes ?" "the count is taken"
T send-keys -t suite Enter
expect suite "Enter Drug Name" "the record is written and a new name is asked"
T send-keys -t suite Escape
expect suite "LAUNCHER stand-in" "Esc goes back to the menu"
count=$("$bin/drug_probe" "$work/C/VRD/DAT/DRUGS.DAT" "WARFARIN 10MG")
check 'case $count in QOH=500\ *) true ;; *) false ;; esac' "DRUGS.DAT holds the count ($count)"

# ---- RXCOPY: reprint the label of R/X 100. ----
T send-keys -t suite 3
expect suite "REPRINT RX LABEL" "the menu starts RXCOPY"
T send-keys -t suite 100 Enter
expect suite "REPRINT THIS LABEL ?" "the prescription is shown"
T send-keys -t suite y
expect suite "LAUNCHER stand-in" "after the label the menu comes back"
lines=$(tr -cd '\n' < "$printer" | wc -c)
check '[ "$lines" -eq 8 ]' "one label of eight lines was printed ($lines lines)"
check '[ "$(head -c 7 "$printer" | od -An -c | tr -d " ")" = "\\0100" ]' "the probe byte, then R/X 100 at the start of the label"
check 'tail -c +2 "$printer" | tr -d "\r" | awk "length > 42 { bad = 1 } END { exit bad }"' "no label line is wider than the layout"

# ---- DISPLOG: a usage log of WARFARIN 10MG over the default range. ----
: > "$printer"
T send-keys -t suite 4
expect suite "DRUG USAGE LOG" "the menu starts DISPLOG"
T send-keys -t suite WARFARIN Enter
expect suite "WARFARIN 10MG" "the drugs are listed"
T send-keys -t suite 1 Enter
expect suite "Correct Drug ?" "the drug is shown"
T send-keys -t suite Enter
expect suite "Include another DRUG in this log ?" "the drug is taken"
T send-keys -t suite Enter
expect suite "ENTER BEGINNING DATE OF LOG" "the date range is asked"
T send-keys -t suite Enter
T send-keys -t suite Enter
expect suite "Put Log paper in printer" "the default range is accepted and the scan has run"
T send-keys -t suite x
expect suite "LAUNCHER stand-in" "after the log the menu comes back"
check 'grep -q "DRUG USAGE LOG" "$printer" && grep -q "WARFARIN 10MG" "$printer"' "the log was printed"
check '! ls "$work" | grep -qi PRESCIDX' "the sort files are gone"
check '[ -s "$work/C/VRD/DAT/DRUSELOG.WRK" ]' "the work file stays in the data directory"

# ---- SETTINGS: the normal background becomes green (2); the next program shows it. ----
T send-keys -t suite 1
expect suite "VRD USER SELECTED PARAMETERS" "the menu starts SETTINGS"
T send-keys -t suite Enter Enter Enter Enter Enter
T send-keys -t suite 2 Enter
T send-keys -t suite Down
expect suite "SATISFIED WITH THESE ANSWERS ?" "the confirmation is asked"
T send-keys -t suite Y
expect suite "Do you want to create a NEW set of VRD data files now ?" "the answers are saved"
T send-keys -t suite Enter
expect suite "LAUNCHER stand-in" "SETTINGS hands over to the menu"
check '[ "$(od -An -tu2 -j46 -N2 "$work/SETTINGS.DAT" | tr -d " ")" = 2 ]' "SETTINGS.DAT holds normal background 2"
T send-keys -t suite 2
expect suite "Enter Drug Name" "STOCKER starts again"
check 'T capture-pane -p -e -t suite | sed -n 4p | grep -q "\[42m"' "STOCKER's screen is on the new green background"
T send-keys -t suite Escape
expect suite "LAUNCHER stand-in" "back at the menu"
T send-keys -t suite Escape
expect suite "EXIT=0;" "Esc at the menu leaves the suite"
finish
