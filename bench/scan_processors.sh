#!/bin/sh
# DISPLOG's scan on 1, 2, 4 and 8 processors and on all of them (`taskset -c`), one row each,
# as the table of docs/performance.md ("DISPLOG's scan on any number of processors"):
#   bench/scan_processors.sh [BUILD-DIR]     (default build-perf; configure it Release)
# Each row, all in one sitting on one freshly written set of 1,000,000 prescriptions:
# - the ten-drug scan and sort in-process (log_scan_sort_bench): a read of PRESFILE.DAT, the
#   scan and sort on one thread and as DISPLOG does it, in turn, RUNS runs; the medians, and
#   the median of each run's own ratios;
# - DISPLOG itself on a pseudo-terminal (the terminal on any processor, DISPLOG on the n), one
#   drug over every date, from the Enter that accepts the range to the paper prompt, against
#   `cat PRESFILE.DAT > /dev/null` (the whole command), RUNS runs each in turn, medians; and its
#   peak memory.
# RUNS defaults to 9.
set -eu
. "$(dirname "$0")/bench_lib.sh"
bench_setup 9 "${1-}" DISPLOG make_dataset make_settings pty_probe do_nothing log_scan_sort_bench

set=$work/big
suite_set "$set" DISPLOG
"$bin/make_dataset" "$set/C/VRD/DAT" 1000000 >/dev/null
presfile=$set/C/VRD/DAT/PRESFILE.DAT

# The processors this script may use, one a line, in the order given.
allowed=$(awk '/^Cpus_allowed_list/ {print $2}' /proc/self/status | tr ',' '\n' |
  awk -F- '{hi = NF > 1 ? $2 : $1; for (c = $1; c <= hi; c++) print c}')
total=$(echo "$allowed" | wc -l)
all=$(echo "$allowed" | paste -sd, -)
first() { echo "$allowed" | head -n "$1" | paste -sd, -; }
probe_runner="taskset -c $all"  # pty_probe's processors in every run (see below)

export TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=UTC

echo "| processors allowed | read | scan and sort, one thread | scan and sort | / read | / one thread | DISPLOG, 1 drug: Enter to paper prompt | cat PRESFILE.DAT | / cat | DISPLOG peak memory |"
echo "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|"
counts=$(for n in 1 2 4 8; do [ "$n" -lt "$total" ] && echo "$n"; done; echo "$total")
for n in $counts; do
  # This shell and all it starts from here on the first n processors.
  taskset -pc "$(first "$n")" $$ >/dev/null
  "$bin/log_scan_sort_bench" "$set/C/VRD/DAT" "$runs" > "$work/scan"
  v() { awk -v k="$1" '$1 == k {print $2}' "$work/scan"; }

  : > "$work/prog"
  : > "$work/cat"
  : > "$work/rss"
  i=0
  while [ $i -lt "$runs" ]; do
    # The terminal (pty_probe) may run on any processor, as a user's terminal would; DISPLOG
    # on the n.
    probe_log "$set" kill -- taskset -c "$(first "$n")" "$set/C/VRD/DISPLOG" > "$work/run"
    awk '$1 == "expect" {v = $2} END {print v}' "$work/run" >> "$work/prog"
    awk '$1 == "end" {print $4}' "$work/run" >> "$work/rss"
    ms 3 cat "$presfile" >> "$work/cat"
    i=$((i + 1))
  done
  prog=$(median < "$work/prog")
  catms=$(median < "$work/cat")
  rss=$(sort -n "$work/rss" | tail -n 1)
  label=$n
  [ "$n" = "$total" ] && label="$n (all)"
  printf '| %s | %s ms | %s ms | %s ms | %sx | %sx | %s ms | %s ms | %sx | %s KiB |\n' "$label" \
    "$(v read_ms)" "$(v one_thread_ms)" "$(v scan_sort_ms)" "$(v scan_to_read)" "$(v scan_to_one_thread)" \
    "$prog" "$catms" "$(ratio "$prog" "$catms")" "$rss"
  taskset -pc "$all" $$ >/dev/null
done
