#!/bin/sh
# The terminal host as a user meets it: the probe program runs in a private tmux server
# (its own socket, an 80x25 window, TERM and locale pinned) and is driven with send-keys.
# Checks: glyphs of the control bytes, colours, key names, Esc without a following key, a
# resize below 80x25 and back, a hand-over (missing and present), a terminal that is too small,
# SIGTERM while waiting, and the terminal restored after each end.
#   host_probe_test.sh PROBE [--measure]   (--measure also prints the processor time used while
#                                           waiting 10 s for a key, and how soon Esc shows)
# Needs no standard input. Exits 77 (skipped) when tmux is not installed.
set -u
probe=$1
case $probe in /*) ;; *) probe=$(pwd)/$probe ;; esac
measure=${2:-}
. "$(dirname "$0")/../support/tmux_lib.sh"
tmux_setup probe

# The probe runs under a small script that reports how it ended and the terminal modes left
# behind, then waits so the pane stays up for capture-pane.
cat > "$work/run" <<RUN
#!/bin/sh
export TERM=\${PROBE_TERM:-tmux-256color} LANG=\${PROBE_LANG:-C.UTF-8} LC_ALL=\${PROBE_LANG:-C.UTF-8}
"$probe"
echo "EXIT=\$?"
echo "MODES: \$(stty -a | tr ' ;' '\n\n' | grep -xE -- '-?(echo|icanon|icrnl|opost)' | tr '\n' ' ')"
exec sleep 600
RUN
chmod +x "$work/run"

# The probe needs other window sizes and its own environment: its own start, in place of the
# shared one.
start() {  # SESSION COLUMNS ROWS [VAR=VALUE...]
  session=$1 columns=$2 rows=$3
  shift 3
  T new-session -d -s "$session" -x "$columns" -y "$rows" -c "$work" env "$@" "$work/run" </dev/null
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
start main 80 25 VRD_DRIVE_C="$work/c" 'PROBE_EXEC=C:\NOPROG'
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

# Smaller than 80x25: a notice, keys held back; large again: the screen comes back whole.
T resize-window -t main -x 70 -y 20
expect main "at least 80 columns by 25 rows" "a notice when the terminal is made too small"
T send-keys -t main z
sleep 0.2
T resize-window -t main -x 80 -y 25
expect main "$want" "the screen is drawn again at 80x25"
press k "'k'"   # the z typed while too small was not taken

n=$((n + 1))
T send-keys -t main x
expect main 'C:\NOPROG' "a missing hand-over target is reported by its DOS path"
expect main "$work/c/NOPROG" "... and its host path"

T send-keys -t main q
expect main "EXIT=0" "'q' ends the probe with status 0"
if screen main | grep -q "keys:"; then fail "the probe's screen is still shown after it ended"; else pass "the terminal's own screen is back"; fi
restored main

# ---- 2. Hand-overs that work and that fail. ----
start exec 80 25 VRD_DRIVE_C="$work/c" 'PROBE_EXEC=C:\TARGET'
expect exec "keys:" "probe started"
T send-keys -t exec x
expect exec "HANDED OVER in $work" "hand-over runs the program (found without regard to case) in the same directory"
expect exec "EXIT=0" "the handed-over program's end is the process's end"
restored exec

# A program that passes the checks but cannot be started: the terminal comes back whole.
printf '#!/no/such/interpreter\n' > "$work/c/BROKEN"
chmod +x "$work/c/BROKEN"
start broken 80 25 VRD_DRIVE_C="$work/c" 'PROBE_EXEC=C:\BROKEN'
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
start eight 80 25 PROBE_TERM=xterm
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
start plain 80 25 PROBE_TERM=vt100 PROBE_LANG=C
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

# ---- 5. A terminal smaller than 80x25. ----
start small 60 20
expect small "This program needs a terminal of at least 80 columns and 25 rows; this one has 60 x 20." "too small a terminal is told so"
expect small "EXIT=1" "... and the probe ends with status 1"
restored small

# ---- 6. SIGTERM while waiting for a key. ----
start term 80 25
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

if [ $failures -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"
