#!/bin/sh
# STOCKER as a user meets it, in a private tmux server (own socket, 80x25, TERM and locale
# pinned): find a drug by its first letters, pick it from the list, book a receipt with its
# cost, save, leave to LAUNCHER; then the drug file is checked byte by byte.
#   stocker_tmux_test.sh STOCKER MAKE_DRUGS
# Needs no standard input. Exits 77 (skipped) when tmux is not installed.
set -u
stocker=$1
make_drugs=$2
. "$(dirname "$0")/../support/tmux_lib.sh"
tmux_setup stocker

# Drive C: with the data directory and a LAUNCHER that notes it was started.
mkdir -p "$work/C/VRD/DAT" "$work/cwd"
"$make_drugs" "$work/C/VRD/DAT/DRUGS.DAT" "$work/cwd/SETTINGS.DAT" || { echo "make_drugs failed"; exit 1; }
cp "$work/C/VRD/DAT/DRUGS.DAT" "$work/before.dat"
cat > "$work/C/VRD/LAUNCHER" <<LAUNCHER
#!/bin/sh
echo started > "$work/launcher-started"
exec sleep 600
LAUNCHER
chmod +x "$work/C/VRD/LAUNCHER"

start -c "$work/cwd" stocker env VRD_DRIVE_C="$work/C" "$stocker"

expect stocker "DRUG INVENTORY MAINTENANCE" "title shown"
expect stocker "Enter Drug Name" "name prompt"
T send-keys -t stocker "amo" Enter
expect stocker " 2 AMOXICILLIN 500MG" "matches listed"
expect stocker "Select Drug wanted (Press Enter to reshow Drugs) ?" "last-page prompt"
T send-keys -t stocker "2" Enter
expect stocker "DRUG FILE MAINTENANCE" "drug screen"
expect stocker "Quantity On Hand           300" "quantity on hand shown"
expect stocker "Drug Unit Cost:           .200" "unit cost shown"
expect stocker "Select Action Wanted" "menu"
T send-keys -t stocker "2"
expect stocker "Enter Quantity Received" "quantity received prompt"
T send-keys -t stocker "100" Enter
expect stocker "Enter Cost of Quantity Received" "cost prompt"
T send-keys -t stocker "50" Enter
expect stocker "Quantity On Hand           400" "new quantity shown"
expect stocker "Drug Unit Cost:           .275" "new unit cost shown"
expect stocker "More Changes ?" "more changes prompt"
T send-keys -t stocker Enter
expect stocker "Press ESC to Exit" "back at the name prompt"
T send-keys -t stocker Escape

tries=0
while [ ! -f "$work/launcher-started" ] && [ $tries -lt 200 ]; do sleep 0.05; tries=$((tries + 1)); done
if [ -f "$work/launcher-started" ]; then pass "handed over to LAUNCHER"; else fail "LAUNCHER was not started"; screen stocker; fi

# Record 29 (AMOXICILLIN 500MG) starts at byte 2296: QuantityOnHand at +53, UnitCost at +46.
file="$work/C/VRD/DAT/DRUGS.DAT"
quantity=$(od -An -t d4 -j 2349 -N 4 "$file" | tr -d ' ')
cost=$(od -An -t x4 -j 2342 -N 4 "$file" | tr -d ' ')
[ "$quantity" = "400" ] && pass "quantity stored" || fail "quantity stored as $quantity"
# 0.275 as a single: 0x3e8ccccd.
[ "$cost" = "3e8ccccd" ] && pass "unit cost stored" || fail "unit cost stored as $cost"
# Every other byte is as it was: cmp -l counts from 1.
changed=$(cmp -l "$work/before.dat" "$file" | awk '{print $1}' | tr '\n' ' ')
for at in $changed; do
  case $at in
    2343|2344|2345|2346|2350|2351|2352|2353) ;;
    *) fail "byte $at changed" ;;
  esac
done
[ "$(wc -c < "$file")" = "$(wc -c < "$work/before.dat")" ] && pass "file length kept" || fail "file length changed"

finish
