#!/bin/sh
# vrd-check --install killed with SIGKILL at every step that changes a file or a folder (each
# write, sync, rename and removal, in turn: strace delivers the signal as the call is
# entered). Afterwards vrd-check, which finishes a set that was made, finds the old set or the
# new set whole, every time, and never a mix.
#   kill_install_test.sh BIN-DIR
# Exit 77 (skipped) where strace is missing or may not trace.
set -u
bin=$(cd "$1" && pwd)
command -v strace >/dev/null 2>&1 || { echo "strace is not installed"; exit 77; }
strace -o /dev/null true 2>/dev/null || { echo "strace may not trace here"; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/vrd-kill-install-XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"$bin/make_dataset" "$work/old" 200 >/dev/null || { echo "make_dataset failed"; exit 1; }
# The set to put in place: another valid set (its prescription side differs).
"$bin/make_dataset" "$work/new" 40 >/dev/null || { echo "make_dataset failed"; exit 1; }
names=$(cd "$work/old" && ls)

# Which set the folder holds: "old", "new" or "mixed: ..." (a file the two sets share counts
# for both).
settled() {
  is_old=yes is_new=yes mix=""
  for name in $names; do
    if cmp -s "$work/DAT/$name" "$work/old/$name"; then mix="$mix $name=old"; else is_old=no; fi
    if cmp -s "$work/DAT/$name" "$work/new/$name"; then mix="$mix $name=new"; else is_new=no; fi
  done
  if [ "$is_old" = yes ]; then echo old; elif [ "$is_new" = yes ]; then echo new; else echo "mixed:$mix"; fi
}

fresh() { rm -rf "$work/DAT" "$work"/DAT.old-*; cp -r "$work/old" "$work/DAT"; }

fresh
strace -f -o "$work/trace" -e trace=pwrite64,ftruncate,fsync,rename,unlink \
  "$bin/vrd-check" --data "$work/DAT" --install "$work/new" >/dev/null 2>&1 || fail "the install ran"
[ "$(settled)" = new ] || fail "an install that ran to its end put the new set in place"
# vrd-check finds the set whole: no problem, or only the leftovers of a replacement that never
# committed (NAME.new files beside the whole old set, which the next replacement removes).
check_whole() {
  "$bin/vrd-check" --data "$work/DAT" >"$work/said" 2>&1 && return 0
  [ $? -eq 1 ] && grep -q '^Summary: .* problems\{0,1\}: replacement-leftover [0-9,]*$' "$work/said"
}
points=0 seen_old=0 seen_new=0
for call in pwrite64 ftruncate fsync rename unlink; do
  count=$(grep -cE "^[0-9]+ +$call\\(" "$work/trace")
  n=1
  while [ "$n" -le "$count" ]; do
    fresh
    strace -f -o /dev/null -e trace="$call" -e inject="$call":signal=KILL:when="$n" \
      "$bin/vrd-check" --data "$work/DAT" --install "$work/new" >/dev/null 2>&1
    status=$?
    [ "$status" -eq 137 ] || fail "$call $n: the install was not killed there (status $status)"
    check_whole || fail "$call $n: vrd-check afterwards: $(head -c 300 "$work/said")"
    case $(settled) in
      old) seen_old=$((seen_old + 1)) ;;
      new) seen_new=$((seen_new + 1)) ;;
      *) fail "$call $n: $(settled)" ;;
    esac
    [ -e "$work/DAT/REPLACE.LST" ] && fail "$call $n: the list is left after vrd-check"
    points=$((points + 1))
    n=$((n + 1))
  done
done
[ "$points" -ge 50 ] || fail "only $points kill points"
[ "$seen_old" -gt 0 ] && [ "$seen_new" -gt 0 ] || fail "kills before and after the list: old $seen_old, new $seen_new"
echo "killed at $points points: the old set whole $seen_old times, the new set whole $seen_new times"
[ "$failures" -eq 0 ]
