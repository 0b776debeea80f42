#!/bin/sh
# Several terminals on one data folder, as users meet them: the built programs side by side in
# a private tmux server (own socket, 80x25 windows, TERM and locale pinned).
#   - two STOCKER on one drug, a count in one and a receipt in the other, in both orders: the
#     second is told and waits its turn, and DRUGS.DAT ends with both changes;
#   - a STOCKER holding a drug killed with SIGKILL: the next STOCKER gets the drug at once;
#   - DATAINIT refusing to replace the data files while a STOCKER runs;
#   - two DISPLOG started together from one folder: one log printed whole, the other told.
#   several_terminals_tmux_test.sh BIN-DIR
# Needs no standard input. Exits 77 (skipped) when tmux is not installed.
set -u
. "$(dirname "$0")/../support/tmux_lib.sh"
bin=$(absolute "$1")
tmux_setup terminals
# The server lives as long as a session does: one that only waits keeps it up while the
# programs' sessions come and go (and one is killed outright).
start keep sleep 600

# Drive C: with the programs, the drug file, and a LAUNCHER that only says it was started.
mkdir -p "$work/C/VRD/DAT" "$work/cwd"
for program in STOCKER DISPLOG DATAINIT; do ln -s "$bin/$program" "$work/C/VRD/$program"; done
launcher_stand_in "$work/C/VRD/LAUNCHER"
drugs="$work/C/VRD/DAT/DRUGS.DAT"
fresh_drugs() { "$bin/make_drugs" "$drugs" "$work/cwd/SETTINGS.DAT" || { echo "FAIL: make_drugs"; exit 1; }; }

run() {  # SESSION PROGRAM [LPT-FILE]: the program at a terminal of its own, from the start folder
  start -c "$work/cwd" -e "$1" env VRD_DRIVE_C="$work/C" VRD_LPT1="${3:-$work/lpt.prn}" "$work/C/VRD/$2"
}
keys() { T send-keys -t "$@"; }
# Record 29 (AMOXICILLIN 500MG, 300 on hand at .200) starts at byte 2296.
quantity() { od -An -t d4 -j 2349 -N 4 "$drugs" | tr -d ' '; }
unit_cost() { od -An -t x4 -j 2342 -N 4 "$drugs" | tr -d ' '; }
pick_amoxicillin_500() {  # SESSION
  expect "$1" "Enter Drug Name" "$1: name prompt"
  keys "$1" "amo" Enter
  expect "$1" "Select Drug wanted (Press Enter to reshow Drugs) ?" "$1: pick list"
  keys "$1" "2" Enter
}
count() {  # SESSION QUANTITY
  expect "$1" "Select Action Wanted" "$1: menu"
  keys "$1" "1"
  keys "$1" "$2" Enter
  expect "$1" "More Changes ?" "$1: count keyed"
  keys "$1" Enter
  expect "$1" "Press ESC to Exit" "$1: count saved, back at the name prompt"
}
receive() {  # SESSION QUANTITY COST
  expect "$1" "Select Action Wanted" "$1: menu"
  keys "$1" "2"
  expect "$1" "Enter Quantity Received" "$1: quantity received prompt"
  keys "$1" "$2" Enter
  expect "$1" "Enter Cost of Quantity Received" "$1: cost prompt"
  keys "$1" "$3" Enter
  expect "$1" "More Changes ?" "$1: receipt keyed"
  keys "$1" Enter
  expect "$1" "Press ESC to Exit" "$1: receipt saved, back at the name prompt"
}
a_has_the_drug_b_is_told() {  # fresh data; STOCKER at a has the drug, STOCKER at b picks it too
  fresh_drugs
  run a STOCKER
  pick_amoxicillin_500 a
  expect a "Select Action Wanted" "a: has the drug"
  run b STOCKER
  pick_amoxicillin_500 b
  expect b "AMOXICILLIN 500MG is being changed at another terminal - Press any Key" "b: told"
}
b_picks_again() {  # once a has saved
  keys b Space
  expect b "Select Drug wanted (Press Enter to reshow Drugs) ?" "b: asked to pick again"
  keys b "2" Enter
}
leave() {  # SESSION
  keys "$1" Escape
  expect "$1" "LAUNCHER STARTED" "$1: back at the launcher"
  T kill-session -t "$1"
}

# 1. A count at one terminal, a receipt at the other, the count's terminal first.
a_has_the_drug_b_is_told
count a 1000
b_picks_again
expect b "Quantity On Hand          1000" "b: starts from the count written at a"
receive b 500 50
leave a
leave b
check '[ "$(quantity)" = 1500 ]' "count then receipt: 1000 counted + 500 received on hand ($(quantity))"
# 1000 at .06 (the count spread 60.00 over 1000), plus 500 for 50.00: .0733 (0x3d961e4f).
check '[ "$(unit_cost)" = 3d961e4f ]' "count then receipt: unit cost from the counted stock ($(unit_cost))"

