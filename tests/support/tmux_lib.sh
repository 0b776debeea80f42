# shellcheck shell=sh
# Helpers for tests that run the built programs in a real terminal: a private tmux server
# (its own socket, status line off, no escape delay), 80x25 windows, TERM and locale pinned.
# Every test starts its programs through `start`, so that all of them meet the same terminal.
# Source it, then call tmux_setup NAME [TMUX-CONF-LINE...]. Needs no standard input.
#   T ARGS...              tmux on the private server
#   start [-c DIR] [-s COLUMNSxROWS] [-e] SESSION CMD...
#                          a detached session (80x25 unless -s) running CMD in DIR ($work unless
#                          -c) under $pinned_term; the pane shows "EXIT=status;" when CMD ends
#                          and stays up for capture-pane. With -e the pane is CMD itself (for
#                          signals: pane_pid is its process id) and closes when CMD ends.
#                          A check about another terminal type sets TERM in CMD (env TERM=...).
#   pane_pid SESSION       the process id of the pane's program
#   screen SESSION         the pane's text, each row without its trailing blanks
#   wait_for SESSION TEXT  until the pane shows TEXT (about 10 s at most)
#   expect SESSION TEXT WHAT, check COND WHAT: record a pass or a failure
#   finish                 exit status of the whole test
#   absolute PATH          PATH from the root (ctest may hand over paths from its own folder)
#   launcher_stand_in FILE a LAUNCHER at FILE that shows "LAUNCHER STARTED" and stays up
#   displog_one_drug SESSION NAME [LABEL]
#                          DISPLOG from its name prompt through the Enter that takes the
#                          default ending date: NAME typed, the first drug of the list taken
#                          alone; each step checked, its description after LABEL
command -v tmux >/dev/null 2>&1 || { echo "tmux is not installed; skipped"; exit 77; }

export LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=UTC
# The one terminal type of every run, and of the tmux server's own windows.
pinned_term=tmux-256color

tmux_setup() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/vrd-$1-XXXXXX")
  sock="vrd-$1-$$"
  cat > "$work/tmux.conf" <<CONF
set -g status off
set -g default-terminal $pinned_term
set -sg escape-time 0
CONF
  # What start runs in the pane: DIR, then "exec" or "wait", then the command.
  cat > "$work/.start" <<START
cd "\$1" || exit 1
export TERM=$pinned_term LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=UTC
[ "\$2" = exec ] && { shift 2; exec "\$@"; }
shift 2
"\$@"
echo "EXIT=\$?;"
exec sleep 600
START
  shift
  for line in "$@"; do echo "$line" >> "$work/tmux.conf"; done
  trap 'T kill-server >/dev/null 2>&1; rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$sock"; rm -rf "$work"' EXIT
  trap 'exit 2' INT TERM HUP
  failures=0
}

T() { tmux -u -L "$sock" -f "$work/tmux.conf" "$@"; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }
# Rows without trailing blanks: under a terminal type without back-colour erase (as the pinned
# one) the programs write the blanks that clear a coloured row, and the pane keeps them.
screen() { T capture-pane -p -J -t "$1" | sed 's/ *$//'; }

wait_for() {
  tries=0
  while [ $tries -lt 200 ]; do
    screen "$1" | grep -qF -- "$2" && return 0
    sleep 0.05
    tries=$((tries + 1))
  done
  return 1
}

expect() { if wait_for "$1" "$2"; then pass "$3"; else fail "$3 (no '$2' on the screen)"; screen "$1"; fi; }
check() { if eval "$1"; then pass "$2"; else fail "$2"; fi; }

start() {
  start_dir=$work start_size=80x25 start_mode=wait
  while :; do
    case $1 in
      -c) start_dir=$2; shift 2 ;;
      -s) start_size=$2; shift 2 ;;
      -e) start_mode="exec"; shift ;;
      *) break ;;
    esac
  done
  session=$1
  shift
  T new-session -d -s "$session" -x "${start_size%x*}" -y "${start_size#*x}" \
    sh "$work/.start" "$start_dir" "$start_mode" "$@" </dev/null
}
pane_pid() { T display -p -t "$1" '#{pane_pid}'; }

absolute() { case $1 in /*) echo "$1" ;; *) echo "$(pwd)/$1" ;; esac; }
launcher_stand_in() {
  printf '#!/bin/sh\necho "LAUNCHER STARTED"\nexec sleep 600\n' > "$1" && chmod +x "$1"
}

displog_one_drug() {
  expect "$1" "Enter Drug Name" "${3-}name prompt"
  T send-keys -t "$1" "$2" Enter
  expect "$1" "Select Drug wanted" "${3-}pick list"
  T send-keys -t "$1" 1 Enter
  expect "$1" "Correct Drug ?" "${3-}drug shown"
  T send-keys -t "$1" Enter
  expect "$1" "Include another DRUG in this log ?" "${3-}another drug asked"
  T send-keys -t "$1" Enter
  expect "$1" "ENTER BEGINNING DATE OF LOG" "${3-}beginning date"
  T send-keys -t "$1" Enter
  expect "$1" "ENDING DATE" "${3-}ending date"
  T send-keys -t "$1" Enter
}

finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
  fi
  echo "all checks passed"
  exit 0
}
