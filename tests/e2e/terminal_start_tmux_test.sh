#!/bin/sh
# The programs started on terminals a user meets: 80x24 (most emulators' first size) waited
# out with the notice, then the program once the window is 80x25; no terminal and a dumb one
# refused with one line and nothing else written (no file created either), and one whose
# description switches screens but cannot move the cursor the same; with ESCDELAY=300 an
# arrow split over a slow link moves the cursor; Home as CSI 1~ under xterm-256color; Home and
# End under vt220 and rxvt-unicode, whose descriptions name CSI 1~ and CSI 4~ Find and Select.
#   terminal_start_tmux_test.sh BIN_DIR
set -u
bin=$(cd "$1" && pwd)
. "$(dirname "$0")/../support/tmux_lib.sh"
tmux_setup terminal-start

mkdir -p "$work/c/VRD"
cursor() { T display -p -t "$1" '#{cursor_x},#{cursor_y}'; }
# wait_cursor SESSION X,Y: until the cursor is there (about 5 s at most).
wait_cursor() {
  tries=0
  while [ $tries -lt 100 ]; do
    [ "$(cursor "$1")" = "$2" ] && return 0
    sleep 0.05
    tries=$((tries + 1))
  done
  return 1
}
expect_cursor() { if wait_cursor "$1" "$2"; then pass "$3"; else fail "$3 (cursor at $(cursor "$1"), not $2)"; fi; }

# ---- Without a usable terminal: refused before anything is written or created. ----
for program in SETTINGS STOCKER RXCOPY DISPLOG LAUNCHER DATAINIT TAGDESK; do
  mkdir "$work/none-$program"
  (cd "$work/none-$program" && VRD_DRIVE_C="$work/c" "$bin/$program" </dev/null >out 2>err; echo $? >status)
  # shellcheck disable=SC2034 # read in the conditions that check evaluates
  d="$work/none-$program"
  check '[ "$(cat "$d/status")" = 1 ] && [ ! -s "$d/out" ] && [ "$(wc -l <"$d/err")" = 1 ]' \
        "$program with no terminal: status 1, one line on standard error, nothing on standard output"
  check '[ "$(ls "$d")" = "$(printf "err\nout\nstatus")" ]' "$program with no terminal: no file created"
done
TERM=dumb script -qec "'$bin/SETTINGS' 2>'$work/err.dumb'; echo EXIT=\$?" /dev/null </dev/null >"$work/out.dumb"
check '[ "$(tr -d "\r" <"$work/out.dumb")" = "EXIT=1" ]' "SETTINGS on TERM=dumb: status 1 and nothing written to the terminal"
check 'grep -q "TERM=dumb): it cannot move its cursor" "$work/err.dumb"' "... the reason on standard error"
# A description that switches screens as it starts but cannot move the cursor: what curses
# has waiting to send when the terminal is refused never reaches it, and the line discipline
# (canonical input, echo) is as it was before.
printf 'nocup|switches screens without cursor addressing,\n\tcols#80, lines#25, cr=\\r, cud1=\\n,\n\tsmcup=\\E[?1049h, rmcup=\\E[?1049l, sgr0=\\E[m,\n' >"$work/nocup.src"
tic -o "$work/terminfo" "$work/nocup.src"
TERMINFO="$work/terminfo" TERM=nocup script -qec "'$bin/SETTINGS' 2>'$work/err.nocup'; echo EXIT=\$?; stty -a" \
  /dev/null </dev/null >"$work/out.nocup"
check '[ "$(head -n 1 "$work/out.nocup" | tr -d "\r")" = "EXIT=1" ]' \
      "SETTINGS on a terminal that switches screens but cannot move its cursor: nothing of curses' start written"
check 'grep -q "TERM=nocup): it cannot move its cursor" "$work/err.nocup"' "... the reason on standard error"
check 'grep -q " icanon " "$work/out.nocup" && grep -q " echo " "$work/out.nocup"' "... and the terminal's modes as they were"

# ---- 80x24 at start: the notice, then the program at 80x25. ----
"$bin/make_settings" "$work/SETTINGS.DAT"
# Under xterm-256color, whose own Home and End are SS3 H and SS3 F: CSI 1~ and CSI 4~ below are
# then the other emulators' forms, which the program must know besides its terminal's own.
start -s 80x24 small env TERM=xterm-256color VRD_DRIVE_C="$work/c" "$bin/SETTINGS"
expect small "Please make this terminal at least 80 columns by 25 rows (it is 80 x 24 now)." "an 80x24 start shows the notice"
check '! screen small | grep -q "VRD USER SELECTED PARAMETERS"' "... and not the program's screen"
T resize-window -t small -x 80 -y 25
expect small "VRD USER SELECTED PARAMETERS" "the program's screen once the window is 80x25"
expect small "DATA DIRECTORY NAME:      C:\\VRD\\DAT\\" "... whole"

# ---- Keys on the first field (the data directory, from column 27). ----
expect_cursor small "26,2" "the cursor on the first field's start"
T send-keys -t small Right Right
expect_cursor small "28,2" "Right moves along the field"
T send-keys -t small -H 1b 5b 31 7e  # Home as CSI 1~, which xterm-256color names otherwise
expect_cursor small "26,2" "Home as CSI 1~ moves to the field's start"
T send-keys -t small -H 1b 5b 34 7e  # End as CSI 4~: the field's last column
expect_cursor small "45,2" "End as CSI 4~ moves to the field's end"
T send-keys -t small -H 1b 5b 48     # Home as CSI H
expect_cursor small "26,2" "Home as CSI H"

# Under vt220 and rxvt-unicode the keys tmux sends for Home and End (CSI 1~ and CSI 4~) are
# what those descriptions call Find and Select.
for term in vt220 rxvt-unicode; do
  start "$term" env TERM=$term VRD_DRIVE_C="$work/c" "$bin/SETTINGS"
  expect "$term" "VRD USER SELECTED PARAMETERS" "SETTINGS under TERM=$term"
  expect_cursor "$term" "26,2" "... on the first field"
  T send-keys -t "$term" End
  expect_cursor "$term" "45,2" "End (Select under $term) moves to the field's end"
  T send-keys -t "$term" Home
  expect_cursor "$term" "26,2" "Home (Find under $term) moves to the field's start"
  T send-keys -t "$term" -H 1b 5b 34 7e
  expect_cursor "$term" "45,2" "... and End sent as its bytes"
done

start slow env ESCDELAY=300 VRD_DRIVE_C="$work/c" "$bin/SETTINGS"
expect slow "VRD USER SELECTED PARAMETERS" "SETTINGS with ESCDELAY=300"
expect_cursor slow "26,2" "... on the first field"
T send-keys -t slow -H 1b; sleep 0.04; T send-keys -t slow -H 4f; sleep 0.04; T send-keys -t slow -H 43
expect_cursor slow "27,2" "an arrow whose bytes come 40 ms apart moves the cursor"
check '! screen slow | grep -q "EXIT="' "... and does not leave the program"

finish
