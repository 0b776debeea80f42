#!/bin/sh
# RXCOPY in a real terminal (tmux, 80x25) printing through a print command that takes the
# label, then fails with a reason longer than a row: the reason, read from what the command
# wrote, must show whole on the rows below the question, word for word.
#   rxcopy_print_reason_tmux_test.sh RXCOPY RX_SAMPLE_FILES
# Needs no standard input. Exits 77 (skipped) when tmux is not installed.
set -u
. "$(dirname "$0")/../support/tmux_lib.sh"
rxcopy=$(absolute "$1")
samples=$(absolute "$2")
tmux_setup rxreason

mkdir -p "$work/cwd" "$work/c/VRD"
"$samples" "$work/cwd" "$work/c" || { echo "cannot build the sample files"; exit 1; }
launcher_stand_in "$work/c/VRD/LAUNCHER"
reason="lp: the LABELS queue is paused because the label stock ran out; reload the stock, then release the queue with cupsenable LABELS-ZEBRA"
cat > "$work/cwd/lp" <<LP
#!/bin/sh
cat >/dev/null
echo "lp: request refused" >&2
echo "$reason" >&2
exit 1
LP
chmod +x "$work/cwd/lp"

start -c "$work/cwd" reason env VRD_DRIVE_C="$work/c" VRD_LPT1="|./lp" "$rxcopy"
expect reason "Enter R/X Number" "R/X prompt"
T send-keys -t reason "12345" Enter
expect reason "REPRINT THIS LABEL ?" "prescription shown"
T send-keys -t reason "Y"
expect reason "Try printing again ?" "the failed print is asked about"
expect reason "LABELS-ZEBRA" "the reason's last word shows"
# Rows 23 to 25 joined as the wrapping broke them (at blanks): the whole message.
shown=$(screen reason | sed -n '23,25p' | tr '\n' ' ' | sed 's/ *$//')
whole="Label printing failed: the print command \`./lp\` ended with status 1: lp: request refused $reason"
check '[ "$shown" = "$whole" ]' "the reason shows whole over three rows"
[ "$shown" = "$whole" ] || { echo "shown: '$shown'"; echo "whole: '$whole'"; screen reason; }
T send-keys -t reason "N"
expect reason "LAUNCHER STARTED" "handed over to LAUNCHER after giving the print up"
T kill-session -t reason >/dev/null 2>&1
finish
