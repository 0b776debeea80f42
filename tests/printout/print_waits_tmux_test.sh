#!/bin/sh
# Printing as a user meets it, in a real terminal (a private tmux server, 80x25, TERM and locale
# pinned): a print command that hangs shows the waiting line and, with a short time limit, the
# failure dialogue; keys typed during a slow print never reach LAUNCHER; the printer fault of a
# missing device names it and its reason and is left with Esc; DISPLOG's print-again question is
# left with Esc; and vrd-lpt as the print command makes a PDF of the label.
#   print_waits_tmux_test.sh BIN_DIR
# Needs no standard input. Exits 77 (skipped) when tmux is not installed.
set -u
bin=$(cd "$1" && pwd)
. "$(dirname "$0")/../support/tmux_lib.sh"
tmux_setup printwaits

mkdir -p "$work/rx/cwd" "$work/rx/C/VRD" "$work/log/cwd" "$work/log/C/VRD"
"$bin/rx_sample_files" "$work/rx/cwd" "$work/rx/C" || { echo "FAIL: no RXCOPY sample files"; exit 1; }
"$bin/displog_sample_files" "$work/log/C" "$work/log/cwd" </dev/null || { echo "FAIL: no DISPLOG sample files"; exit 1; }
# A LAUNCHER that shows whatever keys are waiting for it in the next second and a half.
for set in rx log; do
  cat > "$work/$set/C/VRD/LAUNCHER" <<'STUB'
#!/bin/sh
echo "LAUNCHER STARTED"
stty -icanon -echo min 0 time 15
printf 'KEYS=[%s]\n' "$(dd bs=64 count=1 2>/dev/null | od -An -c | tr -d ' \n')"
exec sleep 600
STUB
  chmod +x "$work/$set/C/VRD/LAUNCHER"
done

run() {  # SESSION SET PROGRAM VAR=VALUE...
  s=$1 set=$2 program=$3
  shift 3
  start -c "$work/$set/cwd" -e "$s" env VRD_DRIVE_C="$work/$set/C" "$@" "$bin/$program"
}
row() { screen "$1" | sed -n "$2p" | sed "s/ *$//"; }
to_reprint() {  # SESSION
  expect "$1" "Enter R/X Number" "$1: R/X prompt"
  T send-keys -t "$1" 12345 Enter
  expect "$1" "REPRINT THIS LABEL ?" "$1: prescription shown"
}

# ---- 1. A print command that hangs: the answer shows, then the waiting line. (The command
# outlives the session by its 30 seconds: it is a process group of its own, as a print job is.)
run hang rx RXCOPY "VRD_LPT1=|sleep 30"
to_reprint hang
T send-keys -t hang Y
expect hang "Printing - waiting for the printer:" "hang: the waiting line"
check '[ "$(row hang 22)" = "REPRINT THIS LABEL ? Y" ]' "hang: the Y just typed is on the screen ($(row hang 22))"
check 'row hang 24 | grep -q "of 60 seconds"' "hang: the line tells the time limit of 60 seconds"
T kill-session -t hang

# ---- 2. The same with VRD_LPT1_TIMEOUT=2: the failure dialogue, never printed. ----
run timeout rx RXCOPY "VRD_LPT1=|sleep 31" VRD_LPT1_TIMEOUT=2
to_reprint timeout
T send-keys -t timeout Y
expect timeout "Try printing again ? N" "timeout: the failure dialogue"
check '[ "$(row timeout 23)" = "Label printing failed: the printer LPT1: (print command \`sleep 31\`) has taken" ]' \
  "timeout: the reason on row 23 ($(row timeout 23))"
check '[ "$(row timeout 24)" = "nothing for 2 seconds" ]' "timeout: the reason goes on at a word on row 24"
# The command is sent its ending signal as the dialogue is drawn: give it a moment to be gone.
gone() { tries=0; while pgrep -fx "$1" >/dev/null; do [ $tries -ge 60 ] && return 1; sleep 0.05; tries=$((tries + 1)); done; }
check 'gone "sleep 31"' "timeout: the hanging command is stopped"
T send-keys -t timeout Enter
expect timeout "LAUNCHER STARTED" "timeout: N leaves for LAUNCHER"

# ---- 3. Keys typed during a slow print are thrown away. ----
run slow rx RXCOPY "VRD_LPT1=|sleep 2; cat > $work/slow.prn"
to_reprint slow
T send-keys -t slow Y
expect slow "Printing - waiting for the printer:" "slow: the waiting line"
T send-keys -t slow 2 Enter 3
expect slow "KEYS=[" "slow: LAUNCHER started and looked for keys"
check 'screen slow | grep -qF "KEYS=[]"' "slow: no key typed during the print reached LAUNCHER ($(screen slow | grep KEYS=))"
check '[ "$(wc -c < "$work/slow.prn")" -eq $((1 + 4 + 2 * 5 * 42 + 3)) ]' "slow: the label was printed whole"

# ---- 4. A device that is not there: the fault names it and why; Esc gives the print up. ----
missing=/dev/usb/lp-vrd
run fault rx RXCOPY "VRD_LPT1=$missing"
to_reprint fault
T send-keys -t fault Y
expect fault "Line Printer Fault - Please Put on line and Press any Key" "fault: the fault message"
check '[ "$(row fault 24)" = "The printer LPT1: ($missing) cannot be opened: No such file or directory" ]' \
  "fault: the device and the reason on row 24 ($(row fault 24))"
T send-keys -t fault x
expect fault "Line Printer Fault" "fault: any key tries again"
T send-keys -t fault Escape
expect fault "Try printing again ? N" "fault: Esc goes on as a failed print"
check '[ "$(row fault 23) $(row fault 24)" = "Label printing failed: the printer LPT1: ($missing) cannot be opened: No such file or directory" ]' \
  "fault: the failure says why, over rows 23 and 24 ($(row fault 23)/$(row fault 24))"
T send-keys -t fault Escape
expect fault "LAUNCHER STARTED" "fault: and leaves for LAUNCHER"

# ---- 5. DISPLOG with a print command that always fails: the question is left with Esc. ----
run displog log DISPLOG "VRD_LPT1=|cat >/dev/null; exit 1"
displog_one_drug displog AM "displog: "
expect displog "Put Log paper in printer, then - Press any Key" "displog: paper prompt"
T send-keys -t displog Space
expect displog "Print the whole log again from the first page ? N" "displog: the question offers N"
check 'row displog 22 | grep -q "^The print command"' "displog: the reason starts with a capital ($(row displog 22))"
T send-keys -t displog Escape
expect displog "The log was NOT printed in full - Press any Key" "displog: Esc is N"
T send-keys -t displog Space
expect displog "LAUNCHER STARTED" "displog: then LAUNCHER"

# ---- 6. vrd-lpt as the print command: the label as a PDF on label stock. ----
run pdf rx RXCOPY "VRD_LPT1=|$bin/vrd-lpt pdf --page 3.5x1.5in -o $work/label.pdf"
to_reprint pdf
T send-keys -t pdf Y
expect pdf "LAUNCHER STARTED" "pdf: printed through vrd-lpt"
if command -v pdfinfo >/dev/null 2>&1; then
  check 'pdfinfo "$work/label.pdf" | grep -q "^Pages: *2$"' "pdf: two labels of 3.5x1.5 inches"
fi

finish
