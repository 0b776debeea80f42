#!/bin/sh
# DATAINIT killed with SIGKILL 0 to 40 ms after the "Y" that replaces a whole data set, once for
# each millisecond: afterwards vrd-check (which finishes a set that was made) finds the set
# clean, and the folder holds the old set or the new set whole, never a mix.
#   datainit_kill_tmux_test.sh BIN-DIR
# Needs no standard input. Exits 77 (skipped) when tmux is not installed.
set -u
. "$(dirname "$0")/../support/tmux_lib.sh"
bin=$(absolute "$1")
tmux_setup datainit-kill
start keep sleep 600
mkdir -p "$work/C/VRD/DAT" "$work/cwd"
ln -s "$bin/DATAINIT" "$work/C/VRD/DATAINIT"
launcher_stand_in "$work/C/VRD/LAUNCHER"
"$bin/make_settings" "$work/cwd/SETTINGS.DAT" >/dev/null
"$bin/make_dataset" "$work/old" 2000 >/dev/null
names=$(cd "$work/old" && ls)
fresh() { rm -rf "$work/C/VRD/DAT"; cp -r "$work/old" "$work/C/VRD/DAT"; }
# the new set, from a run to its end
fresh
start -c "$work/cwd" -e d env VRD_DRIVE_C="$work/C" "$work/C/VRD/DATAINIT"
expect d "Erase them and create" "DATAINIT asks before it erases"
T send-keys -t d y
expect d "A new, empty set of data files was created - Press any Key" "a run to its end makes the new set"
T send-keys -t d Space
expect d "LAUNCHER STARTED" "back at the launcher"
T kill-session -t d
cp -r "$work/C/VRD/DAT" "$work/new"
old=0 new=0 mixed=0 leftovers=0 unclean=0 lists=0
for ms in $(seq 0 40); do
  fresh
  start -c "$work/cwd" -e d env VRD_DRIVE_C="$work/C" "$work/C/VRD/DATAINIT"
  wait_for d "Erase them and create" || { fail "$ms ms: no question"; continue; }
  pid=$(pane_pid d)
  T send-keys -t d y
  sleep "$(printf '0.%03d' "$ms")"
  kill -9 "$pid" 2>/dev/null
  # Its locks go with the process: wait until it is gone (about 2 s at most).
  tries=0
  while kill -0 "$pid" 2>/dev/null && [ "$tries" -lt 200 ]; do sleep 0.01; tries=$((tries + 1)); done
  T kill-session -t d 2>/dev/null
  [ -e "$work/C/VRD/DAT/REPLACE.LST" ] && lists=$((lists + 1))
  for leftover in "$work"/C/VRD/DAT/*.new; do
    [ -e "$leftover" ] && leftovers=$((leftovers + 1))
    break
  done
  # Whole: no problem, or only the leftovers of a replacement that never committed (NAME.new
  # beside the whole old set, which the next replacement removes).
  "$bin/vrd-check" --data "$work/C/VRD/DAT" >"$work/said" 2>&1 ||
    grep -q '^Summary: .* problems\{0,1\}: replacement-leftover [0-9,]*$' "$work/said" ||
    { unclean=$((unclean + 1)); fail "$ms ms: vrd-check afterwards: $(head -c 300 "$work/said")"; }
  is_old=yes is_new=yes
  for n in $names; do
    cmp -s "$work/C/VRD/DAT/$n" "$work/old/$n" || is_old=no
    cmp -s "$work/C/VRD/DAT/$n" "$work/new/$n" || is_new=no
  done
  if [ $is_old = yes ]; then old=$((old + 1)); elif [ $is_new = yes ]; then new=$((new + 1))
  else mixed=$((mixed + 1)); fail "$ms ms: a mix of the old set and the new"; fi
done
echo "41 runs: the old set whole $old, the new set whole $new, mixed $mixed; killed with the list in place $lists, with NAME.new files $leftovers; vrd-check not clean $unclean"
finish