# 2. The other order: the receipt's terminal first, the count waits.
a_has_the_drug_b_is_told
receive a 500 50
b_picks_again
expect b "Quantity On Hand           800" "b: starts from the receipt written at a"
count b 1000
leave a
leave b
check '[ "$(quantity)" = 1000 ]' "receipt then count: the count stands ($(quantity))"
# 800 at .1375 counted as 1000: .11 (0x3de147ae).
check '[ "$(unit_cost)" = 3de147ae ]' "receipt then count: unit cost from the received stock ($(unit_cost))"

# 3. A STOCKER holding the drug killed outright: nothing is left locked.
fresh_drugs
run k STOCKER
pick_amoxicillin_500 k
expect k "Select Action Wanted" "k: has the drug"
stocker_pid=$(pane_pid k)
kill -9 "$stocker_pid"
run n STOCKER
pick_amoxicillin_500 n
expect n "Select Action Wanted" "n: the drug at once after the holder was killed"
check '! screen n | grep -q "being changed at another terminal"' "n: not refused"

# 4. DATAINIT while that STOCKER runs: refused, nothing replaced.
cp "$drugs" "$work/drugs.before"
run d DATAINIT
expect d "The data files are in use: a program of the suite has them open at another" "DATAINIT refused"
expect d "Nothing was changed - Press any Key" "DATAINIT says nothing was changed"
keys d Space
expect d "LAUNCHER STARTED" "DATAINIT back at the launcher"
check 'cmp -s "$drugs" "$work/drugs.before"' "DRUGS.DAT not replaced"
keys n Escape
leave n

# 5. Two DISPLOG from one start folder, sent their last key together: one prints, one is told.
"$bin/displog_sample_files" "$work/C" "$work/cwd" </dev/null || { echo "FAIL: sample files"; exit 1; }
to_date_range() {  # SESSION
  expect "$1" "Enter Drug Name" "$1: name prompt"
  keys "$1" A M Enter
  expect "$1" "Select Drug wanted" "$1: pick list"
  keys "$1" 1 Enter
  expect "$1" "Correct Drug ?" "$1: drug shown"
  keys "$1" Enter
  expect "$1" "Include another DRUG in this log ?" "$1: another drug asked"
  keys "$1" Enter
  expect "$1" "ENTER BEGINNING DATE OF LOG  01-01-89" "$1: beginning date"
  keys "$1" Enter
  expect "$1" "ENDING DATE 12-22-26" "$1: ending date"
}
run l1 DISPLOG "$work/l1.prn"
run l2 DISPLOG "$work/l2.prn"
to_date_range l1
to_date_range l2
keys l1 Enter; keys l2 Enter
wait_for l1 "Press any Key"; wait_for l2 "Press any Key"
printer=""; told=""
for s in l1 l2; do
  if screen $s | grep -qF "Put Log paper in printer, then - Press any Key"; then printer="$printer $s"; fi
  if screen $s | grep -qF "A usage log is being made at another terminal; its work files are left alone."; then
    told="$told $s"
  fi
done
check '[ "$(echo $printer | wc -w)" = 1 ] && [ "$(echo $told | wc -w)" = 1 ]' "one log goes on (${printer# }), one run is told (${told# })"
told=${told# }; printer=${printer# }
if [ -n "$told" ] && [ -n "$printer" ]; then
  expect "$told" "Nothing was printed - Press any Key" "$told: nothing was printed"
  keys "$told" Space
  expect "$told" "LAUNCHER STARTED" "$told: back at the launcher"
  keys "$printer" Space
  expect "$printer" "LAUNCHER STARTED" "$printer: printed, back at the launcher"
  check '[ ! -s "$work/$told.prn" ]' "$told printed nothing"
  # The log alone, for comparison: the same keys at one terminal.
  run solo DISPLOG "$work/solo.prn"
  to_date_range solo
  keys solo Enter
  expect solo "Put Log paper in printer, then - Press any Key" "solo: paper prompt"
  keys solo Space
  expect solo "LAUNCHER STARTED" "solo: printed"
  check 'cmp -s "$work/$printer.prn" "$work/solo.prn"' "the log printed beside the other run is whole, byte for byte"
  check '[ ! -e "$work/cwd/PRESCIDX.SRT" ] && [ ! -e "$work/cwd/PRESCIDX.UNS" ]' "no work file left in the start folder"
fi

finish
