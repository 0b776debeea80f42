#!/bin/sh
# vrd-lpt on the usage log of the 1,000,000-prescription set: DISPLOG (the real program, on a
# pseudo-terminal) prints the log of the first drug over every date into a file, and vrd-lpt
# reads it back as PDF, text and PNG. The stream is also read eight times over, one after the
# other, to show that the memory a run takes does not grow with the stream.
#   bench/lpt_bench.sh [BUILD-DIR]     (default build-perf; configure it Release)
# Needs vrd-lpt, DISPLOG, make_dataset, make_settings, pty_probe and do_nothing in BUILD-DIR,
# /usr/bin/time and pdfinfo. RUNS (default 5) runs of each; the median is shown.
set -eu
. "$(dirname "$0")/bench_lib.sh"
bench_setup 5 "${1-}" vrd-lpt DISPLOG make_dataset make_settings pty_probe do_nothing

suite_set "$work" DISPLOG
"$bin/make_dataset" "$work/C/VRD/DAT" 1000000 >/dev/null

export TERM=xterm-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=UTC
probe_printer=$work/log.prn
probe_log "$work" 'send: ' end -- "$work/C/VRD/DISPLOG" >/dev/null
i=0
: > "$work/log8.prn"
while [ $i -lt 8 ]; do cat "$work/log.prn" >> "$work/log8.prn"; i=$((i + 1)); done

measure() {  # NAME ARGS... : "seconds peak-KiB" of each run into $work/NAME
  name=$1
  shift
  : > "$work/$name"
  i=0
  while [ $i -lt "$runs" ]; do
    /usr/bin/time -f "%e %M" -o "$work/time" "$bin/vrd-lpt" "$@" >/dev/null
    cat "$work/time" >> "$work/$name"
    i=$((i + 1))
  done
}

measure pdf1 pdf -o "$work/log.pdf" "$work/log.prn"
measure pdf8 pdf -o "$work/log8.pdf" "$work/log8.prn"
measure text1 text -o "$work/log.txt" "$work/log.prn"
measure png1 png -o "$work/page" --dpi 100 "$work/log.prn"
pages=$(pdfinfo "$work/log.pdf" | awk '$1 == "Pages:" {print $2}')
pages8=$(pdfinfo "$work/log8.pdf" | awk '$1 == "Pages:" {print $2}')
lines=$(tr -cd '\n' < "$work/log.prn" | wc -c)
bytes=$(wc -c < "$work/log.prn")
sec() { awk '{print $1}' "$work/$1" | median; }
kib() { awk '{print $2}' "$work/$1" | median; }
rate() { awk -v p="$1" -v s="$2" 'BEGIN {if (s > 0) printf "%.0f", p / s; else print "over " p * 100}'; }

echo "| figure | measured | against | target |"
echo "|---|---|---|---|"
row "the log of the first drug, 1,000,000 prescriptions" "$lines lines, $bytes bytes, $pages Letter pages" "" ""
row "vrd-lpt pdf of the log" "$(sec pdf1) s: $(rate "$pages" "$(sec pdf1)") pages a second" "" ""
row "vrd-lpt pdf of the log eight times over" "$(sec pdf8) s for $pages8 pages: $(rate "$pages8" "$(sec pdf8)") pages a second" "" ""
row "vrd-lpt pdf peak memory, eight times the log" "$(kib pdf8) KiB" "$(kib pdf1) KiB for the log once" "flat"
row "vrd-lpt text of the log" "$(sec text1) s, $(kib text1) KiB" "" ""
row "vrd-lpt png of the log at 100 dpi" "$(sec png1) s: $(rate "$pages" "$(sec png1)") pages a second, $(kib png1) KiB" "" ""
