# Helpers for tests that run the built programs in a real terminal: a private tmux server
# (its own socket, status line off, no escape delay), 80x25 windows, TERM and locale pinned.
# Source it, then call tmux_setup NAME [TMUX-CONF-LINE...]. Needs no standard input.
#   T ARGS...              tmux on the private server
#   start SESSION CMD...   a detached 80x25 session running CMD in $work; the pane shows
#                          "EXIT=status;" when it ends
#   screen SESSION         the pane's text
#   wait_for SESSION TEXT  until the pane shows TEXT (about 10 s at most)
#   expect SESSION TEXT WHAT, check COND WHAT: record a pass or a failure
#   finish                 exit status of the whole test
command -v tmux >/dev/null 2>&1 || { echo "tmux is not installed; skipped"; exit 77; }

export LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=UTC

tmux_setup() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/vrd-$1-XXXXXX")
  sock="vrd-$1-$$"
  cat > "$work/tmux.conf" <<'CONF'
set -g status off
set -g default-terminal tmux-256color
set -sg escape-time 0
CONF
  shift
  for line in "$@"; do echo "$line" >> "$work/tmux.conf"; done
  trap 'T kill-server >/dev/null 2>&1; rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$sock"; rm -rf "$work"' EXIT
  trap 'exit 2' INT TERM HUP
  failures=0
}

T() { tmux -u -L "$sock" -f "$work/tmux.conf" "$@"; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }
screen() { T capture-pane -p -J -t "$1"; }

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

# start SESSION CMD...: CMD runs in $work with TERM pinned; when it ends, the pane shows
# EXIT=status and stays up for capture-pane.
start() {
  session=$1
  shift
  printf '#!/bin/sh\ncd "%s"\nexport TERM=tmux-256color\n"$@"\necho "EXIT=$?;"\nexec sleep 600\n' "$work" > "$work/.run-$session"
  T new-session -d -s "$session" -x 80 -y 25 sh "$work/.run-$session" "$@" </dev/null
}

finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
  fi
  echo "all checks passed"
  exit 0
}
