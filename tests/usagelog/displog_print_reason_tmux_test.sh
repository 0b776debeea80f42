#!/bin/sh
# DISPLOG in a real terminal (tmux, 80x25) printing its log through a print command that takes
# the log, then fails with a reason longer than a row: the reason, read from what the command
# wrote, must show whole on the rows kept for it (22 to 24), word for word, with the question that ends
# the dialogue below it on row 25.
#   displog_print_reason_tmux_test.sh DISPLOG SAMPLE-FILES-BUILDER
# Needs no standard input. Exits 77 (skipped) when tmux is not installed.
set -u
. "$(dirname "$0")/../support/tmux_lib.sh"
displog=$(absolute "$1")
builder=$(absolute "$2")
tmux_setup logreason

mkdir -p "$work/C/VRD" "$work/cwd"
"$builder" "$work/C" "$work/cwd" </dev/null || { echo "FAIL: the sample files were not built"; exit 1; }
launcher_stand_in "$work/C/VRD/LAUNCHER"
reason="lp: the LABELS queue is paused because the label stock ran out; reload the stock, then release the queue with cupsenable LABELS-ZEBRA"
cat > "$work/cwd/lp" <<LP
#!/bin/sh
cat >/dev/null
echo "$reason" >&2
exit 1
LP
chmod +x "$work/cwd/lp"

start -c "$work/cwd" log env VRD_DRIVE_C="$work/C" VRD_LPT1="|./lp" "$displog"
keys() { T send-keys -t log "$@" 2>/dev/null; }
displog_one_drug log AM
expect log "Put Log paper in printer, then - Press any Key" "paper prompt"
keys Space
expect log "LABELS-ZEBRA" "the reason's last word shows"
shown=$(screen log | sed -n '22,24p' | tr '\n' ' ' | sed 's/ *$//')
whole="The print command \`./lp\` ended with status 1: $reason"
check '[ "$shown" = "$whole" ]' "the reason shows whole on rows 22 to 24"
check 'screen log | sed -n 25p | grep -q "^Print the whole log again from the first page ?"' "the question below the reason"
[ "$shown" = "$whole" ] || { echo "shown: '$shown'"; echo "whole: '$whole'"; screen log; }
T kill-session -t log >/dev/null 2>&1
finish
