#!/bin/sh
# Whole-program figures of the suite, each against the limit of this machine measured in the
# same run, printed as the table of docs/performance.md.
#   bench/run_benchmarks.sh [BUILD-DIR [STATIC-BUILD-DIR]]
# BUILD-DIR (default build-perf) is a Release build as packaged, on the system's shared
# libraries; STATIC-BUILD-DIR, when given, a Release build with -DVRD_STATIC_RUNTIME=ON, whose
# four programs' start-up is timed too, run for run in turn with the others.
# DISPLOG's scan at 1, 2, 4, 8 and all processors is bench/scan_processors.sh, beside this.
# Needs the programs, make_dataset, make_settings, pty_probe, do_nothing and
# log_scan_sort_bench built in BUILD-DIR (the four programs in STATIC-BUILD-DIR). RUNS (default
# 7) runs are made of each timing and the median is shown. Takes about a minute, most of it the
# ten-second waits.
set -eu
. "$(dirname "$0")/bench_lib.sh"
bench_setup 7 "${1-}" SETTINGS STOCKER RXCOPY DISPLOG make_dataset make_settings pty_probe do_nothing log_scan_sort_bench
static_bin=
[ $# -ge 2 ] && static_bin=$(absolute "$2")/bin
if [ -n "$static_bin" ]; then
  for t in SETTINGS STOCKER RXCOPY DISPLOG; do
    [ -x "$static_bin/$t" ] || { echo "run_benchmarks: $static_bin/$t is missing" >&2; exit 1; }
    ldd "$static_bin/$t" | grep -q 'libncursesw\|libstdc++' &&
      { echo "run_benchmarks: $static_bin/$t is not a static build (VRD_STATIC_RUNTIME)" >&2; exit 1; }
  done
fi

small=$work/small big=$work/big
for set in "$small" "$big"; do suite_set "$set" SETTINGS STOCKER RXCOPY DISPLOG; done
"$bin/make_dataset" "$small/C/VRD/DAT" >/dev/null
"$bin/make_dataset" "$big/C/VRD/DAT" 1000000 >/dev/null

export TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=UTC

echo "| figure | measured | against | target |"
echo "|---|---|---|---|"

# Start-up to the first full screen (the time of its last byte), and the floor: a program that
# does nothing, started the same way on the same terminal, run for run in turn (with the static
# build's program when there is one).
: > "$work/floor"
for p in SETTINGS STOCKER RXCOPY DISPLOG; do
  : > "$work/start.$p"
  : > "$work/static.$p"
  i=0
  while [ $i -lt "$runs" ]; do
    probe "$small" idle kill -- "$small/C/VRD/$p" | awk '$1 == "idle" {print $2}' >> "$work/start.$p"
    if [ -n "$static_bin" ]; then
      probe "$small" idle kill -- "$static_bin/$p" | awk '$1 == "idle" {print $2}' >> "$work/static.$p"
    fi
    probe "$small" end -- "$bin/do_nothing" | awk '$1 == "end" {print $2}' >> "$work/floor"
    i=$((i + 1))
  done
done
floor=$(median < "$work/floor")
for p in SETTINGS STOCKER RXCOPY DISPLOG; do
  ms=$(median < "$work/start.$p")
  row "$p start-up to first screen" "$ms ms" "$(ratio "$ms" "$floor")x a do-nothing program ($floor ms)" "under 2.5x"
done
if [ -n "$static_bin" ]; then
  for p in SETTINGS STOCKER RXCOPY DISPLOG; do
    ms=$(median < "$work/static.$p")
    row "$p start-up, static build (VRD_STATIC_RUNTIME)" "$ms ms" \
      "$(ratio "$ms" "$floor")x a do-nothing program ($floor ms)" "(for comparison)"
  done
fi

# A hand-over: Esc at DISPLOG's first screen, to a LAUNCHER that ends at once. Esc alone waits
# out the 25 ms escape delay, which is shown apart.
: > "$work/hand"
i=0
while [ $i -lt "$runs" ]; do
  probe "$small" idle 'send:\e' end -- "$small/C/VRD/DISPLOG" | awk '$1 == "end" {print $2}' >> "$work/hand"
  i=$((i + 1))
done
hand=$(median < "$work/hand")
net=$(awk -v h="$hand" 'BEGIN {printf "%.3f", h - 25}')
row "hand-over DISPLOG to LAUNCHER (Esc to end)" "$hand ms ($net ms without the escape delay)" \
  "$(ratio "$net" "$floor")x a do-nothing program" "under 2x"

# Bytes sent to the terminal: the first screen of each program (a full paint) and, in a field,
# each of five keys.
for p in SETTINGS STOCKER RXCOPY DISPLOG; do
  case $p in RXCOPY) typed=12345 ;; SETTINGS) typed=12345 ;; *) typed=ABCDE ;; esac
  steps="idle"
  for k in $(echo "$typed" | fold -w1); do steps="$steps send:$k idle"; done
  probe "$small" $steps kill -- "$small/C/VRD/$p" > "$work/bytes.$p"
  full=$(awk '$1 == "idle" {print $3; exit}' "$work/bytes.$p")
  key=$(awk '$1 == "idle" {n++; if (n > 1) {s += $3; k++}} END {printf "%.1f", s / k}' "$work/bytes.$p")
  rss=$(awk '$1 == "end" {print $4}' "$work/bytes.$p")
  row "$p bytes for the first (full) screen" "$full" "" "under 4,000"
  row "$p bytes per key typed into a field" "$key" "" "under 32"
  echo "$rss" > "$work/rss.$p"
