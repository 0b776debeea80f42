#!/bin/sh
# The README's procedure for putting a repaired set in place, run while STOCKER sits on a drug
# at another terminal: `vrd-check --repair` and `--install` are refused, the set is untouched
# and STOCKER's save still lands; once STOCKER has left, --install puts the set in place and
# keeps the old one beside it.
#   install_tmux_test.sh BIN-DIR
# Needs no standard input. Exits 77 (skipped) when tmux is not installed.
set -u
. "$(dirname "$0")/../support/tmux_lib.sh"
bin=$(absolute "$1")
tmux_setup install
start keep sleep 600

dat="$work/C/VRD/DAT"
mkdir -p "$dat" "$work/cwd"
ln -s "$bin/STOCKER" "$work/C/VRD/STOCKER"
launcher_stand_in "$work/C/VRD/LAUNCHER"
"$bin/make_dataset" "$dat" 300 >/dev/null || { echo "FAIL: make_dataset"; exit 1; }
"$bin/make_settings" "$work/cwd/SETTINGS.DAT" >/dev/null || { echo "FAIL: make_settings"; exit 1; }
# The repaired copy, made while the suite was left (step 2 of the procedure).
"$bin/vrd-check" --data "$dat" --repair "$work/repaired" >/dev/null || { echo "FAIL: the repaired copy"; exit 1; }
cp -r "$dat" "$work/before"

keys() { T send-keys -t "$@"; }
start -c "$work/cwd" -e s env VRD_DRIVE_C="$work/C" "$work/C/VRD/STOCKER"
expect s "Enter Drug Name" "STOCKER: name prompt"
keys s "amo" Enter
expect s "Select Drug wanted (Press Enter to reshow Drugs) ?" "STOCKER: pick list"
keys s "2" Enter
expect s "Select Action Wanted" "STOCKER sits on a drug"

"$bin/vrd-check" --data "$dat" --repair "$work/repaired-again" >"$work/out" 2>"$work/err"
status=$?
check '[ $status -eq 2 ]' "--repair refused while STOCKER runs (status $status)"
"$bin/vrd-check" --data "$dat" --install "$work/repaired" >"$work/out" 2>"$work/err"
status=$?
check '[ $status -eq 2 ]' "--install refused while STOCKER runs (status $status)"
check 'grep -q "leave the suite at every terminal first; nothing was changed" "$work/err"' "--install says why"
check 'grep -q "nothing was installed: the data set in use is whole" "$work/err"' "--install says the set is whole"
check 'diff -r "$dat" "$work/before" >/dev/null' "the data folder untouched"
check '! ls -d "$dat".old-* >/dev/null 2>&1' "no old set kept: nothing was replaced"

# STOCKER's count still goes to the file at the path.
keys s "1"
keys s "123" Enter
expect s "More Changes ?" "STOCKER: count keyed"
keys s Enter
expect s "Press ESC to Exit" "STOCKER: count saved"
check '! cmp -s "$dat/DRUGS.DAT" "$work/before/DRUGS.DAT"' "the count is in DRUGS.DAT"
keys s Escape
expect s "LAUNCHER STARTED" "STOCKER left"
T kill-session -t s

"$bin/vrd-check" --data "$dat" --install "$work/repaired" >"$work/out" 2>"$work/err"
status=$?
check '[ $status -eq 0 ]' "--install once the suite is left (status $status: $(head -c 300 "$work/err"))"
check 'cmp -s "$dat/DRUGS.DAT" "$work/repaired/DRUGS.DAT"' "the repaired DRUGS.DAT in place"
# shellcheck disable=SC2034  # read in check's conditions
kept=$(ls -d "$dat".old-* 2>/dev/null | head -n 1)
check '[ -n "$kept" ] && [ -f "$kept/DRUGS.DAT" ]' "the old set kept beside the data folder"
check 'grep -q "The old set is kept in $kept" "$work/out"' "--install names where the old set is"
check '[ ! -e "$dat/REPLACE.LST" ]' "no list left behind"
finish
