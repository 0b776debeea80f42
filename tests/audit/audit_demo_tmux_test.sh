#!/bin/sh
# The audit journal as a pharmacy meets it, in a private tmux server (own socket, 80x25, TERM
# and locale pinned), on the sample data set: a count in STOCKER, a reprint in RXCOPY, a usage
# log in DISPLOG and a save in SETTINGS; vrd-audit then shows the four and --verify finds the
# journal whole. Then one line of the journal is edited by hand and one quantity in DRUGS.DAT is
# changed byte by byte, as a hex editor would: --verify names both.
#   audit_demo_tmux_test.sh BIN-DIR
# Needs no standard input. Exits 77 (skipped) when tmux is not installed.
set -u
bin=$(cd "$1" && pwd)
. "$(dirname "$0")/../support/tmux_lib.sh"
tmux_setup audit

mkdir -p "$work/C/VRD/DAT" "$work/cwd"
"$bin/make_dataset" "$work/C/VRD/DAT" >/dev/null || { echo "FAIL: make_dataset"; exit 1; }
"$bin/make_settings" "$work/cwd/SETTINGS.DAT" >/dev/null || { echo "FAIL: make_settings"; exit 1; }
launcher_stand_in "$work/C/VRD/LAUNCHER"
journal=$work/C/VRD/DAT/AUDIT.LOG
env="VRD_DRIVE_C=$work/C VRD_LPT1=$work/LPT1.PRN"

# STOCKER: the first ACETAMINOPHEN counted to 50, saved.
start -c "$work/cwd" stocker env $env "$bin/STOCKER"
expect stocker "Enter Drug Name" "STOCKER: name prompt"
T send-keys -t stocker "ACETAMINOPHEN 500" Enter
expect stocker "Select Drug wanted" "STOCKER: pick list"
T send-keys -t stocker "1" Enter
expect stocker "Select Action Wanted" "STOCKER: menu"
T send-keys -t stocker "1"
T send-keys -t stocker "50" Enter
expect stocker "More Changes ?" "STOCKER: count keyed"
T send-keys -t stocker Enter
expect stocker "Enter Drug Name" "STOCKER: saved, back at the name prompt"
T send-keys -t stocker Escape
expect stocker "LAUNCHER STARTED" "STOCKER: left"

# RXCOPY: R/X 100 shown and its label reprinted.
start -c "$work/cwd" rxcopy env $env "$bin/RXCOPY"
expect rxcopy "Enter R/X Number" "RXCOPY: R/X prompt"
T send-keys -t rxcopy "100" Enter
expect rxcopy "REPRINT THIS LABEL ?" "RXCOPY: prescription shown"
T send-keys -t rxcopy "Y"
expect rxcopy "LAUNCHER STARTED" "RXCOPY: printed and left"

# DISPLOG: the log of one drug over the whole default range, printed.
start -c "$work/cwd" displog env $env "$bin/DISPLOG"
displog_one_drug displog "ACETAMINOPHEN 500" "DISPLOG: "
expect displog "Put Log paper in printer, then - Press any Key" "DISPLOG: paper prompt"
T send-keys -t displog "x"
expect displog "LAUNCHER STARTED" "DISPLOG: printed and left"

# SETTINGS: the professional fee set to 1.50 and saved.
start -c "$work/cwd" settings env $env "$bin/SETTINGS"
expect settings "VRD USER SELECTED PARAMETERS" "SETTINGS: screen"
i=0
while [ $i -lt 12 ]; do T send-keys -t settings Enter; i=$((i + 1)); done
T send-keys -t settings "1.50" Enter Enter Enter
expect settings "SATISFIED WITH THESE ANSWERS ?" "SETTINGS: confirmation"
T send-keys -t settings "Y"
expect settings "create a NEW set of VRD data files" "SETTINGS: saved"
T send-keys -t settings Enter
expect settings "LAUNCHER STARTED" "SETTINGS: left"

# vrd-audit: the four events in the table, in a terminal of 80 columns.
start -c "$work/cwd" audit env $env "$bin/vrd-audit"
expect audit "EXIT=0;" "vrd-audit: ended"
for event in "STOCKER  stock.save" "RXCOPY   rx.view R/X 100" "RXCOPY   rx.label R/X 100" "DISPLOG  log.print 1 drug(s)" "SETTINGS settings.save ProfessionalFee"; do
  expect audit "$event" "vrd-audit shows: $event"
done
start -c "$work/cwd" verify env $env "$bin/vrd-audit" --verify
expect verify "the chain is whole and every drug holds its last save" "vrd-audit --verify: clean"
expect verify "EXIT=0;" "vrd-audit --verify: status 0"

# One line edited by hand: the user of RXCOPY's look-up (line 2).
sed -i '2s/"user":"[^"]*"/"user":"nobody"/' "$journal"
# One quantity changed in DRUGS.DAT: the counted drug's QuantityOnHand (bytes 53 to 56 of its
# record) set to 7, as a hex editor writes it.
drug=$(sed -n '1s/.*"drug":\([0-9]*\).*/\1/p' "$journal")
printf '\007\000\000\000' | dd of="$work/C/VRD/DAT/DRUGS.DAT" bs=1 seek=$(((drug - 1) * 82 + 53)) conv=notrunc 2>/dev/null
start -c "$work/cwd" tampered env $env "$bin/vrd-audit" --verify
expect tampered "line 3: the chain breaks here: line 2 was edited" "--verify names the edited line"
expect tampered "drug $drug ACETAMINOPHEN 500MG was changed outside" "--verify names the changed drug"
expect tampered "holds on hand 7" "--verify gives what DRUGS.DAT holds"
expect tampered "EXIT=1;" "--verify: status 1"
finish
