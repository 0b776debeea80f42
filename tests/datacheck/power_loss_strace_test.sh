#!/bin/sh
# What is on disk after a power loss, seen in the system calls: vrd-check --repair and
# --install, and vrd-lpt's output file, run under strace, and every rename and every removal in a folder is followed by a
# sync of that folder before the next one; the new files of an install and their folder are on
# disk before its list REPLACE.LST is renamed into place (the moment the new set counts as made).
#   power_loss_strace_test.sh BIN-DIR
# Exit 77 (skipped) where strace is missing or may not trace.
set -u
bin=$(cd "$1" && pwd)
command -v strace >/dev/null 2>&1 || { echo "strace is not installed"; exit 77; }
strace -o /dev/null true 2>/dev/null || { echo "strace may not trace here"; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/vrd-power-loss-XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

traced() {  # traced TRACE-FILE COMMAND...
  out=$1
  shift
  strace -f -y -e trace=fsync,fdatasync,rename,renameat,renameat2,unlink,unlinkat -o "$out" "$@" >"$work/said" 2>&1
}

# Each rename or removal that succeeded must be followed by an fsync of its folder before the
# next rename or removal, and before the run ends.
folders_synced() {  # folders_synced TRACE-FILE WHAT
  awk -v what="$2" '
    function folder(p) { sub(/\/[^\/]*$/, "", p); return p }
    function owed_check() { if (owed != "") { print what ": " owed_what " was not followed by an fsync of " owed; bad = 1 } }
    / = 0$/ && /(rename|unlink)(at|at2)?\(/ {
      owed_check()
      n = split($0, q, "\"")
      target = (q[2] ~ /^\// && n >= 4 && $0 ~ /rename/) ? q[4] : q[2]
      owed = folder(target); owed_what = $0
      next
    }
    / = 0$/ && /fsync\(/ {
      if (match($0, /<[^>]*>/)) { p = substr($0, RSTART + 1, RLENGTH - 2); if (p == owed) owed = "" }
    }
    END { owed_check(); exit bad }
  ' "$1" || fail "$2"
}

"$bin/make_dataset" "$work/DAT" 200 >/dev/null || { echo "make_dataset failed"; exit 1; }

traced "$work/repair.trace" "$bin/vrd-check" --data "$work/DAT" --repair "$work/REP" || fail "the repair ran ($(cat "$work/said"))"
grep -q "rename(\"$work/REP/DRUGS.DAT.part\", \"$work/REP/DRUGS.DAT\") = 0" "$work/repair.trace" ||
  fail "the repair's renames are in the trace"
folders_synced "$work/repair.trace" "the repaired copy"

traced "$work/install.trace" "$bin/vrd-check" --data "$work/DAT" --install "$work/REP" || fail "the install ran ($(cat "$work/said"))"
folders_synced "$work/install.trace" "the install"
awk -v dat="$work/DAT" '
  / = 0$/ && /fsync\(/ && match($0, /<[^>]*>/) {
    p = substr($0, RSTART + 1, RLENGTH - 2)
    if (p ~ /\.new$/ && !made) { synced[p] = 1; folder_after = 0 }
    if (p == dat) folder_after = 1
  }
  / = 0$/ && /rename\(/ && index($0, "\"" dat "/REPLACE.LST.part\"") {
    made = 1
    if (!folder_after) { print "the data folder was not synced between the new files and the list"; bad = 1 }
    next
  }
  / = 0$/ && /rename\(/ && match($0, /\("[^"]*\.new"/) {
    src = substr($0, RSTART + 2, RLENGTH - 3)
    if (!made) { print "renamed in before the list: " src; bad = 1 }
    if (!(src in synced)) { print "not on disk before the list: " src; bad = 1 }
    renamed++
  }
  END {
    if (!made) { print "no list was renamed into place"; bad = 1 }
    if (renamed < 9) { print "fewer new files renamed in than the set has: " renamed; bad = 1 }
    exit bad
  }
' "$work/install.trace" || fail "the new set is on disk before its list"
grep -q "unlink(\"$work/DAT/REPLACE.LST\") = 0" "$work/install.trace" || fail "the list is removed at the end"
[ -e "$work/DAT/REPLACE.LST" ] && fail "no list is left"
"$bin/vrd-check" --data "$work/DAT" >/dev/null || fail "the installed set checks clean"

# vrd-lpt's output: the file on disk, then its name, then its folder.
if [ -x "$bin/vrd-lpt" ]; then
  printf 'LABEL LINE\r\n\f' >"$work/LPT1.PRN"
  mkdir -p "$work/out"
  traced "$work/lpt.trace" "$bin/vrd-lpt" text -o "$work/out/label.txt" "$work/LPT1.PRN" ||
    fail "vrd-lpt ran ($(cat "$work/said"))"
  grep -qE "fsync\([0-9]+<$work/out/label\.txt\.part-" "$work/lpt.trace" || fail "vrd-lpt's output is synced before its rename"
  folders_synced "$work/lpt.trace" "vrd-lpt's output"
fi

[ "$failures" -eq 0 ] && echo "power-loss order: every rename and removal followed by its folder's sync"
[ "$failures" -eq 0 ]
