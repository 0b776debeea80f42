#!/bin/sh
# vrd-check against the limit of this machine, in the same run: the whole check of the
# 1,000,000-prescription set against a `cat` of all its files, and the check's peak memory on
# sets of 5,000, 100,000 and 1,000,000 prescriptions. Prints table rows for docs/performance.md.
#   bench/vrd_check_bench.sh [BUILD-DIR]     (default build-perf; configure it Release)
# Needs vrd-check and make_dataset built in BUILD-DIR. RUNS (default 7) runs of each timing,
# taken in turn; the median is shown.
set -eu
. "$(dirname "$0")/bench_lib.sh"
[ -x /usr/bin/time ] || { echo "vrd_check_bench: needs GNU time (/usr/bin/time)" >&2; exit 1; }
bench_setup 7 "${1-}" vrd-check make_dataset
for n in 5000 100000 1000000; do "$bin/make_dataset" "$work/set$n" "$n" >/dev/null; done
big=$work/set1000000

cat "$big"/* >/dev/null
"$bin/vrd-check" --data "$big" >/dev/null
: >"$work/cat"
: >"$work/check"
i=0
while [ "$i" -lt "$runs" ]; do
  ms 1 sh -c "cat '$big'/* > /dev/null" >>"$work/cat"
  ms 1 "$bin/vrd-check" --data "$big" >>"$work/check"
  i=$((i + 1))
done
catms=$(median <"$work/cat")
checkms=$(median <"$work/check")
size=$(du -sm "$big" | cut -f1)
printf '| vrd-check of the 1,000,000-prescription set (%s MB, 10 files) | %s ms | %sx cat of all its files (%s ms) | at most 2x |\n' \
  "$size" "$checkms" "$(ratio "$checkms" "$catms")" "$catms"
for n in 5000 100000 1000000; do
  printf '| vrd-check peak memory, %s prescriptions | %s KiB | | flat |\n' "$n" "$(peak "$bin/vrd-check" --data "$work/set$n")"
done