done

# Processor time while each program waits ten seconds for a key (all four at once).
for p in SETTINGS STOCKER RXCOPY DISPLOG; do
  probe "$small" idle cpu:10 kill -- "$small/C/VRD/$p" > "$work/idle.$p" &
done
wait
for p in SETTINGS STOCKER RXCOPY DISPLOG; do
  row "$p processor time waiting 10 s for a key" "$(awk '$1 == "cpu" {print $2}' "$work/idle.$p") ticks" "" "0"
done

# DISPLOG on 1,000,000 prescriptions (256 MB), the real program: one drug, every date, then
# the time from the Enter that accepts the range to the paper prompt (scan and sort).
probe_log "$big" kill -- "$big/C/VRD/DISPLOG" > "$work/big.out"
cat "$big/C/VRD/DAT/PRESFILE.DAT" > /dev/null
: > "$work/cat"
i=0
while [ $i -lt "$runs" ]; do
  ms 3 cat "$big/C/VRD/DAT/PRESFILE.DAT" >> "$work/cat"
  i=$((i + 1))
done
catms=$(median < "$work/cat")
scan=$(awk '$1 == "expect" {v = $2} END {print v}' "$work/big.out")
row "DISPLOG program, 1 drug: Enter to paper prompt (scan + sort)" "$scan ms" \
  "$(ratio "$scan" "$catms")x cat PRESFILE.DAT > /dev/null ($catms ms)" "at most 1.5x"

# The scan and sort in-process with ten drugs (the most a log takes), the same run's reads,
# and the in-process sort against LC_ALL=C sort of the same PRESCIDX.UNS.
"$bin/log_scan_sort_bench" "$big/C/VRD/DAT" "$runs" > "$work/scan"
v() { awk -v k="$1" '$1 == k {print $2}' "$work/scan"; }
row "scan + sort, 10 drugs, $(v matches) matches (in-process)" "$(v scan_sort_ms) ms" \
  "$(v scan_to_read)x reading the file in 128 KiB reads ($(v read_ms) ms; each run's ratio, median)" "at most 1.1x"
row "in-process sort of PRESCIDX.UNS" "$(v in_process_sort_ms) ms" \
  "$(ratio "$(v in_process_sort_ms)" "$(v external_sort_ms)")x LC_ALL=C sort ($(v external_sort_ms) ms)" "faster (under 1x)"

# Peak memory.
for p in SETTINGS STOCKER RXCOPY DISPLOG; do
  row "$p peak resident memory" "$(cat "$work/rss.$p") KiB" "" "small"
done
row "DISPLOG peak resident memory, 1,000,000 prescriptions" "$(awk '$1 == "end" {print $4}' "$work/big.out") KiB" \
  "$(cat "$work/rss.DISPLOG") KiB on 5,000" "under 16 MiB, flat"
