#!/bin/sh
# The built SETTINGS and STOCKER killed by SIGTERM or SIGHUP in a real terminal: in the middle
# of a dialogue, and at the very moment the save key goes in (the key and the signal sent
# together, many times over, so that the signal lands before, during and after the write).
# After every kill the file is whole and holds the old record or the new one, never a mix;
# the program is gone (no hang on a dead terminal).
#   signals_tmux_test.sh BIN_DIR [ROUNDS]
set -u
bin=$(cd "$1" && pwd)
rounds=${2:-5}
. "$(dirname "$0")/../support/tmux_lib.sh"
tmux_setup signals

mkdir -p "$work/C/VRD/DAT" "$work/cwd"
printf '#!/bin/sh\nexec sleep 600\n' > "$work/C/VRD/LAUNCHER"
cp "$work/C/VRD/LAUNCHER" "$work/C/VRD/DATAINIT"
chmod +x "$work/C/VRD/LAUNCHER" "$work/C/VRD/DATAINIT"
"$bin/make_drugs" "$work/C/VRD/DAT/DRUGS.DAT" "$work/cwd/SETTINGS.DAT" || { echo "make_drugs failed"; exit 1; }
cp "$work/cwd/SETTINGS.DAT" "$work/settings.old"
cp "$work/C/VRD/DAT/DRUGS.DAT" "$work/drugs.old"

# run SESSION PROGRAM: the program in its own window, the pane being the program itself; its
# process id in $pid.
run() {
  start -c "$work/cwd" -e "$1" env VRD_DRIVE_C="$work/C" "$2"
  pid=$(pane_pid "$1")
}
# gone: until the program has ended (about 10 s at most).
gone() {
  tries=0
  while kill -0 "$pid" 2>/dev/null && [ $tries -lt 200 ]; do sleep 0.05; tries=$((tries + 1)); done
  ! kill -0 "$pid" 2>/dev/null
}
# one_of FILE OLD NEW: FILE equals OLD or NEW byte for byte.
one_of() { cmp -s "$1" "$2" || cmp -s "$1" "$3"; }

# SETTINGS up to its confirmation with title foreground 2; STOCKER up to "More Changes ?" with
# a count of 50 on the first AMOXICILLIN.
to_settings_confirmation() {
  expect "$1" "VRD USER SELECTED PARAMETERS" "SETTINGS starts"
  T send-keys -t "$1" Enter Enter 2 Down
  expect "$1" "SATISFIED WITH THESE ANSWERS ?" "SETTINGS at its confirmation"
}
to_stocker_more_changes() {
  expect "$1" "Enter Drug Name" "STOCKER starts"
  T send-keys -t "$1" amo Enter
  expect "$1" "Select Drug wanted" "STOCKER lists the drugs"
  T send-keys -t "$1" 1 Enter
  expect "$1" "Select Action Wanted" "STOCKER shows the drug"
  T send-keys -t "$1" 1 5 0 Enter
  expect "$1" "More Changes ?" "STOCKER at More Changes"
}

# The new records, from one save that runs to its end.
run ref-set "$bin/SETTINGS"
to_settings_confirmation ref-set
T send-keys -t ref-set Y
expect ref-set "Do you want to create a NEW set" "SETTINGS saved"
cp "$work/cwd/SETTINGS.DAT" "$work/settings.new"
kill -TERM "$pid"; gone
run ref-stock "$bin/STOCKER"
to_stocker_more_changes ref-stock
T send-keys -t ref-stock Enter
expect ref-stock "Enter Drug Name" "STOCKER saved"
cp "$work/C/VRD/DAT/DRUGS.DAT" "$work/drugs.new"
kill -TERM "$pid"; gone
check '! cmp -s "$work/settings.old" "$work/settings.new"' "the SETTINGS save changes the record"
check '! cmp -s "$work/drugs.old" "$work/drugs.new"' "the STOCKER save changes the record"

kills=0
whole=0
i=0
while [ $i -lt "$rounds" ]; do
  for sig in TERM HUP; do
    # In the middle of the dialogue: nothing was saved.
    cp "$work/settings.old" "$work/cwd/SETTINGS.DAT"
    run "mid-$sig-$i" "$bin/SETTINGS"
    expect "mid-$sig-$i" "VRD USER SELECTED PARAMETERS" "SETTINGS starts"
    T send-keys -t "mid-$sig-$i" Enter Enter 2
    kill -"$sig" "$pid"
    check gone "SETTINGS ends on SIG$sig in a dialogue"
    check 'cmp -s "$work/cwd/SETTINGS.DAT" "$work/settings.old"' "SIG$sig mid-dialogue leaves SETTINGS.DAT as it was"
    kills=$((kills + 1))

    # The save key and the signal together.
    cp "$work/settings.old" "$work/cwd/SETTINGS.DAT"
    run "set-$sig-$i" "$bin/SETTINGS"
    to_settings_confirmation "set-$sig-$i"
    T send-keys -t "set-$sig-$i" Y; kill -"$sig" "$pid"
    check gone "SETTINGS ends on SIG$sig at the save"
    # shellcheck disable=SC2034 # read in the conditions that check evaluates
    size=$(wc -c < "$work/cwd/SETTINGS.DAT")
    check '[ "$size" -eq 128 ]' "SETTINGS.DAT is 128 bytes after SIG$sig at the save"
    if one_of "$work/cwd/SETTINGS.DAT" "$work/settings.old" "$work/settings.new"; then whole=$((whole + 1)); pass "SETTINGS.DAT old or new"; else fail "SETTINGS.DAT is neither the old nor the new record"; fi
    kills=$((kills + 1))

    cp "$work/drugs.old" "$work/C/VRD/DAT/DRUGS.DAT"
    run "stk-$sig-$i" "$bin/STOCKER"
    to_stocker_more_changes "stk-$sig-$i"
    T send-keys -t "stk-$sig-$i" Enter; kill -"$sig" "$pid"
    check gone "STOCKER ends on SIG$sig at the save"
    if one_of "$work/C/VRD/DAT/DRUGS.DAT" "$work/drugs.old" "$work/drugs.new"; then whole=$((whole + 1)); pass "DRUGS.DAT old or new"; else fail "DRUGS.DAT is neither the old nor the new file"; fi
    kills=$((kills + 1))
    T kill-session -t "mid-$sig-$i" 2>/dev/null
    T kill-session -t "set-$sig-$i" 2>/dev/null
    T kill-session -t "stk-$sig-$i" 2>/dev/null
  done
  i=$((i + 1))
done
echo "signals sent: $kills; saves killed that left a whole old or new record: $whole"
finish
