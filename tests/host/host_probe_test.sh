#!/bin/sh
# The terminal host as a user meets it: the probe program runs in a private tmux server
# (its own socket, an 80x25 window, TERM and locale pinned) and is driven with send-keys.
# Checks: glyphs of the control bytes, colours, key names, Esc without a following key, a
# resize below 80x25 and back, a hand-over (missing and present), a start smaller than 80x25,
# terminals that cannot be used, ESCDELAY, the Home/End/Insert/Delete variants, SIGTERM and
# SIGQUIT while waiting, and the terminal restored after each end.
#   host_probe_test.sh PROBE [--measure]   (--measure also prints the processor time used while
#                                           waiting 10 s for a key, and how soon Esc shows)
# Needs no standard input. Exits 77 (skipped) when tmux is not installed.
set -u
probe=$1
case $probe in /*) ;; *) probe=$(pwd)/$probe ;; esac
measure=${2:-}
. "$(dirname "$0")/../support/tmux_lib.sh"
tmux_setup probe

# The probe runs under a small script that reports the terminal modes it left behind; the
# shared start then shows how it ended and keeps the pane up for capture-pane.
cat > "$work/run" <<RUN
#!/bin/sh
"$probe"
status=\$?
echo "MODES: \$(stty -a | tr ' ;' '\n\n' | grep -xE -- '-?(echo|icanon|icrnl|opost)' | tr '\n' ' ')"
exit \$status
RUN
chmod +x "$work/run"

run_probe() {  # SESSION COLUMNSxROWS [VAR=VALUE...]
  session=$1 size=$2
  shift 2
  start -s "$size" "$session" env "$@" "$work/run"
}
restored() {  # SESSION: the shell's terminal modes are back (echo, line editing)
  if wait_for "$1" "MODES:" && screen "$1" | grep "MODES:" | grep -qE -- '(^| )icanon( |$)' &&
     screen "$1" | grep "MODES:" | grep -qE -- '(^| )echo( |$)'; then
    pass "$1: terminal modes restored"
  else
    fail "$1: terminal modes not restored"; screen "$1"
  fi
}

mkdir -p "$work/c"
printf '#!/bin/sh\necho "HANDED OVER in $(pwd)"\n' > "$work/c/target"
chmod +x "$work/c/target"

# ---- 1. Glyphs, colours, keys, resize, missing hand-over, 'q'. ----
run_probe main 80x25 VRD_DRIVE_C="$work/c" 'PROBE_EXEC=C:\NOPROG'
expect main "keys:" "probe started"
glyphs=$(screen main | sed -n 3p | sed 's/ *$//')
want='☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼⌂█'
if [ "$glyphs" = "$want" ]; then pass "control bytes, 127 and 219 shown as their glyphs"; else fail "glyph row is '$glyphs'"; fi
if screen main | LC_ALL=C grep -q '[[:cntrl:]]'; then fail "control bytes on the screen"; else pass "no control bytes on the screen"; fi
title=$(T capture-pane -p -e -t main | sed -n 1p)
case $title in
  *'[93m'*'[44m'*'HOST PROBE'*) pass "PC 14 on 1 is bright yellow on blue" ;;
  *) fail "title colours: $(printf '%s' "$title" | cat -v)" ;;
esac
case $title in
  *'[91m'*'bright red'*'[30m'*'[47m'*'black on white'*) pass "PC 12 and 0 on 7" ;;
  *) fail "colours: $(printf '%s' "$title" | cat -v)" ;;
esac

n=0
press() {  # TMUX-KEY SHOWN-NAME
  n=$((n + 1))
  T send-keys -t main "$1"
  expect main "key $n $2" "key $1 read as $2"
}
press Up Up
press Down Down
press Left Left
press Right Right
press Home Home
press End End
press IC Ins
press DC Del
press BSpace Bs
press Enter Enter
press Escape Esc          # shown with no key after it: no long escape delay
press C-a CtrlA
press a "'a'"
press Z "'Z'"
press F1 F1
press C-h Bs
press C-j Enter
# Typed text is code page 437: é is byte 130; € is not in the code page and is not a key.
T send-keys -t main -l '€'
press é "#130"
# A sequence the terminal description does not know, and Alt+letter, are one ignored key
# each, never Esc followed by letters.
press 'M-x' "ext#0"
n=$((n + 1))
T send-keys -t main -H 1b 5b 39 39 3b 35 7e
expect main "key $n ext#0" "an unknown escape sequence is one ignored key"
press m "'m'"
T send-keys -t main b
n=$((n + 1))
expect main "key $n 'b'" "the probe rings the bell"
if [ "$(T display -p -t main '#{window_bell_flag}')" = 1 ]; then pass "the bell reached the terminal"; else fail "no bell"; fi

# Smaller than 80x25: a notice with both sizes, keys refused with the bell; large again: the
# screen comes back whole.
T resize-window -t main -x 70 -y 20
expect main "Please make this terminal at least 80 x 25 (it is 70 x 20)." "a notice when the terminal is made too small"
T new-window -d -t main  # looking at another window and back clears the bell flag of the "b" above
T select-window -t main:1; T select-window -t main:0
check '[ "$(T display -p -t main:0 "#{window_bell_flag}")" = 0 ]' "(the bell flag is clear before the key)"
T send-keys -t main z
sleep 0.3
if [ "$(T display -p -t main:0 '#{window_bell_flag}')" = 1 ]; then pass "a key typed under the notice rings the bell"; else fail "no bell for a key under the notice"; fi
T resize-window -t main -x 80 -y 25
expect main "$want" "the screen is drawn again at 80x25"
press k "'k'"   # the z typed while too small was refused, not kept

n=$((n + 1))
T send-keys -t main x
expect main 'C:\NOPROG' "a missing hand-over target is reported by its DOS path"
expect main "$work/c/NOPROG" "... and its host path"

T send-keys -t main q
expect main "EXIT=0" "'q' ends the probe with status 0"
if screen main | grep -q "keys:"; then fail "the probe's screen is still shown after it ended"; else pass "the terminal's own screen is back"; fi
restored main

# ---- 2. Hand-overs that work and that fail. ----
run_probe exec 80x25 VRD_DRIVE_C="$work/c" 'PROBE_EXEC=C:\TARGET'
expect exec "keys:" "probe started"
T send-keys -t exec x
expect exec "HANDED OVER in $work" "hand-over runs the program (found without regard to case) in the same directory"
expect exec "EXIT=0" "the handed-over program's end is the process's end"
restored exec

# A program that passes the checks but cannot be started: the terminal comes back whole.
printf '#!/no/such/interpreter\n' > "$work/c/BROKEN"
chmod +x "$work/c/BROKEN"
run_probe broken 80x25 VRD_DRIVE_C="$work/c" 'PROBE_EXEC=C:\BROKEN'
expect broken "keys:" "probe started"
T send-keys -t broken x
expect broken "cannot start C:\BROKEN ($work/c/BROKEN)" "a failed exec is reported"
expect broken "$want" "... and the screen is drawn again"
T send-keys -t broken Up
expect broken "key 2 Up" "... and keys are read again"
T send-keys -t broken q
expect broken "EXIT=0" "... until 'q'"
restored broken

# ---- 3. Eight colours: bright ones as bold; grey on black stays visible. ----
run_probe eight 80x25 TERM=xterm  # the case is about this terminal type: it has eight colours
expect eight "keys:" "probe started on an eight-colour xterm"
title=$(T capture-pane -p -e -t eight | sed -n 1p)
case $title in
  *'[1m'*'[33m'*'[44m'*'HOST PROBE'*) pass "eight colours: PC 14 on 1 is bold yellow on blue" ;;
  *) fail "eight colours: title is $(printf '%s' "$title" | cat -v)" ;;
esac
if screen eight | sed -n 1p | grep -q " grey"; then pass "eight colours: grey on black is shown"; else fail "grey on black is not shown"; fi
if screen eight | sed -n 1p | grep -q "hidden"; then fail "black on black text is visible"; else pass "black on black shows nothing"; fi
T send-keys -t eight q
expect eight "EXIT=0" "eight colours: 'q' ends the probe"

# ---- 4. No colours and no UTF-8: ASCII stand-ins, keys as before. ----
run_probe plain 80x25 TERM=vt100 LANG=C LC_ALL=C  # the case is about this terminal type and locale
expect plain "keys:" "probe started on a vt100 in the C locale"
glyphs=$(screen plain | sed -n 3p | sed 's/ *$//')
if [ "$glyphs" = 'oov****#o#mfdd*><|!PS_|^v><L-^v^#' ]; then pass "ASCII stand-ins for the glyphs"; else fail "ASCII glyph row is '$glyphs'"; fi
if T capture-pane -p -e -t plain | grep -q '\[4[0-7]m'; then fail "colours sent to a terminal without them"; else pass "no colours on a vt100"; fi
T send-keys -t plain Up
expect plain "key 1 Up" "vt100: Up"
T send-keys -t plain Escape
expect plain "key 2 Esc" "vt100: Esc"
T send-keys -t plain q
expect plain "EXIT=0" "vt100: 'q' ends the probe"
restored plain

# ---- 5. Started smaller than 80x25: waited out; the notice fits any width. ----
run_probe small 80x24
expect small "Please make this terminal at least 80 columns by 25 rows (it is 80 x 24 now)." "an 80x24 start shows the notice"
T send-keys -t small a
T resize-window -t small -x 80 -y 25
expect small "keys:" "... and the probe once the window is 80x25"
T send-keys -t small Up
expect small "key 1 Up" "... the key typed under the notice was refused, the next one taken"
T resize-window -t small -x 60 -y 20
expect small "Please make this terminal at least 80 x 25 (it is 60 x 20)." "60 columns: a shorter notice with both sizes"
T resize-window -t small -x 20 -y 5
expect small "need 80x25, is 20x5" "20 columns: both sizes still shown"
T send-keys -t small q   # refused: the probe goes on
T resize-window -t small -x 80 -y 25
expect small "key 1 Up" "... and comes back whole"
T send-keys -t small q
expect small "EXIT=0" "... and ends on 'q'"
restored small

# ---- 5a. Terminals that cannot be used: one line on standard error, status 1, nothing else. ----
# A printing terminal: it has cursor addressing to its name, but prints on paper (hard copy).
printf 'paper|a printing terminal,\n\thc, cols#80, bel=^G, cr=\\r, cup=\\E[%%i%%p1%%d;%%p2%%dH,\n' >"$work/paper.ti"
tic -o "$work/terminfo" "$work/paper.ti" || fail "tic could not compile the printing terminal"
export TERMINFO_DIRS="$work/terminfo:"
for kind in dumb paper; do  # no cursor addressing; a hard-copy printing terminal
  env TERM=$kind script -qec "'$probe' 2>'$work/err.$kind'; echo \"EXIT=\$?\"" /dev/null </dev/null >"$work/out.$kind"
  check 'grep -q "EXIT=1" "$work/out.$kind"' "TERM=$kind: status 1"
  check '[ "$(wc -l <"$work/err.$kind")" = 1 ] && grep -q "TERM=$kind): it cannot move its cursor" "$work/err.$kind"' "TERM=$kind: one line on standard error"
  check '[ "$(tr -d "\r" <"$work/out.$kind")" = "EXIT=1" ]' "TERM=$kind: nothing written to the terminal"
done
"$probe" </dev/null >"$work/out.none" 2>"$work/err.none"
# shellcheck disable=SC2034 # read in the conditions that check evaluates
status=$?
check '[ "$status" = 1 ]' "no terminal: status 1"
check '[ ! -s "$work/out.none" ]' "no terminal: nothing written to standard output"
check '[ "$(cat "$work/err.none")" = "This program needs a terminal: its standard input and output must both be one." ]' "no terminal: one line on standard error"

# ---- 5b. Keys over a slow link and from other emulators. ----
# ESCDELAY=300: an arrow (SS3 A under this description) whose bytes come 40 ms apart is still
# the arrow, not Esc.
run_probe slow 80x25 ESCDELAY=300
expect slow "keys:" "probe started with ESCDELAY=300"
T send-keys -t slow -H 1b; sleep 0.04; T send-keys -t slow -H 4f; sleep 0.04; T send-keys -t slow -H 41
expect slow "key 1 Up" "an arrow split by 40 ms is read as Up"
T send-keys -t slow q
expect slow "EXIT=0" "... and the probe was not left"
# Home, End, Insert and Delete as other emulators send them, under a description with other ones.
run_probe variants 80x25 TERM=xterm-256color  # the case is about this terminal type's keys
expect variants "keys:" "probe started under xterm-256color"
n=0
for pair in "5b 31 7e:Home" "5b 34 7e:End" "5b 37 7e:Home" "5b 38 7e:End" "5b 48:Home" "5b 46:End" \
            "4f 48:Home" "4f 46:End" "5b 32 7e:Ins" "5b 33 7e:Del"; do
  n=$((n + 1))
  # shellcheck disable=SC2086 # the bytes are separate arguments
  T send-keys -t variants -H 1b ${pair%%:*}
  expect variants "key $n ${pair#*:}" "ESC ${pair%%:*} is ${pair#*:}"
done
T send-keys -t variants q
expect variants "EXIT=0" "variants: 'q' ends the probe"

# ---- 6. SIGTERM while waiting for a key. ----
run_probe term 80x25
expect term "keys:" "probe started"
pid=$(screen term | sed -n 's/^pid=\([0-9]*\).*/\1/p')
if [ -n "$pid" ]; then
  if [ "$measure" = "--measure" ] && [ -r "/proc/$pid/stat" ]; then
    ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
    before=$(ticks); sleep 10; after=$(ticks)
    echo "measure: processor time while waiting 10 s for a key: $((after - before)) ticks of 1/$(getconf CLK_TCK) s"
    t0=$(date +%s%N)
    T send-keys -t term Escape
    while ! screen term | grep -qF "key 1 Esc"; do sleep 0.005; done
    t1=$(date +%s%N)
    echo "measure: Esc shown $(( (t1 - t0) / 1000000 )) ms after it was sent (capture polling included)"
  fi
  kill -TERM "$pid"
  expect term "EXIT=143" "SIGTERM ends the probe (128+15)"
  restored term
else
  fail "no pid shown"
fi

# ---- 7. SIGQUIT as SIGTERM: the terminal restored, the normal screen back. ----
run_probe quit 80x25
expect quit "keys:" "probe started"
pid=$(screen quit | sed -n 's/^pid=\([0-9]*\).*/\1/p')
kill -QUIT "$pid"
expect quit "EXIT=131" "SIGQUIT ends the probe (128+3)"
check '[ "$(T display -p -t quit "#{alternate_on}")" = 0 ]' "SIGQUIT: the alternate screen is left"
restored quit

if [ $failures -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"
