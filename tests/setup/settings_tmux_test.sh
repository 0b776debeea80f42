#!/bin/sh
# SETTINGS in a real terminal on a new SETTINGS.DAT: the parameter screen in its colours, the
# title colour changed and its labels repainted at once, the save, and the hand-over to the
# LAUNCHER stand-in; then the bytes of the saved record.
#   settings_tmux_test.sh BIN_DIR
set -u
bin=$(cd "$1" && pwd)
. "$(dirname "$0")/../support/tmux_lib.sh"
tmux_setup settings

mkdir -p "$work/c/VRD"
for prog in LAUNCHER DATAINIT TAGDESK; do
  printf '#!/bin/sh\necho "%s" > "%s/started"\necho "%s STUB RAN"\n' "$prog" "$work" "$prog" > "$work/c/VRD/$prog"
  chmod +x "$work/c/VRD/$prog"
done

start set env VRD_DRIVE_C="$work/c" "$bin/SETTINGS"

esc=$(printf '\033')
coloured() { T capture-pane -p -e -t set; }
# wait_coloured TEXT: until the pane with its colour codes shows TEXT (about 10 s at most).
wait_coloured() {
  tries=0
  while [ $tries -lt 200 ]; do
    coloured | grep -qF -- "$1" && return 0
    sleep 0.05
    tries=$((tries + 1))
  done
  return 1
}
expect_coloured() { if wait_coloured "$1"; then pass "$2"; else fail "$2"; coloured | cat -v; fi; }

date_before=$(date +%m-%d-%Y)
expect set "VRD USER SELECTED PARAMETERS" "the title is shown"
expect set "PROGRAM TITLE FOREGROUND COLOR   11" "the title foreground of a new file is 11"
expect set "ERROR MESSAGE FOREGROUND COLOR   12" "the error foreground of a new file is 12"
expect set "  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15       1  2  3  4  5  6  7  8" "the colour numbers"
expect set "█████████████████████████████████████████████" "the foreground samples are full blocks"
# PC 11 is bright cyan (SGR 96), PC 14 bright yellow (SGR 93).
expect_coloured "${esc}[96mPROGRAM TITLE FOREGROUND COLOR" "the title labels are in the title colours"
expect_coloured "${esc}[93mDATA DIRECTORY NAME:" "the normal labels are in the normal colours"

# Title foreground 10 (bright green, SGR 92): the title and its labels change at once.
T send-keys -t set Enter Enter 1 0
expect set "PROGRAM TITLE FOREGROUND COLOR   10" "the new title foreground is shown"
expect_coloured "${esc}[92m VRD USER SELECTED PARAMETERS" "the title is repainted in the new colour"
expect_coloured "${esc}[92mPROGRAM TITLE FOREGROUND COLOR" "the title labels are repainted in the new colour"
expect_coloured "${esc}[92mPROGRAM TITLE BACKGROUND COLOR" "both title labels"
check '! coloured | grep -qF "${esc}[96mPROGRAM TITLE"' "no title label keeps the old colour"
expect_coloured "${esc}[93mDATA DIRECTORY NAME:" "the normal labels stay as they were"

T send-keys -t set Down
expect set "SATISFIED WITH THESE ANSWERS ?" "Down goes to the confirmation"
T send-keys -t set Y
expect set "Do you want to create a NEW set of VRD data files now ?" "Y saves and asks about new data files"

# The record as saved: the new-file values with title foreground 10.
date_after=$(date +%m-%d-%Y)
record() {
  printf 'C:\\VRD\\DAT\\         C:\\VRD\\             '
  printf '\012\000\000\000\016\000\000\000\016\000\000\000\014\000\000\000'
  printf '\000\000\000\000%s\000\000\000\000' "$1"
  printf '\000\000\000\000\000\000\000\000\000\000'
  printf '                         \001\000\000\000\000\000\000\000NN  '
  printf '\000\000\000\000\000\000\001'
}
record "$date_before" > "$work/expected1"
record "$date_after" > "$work/expected2"
check 'cmp -s "$work/SETTINGS.DAT" "$work/expected1" || cmp -s "$work/SETTINGS.DAT" "$work/expected2"' \
  "SETTINGS.DAT holds the record, every byte, before the hand-over"

T send-keys -t set Enter
expect set "LAUNCHER STUB RAN" "N hands over to LAUNCHER"
expect set "EXIT=0" "the hand-over replaced the program"
check '[ "$(cat "$work/started" 2>/dev/null)" = "LAUNCHER" ]' "LAUNCHER was started from the program directory"
check 'cmp -s "$work/SETTINGS.DAT" "$work/expected1" || cmp -s "$work/SETTINGS.DAT" "$work/expected2"' \
  "SETTINGS.DAT is unchanged by the hand-over"
finish
