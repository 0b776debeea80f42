#!/bin/sh
# STOCKER in a real terminal on a data directory without DRUGS.DAT: the DATAINIT offer, "y"
# starting DATAINIT, and "N" ending with "I can't continue" and no hand-over. Esc typed into
# the question is acted on at once (it ends the field like Enter; nothing else is sent).
#   startup_tmux_test.sh BIN_DIR
set -u
bin=$(cd "$1" && pwd)
. "$(dirname "$0")/../support/tmux_lib.sh"
tmux_setup startup

mkdir -p "$work/c/VRD/DAT"
for prog in DATAINIT LAUNCHER; do
  printf '#!/bin/sh\necho "%s STARTED" > "%s/started"\necho "%s STUB RAN"\n' "$prog" "$work" "$prog" > "$work/c/VRD/$prog"
  chmod +x "$work/c/VRD/$prog"
done
"$bin/make_settings" "$work/SETTINGS.DAT"

start yes env VRD_DRIVE_C="$work/c" "$bin/STOCKER"
expect yes "Shall I run the DATAINIT program" "the DATAINIT offer is shown"
expect yes "I can't find a valid DRUGS.DAT file" "the missing drug file is named"
T send-keys -t yes y
expect yes "DATAINIT STUB RAN" "y hands over to DATAINIT"
expect yes "EXIT=0;" "the hand-over replaced the program"
check '[ "$(cat "$work/started")" = "DATAINIT STARTED" ]' "DATAINIT was started from the program directory"
check '[ -f "$work/c/VRD/DAT/DRUGS.DAT" ] && [ ! -s "$work/c/VRD/DAT/DRUGS.DAT" ]' "the absent drug file was created empty"
rm -f "$work/started"

start no env VRD_DRIVE_C="$work/c" "$bin/STOCKER"
expect no "Shall I run the DATAINIT program" "the offer again"
T send-keys -t no Escape
expect no "I can't continue - Press any Key" "Esc ends the answer at once, keeping N"
T send-keys -t no x
expect no "EXIT=1;" "the program ends back to the system"
check '[ ! -f "$work/started" ]' "no program was handed over to"
finish
