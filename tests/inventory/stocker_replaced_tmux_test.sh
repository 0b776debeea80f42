#!/bin/sh
# STOCKER on a drug while DRUGS.DAT is replaced under it the way a shell does it
# (`cp DRUGS.DAT x && mv x DRUGS.DAT`): the save is refused and told, nothing is written to
# either file, and after a key STOCKER goes back to LAUNCHER. Started again, it saves into the
# file now at the path.
#   stocker_replaced_tmux_test.sh STOCKER MAKE_DRUGS
# Needs no standard input. Exits 77 (skipped) when tmux is not installed.
set -u
stocker=$1
make_drugs=$2
. "$(dirname "$0")/../support/tmux_lib.sh"
tmux_setup stocker_replaced

mkdir -p "$work/C/VRD/DAT" "$work/cwd"
"$make_drugs" "$work/C/VRD/DAT/DRUGS.DAT" "$work/cwd/SETTINGS.DAT" || { echo "make_drugs failed"; exit 1; }
data="$work/C/VRD/DAT"
cp "$data/DRUGS.DAT" "$work/before.dat"
# The file STOCKER opens stays reachable here after the mv, so that what it holds can be read.
ln "$data/DRUGS.DAT" "$work/old-DRUGS.DAT"
cat > "$work/C/VRD/LAUNCHER" <<LAUNCHER
#!/bin/sh
echo started >> "$work/launcher-started"
exec sleep 600
LAUNCHER
chmod +x "$work/C/VRD/LAUNCHER"

count_to() {  # pick AMOXICILLIN 500MG and count it to $1, up to "More Changes ?"
  expect stocker "Enter Drug Name" "name prompt"
  T send-keys -t stocker "amo" Enter
  expect stocker "Select Drug wanted (Press Enter to reshow Drugs) ?" "pick prompt"
  T send-keys -t stocker "2" Enter
  expect stocker "Select Action Wanted" "menu"
  T send-keys -t stocker "1"
  T send-keys -t stocker "$1" Enter
  expect stocker "More Changes ?" "more changes prompt"
}

start -c "$work/cwd" stocker env VRD_DRIVE_C="$work/C" "$stocker"
count_to 123

(cd "$data" && cp DRUGS.DAT x && mv x DRUGS.DAT)
T send-keys -t stocker Enter
expect stocker "DRUGS.DAT was replaced or removed while STOCKER ran - NOT saved - Press any Key" "the save refused and told"
cmp -s "$work/before.dat" "$work/old-DRUGS.DAT" && pass "nothing written to the old file" || fail "the old file changed"
cmp -s "$work/before.dat" "$data/DRUGS.DAT" && pass "nothing written to the new file" || fail "the new file changed"
[ "$(ls "$data")" = "DRUGS.DAT" ] && pass "no other file in the data folder" || fail "data folder holds: $(ls "$data")"
[ ! -f "$work/launcher-started" ] && pass "waits for its key" || fail "LAUNCHER started before the key"

T send-keys -t stocker x
tries=0
while [ ! -f "$work/launcher-started" ] && [ $tries -lt 200 ]; do sleep 0.05; tries=$((tries + 1)); done
if [ -f "$work/launcher-started" ]; then pass "after a key, back to LAUNCHER"; else fail "LAUNCHER was not started"; screen stocker; fi

# Started again, STOCKER opens the new file and saves into it.
T kill-session -t stocker
start -c "$work/cwd" stocker env VRD_DRIVE_C="$work/C" "$stocker"
count_to 77
T send-keys -t stocker Enter
expect stocker "Press ESC to Exit" "saved, back at the name prompt"
# Record 29 (AMOXICILLIN 500MG) starts at byte 2296: QuantityOnHand at +53.
quantity=$(od -An -t d4 -j 2349 -N 4 "$data/DRUGS.DAT" | tr -d ' ')
[ "$quantity" = "77" ] && pass "the new file took the count" || fail "quantity stored as $quantity"
cmp -s "$work/before.dat" "$work/old-DRUGS.DAT" && pass "the old file still untouched" || fail "the old file changed"

finish
