#!/bin/sh
# vrd-export against sqlite3's own loading, in the same run: the whole export of the
# 1,000,000-prescription set to SQLite and to CSV, against `.import` of the exported CSV files
# into an empty database by the sqlite3 command; and the export's peak memory on sets of 5,000,
# 100,000 and 1,000,000 prescriptions. Prints table rows for docs/performance.md.
#   bench/vrd_export_bench.sh [BUILD-DIR]     (default build-perf; configure it Release)
# Needs vrd-export and make_dataset built in BUILD-DIR, the sqlite3 command and GNU time. RUNS
# (default 5) runs of each timing, taken in turn; the median is shown.
set -eu
. "$(dirname "$0")/bench_lib.sh"
[ -x /usr/bin/time ] || { echo "vrd_export_bench: needs GNU time (/usr/bin/time)" >&2; exit 1; }
command -v sqlite3 >/dev/null || { echo "vrd_export_bench: needs the sqlite3 command" >&2; exit 1; }
bench_setup 5 "${1-}" vrd-export make_dataset
for n in 5000 100000 1000000; do "$bin/make_dataset" "$work/set$n" "$n" >/dev/null; done
big=$work/set1000000

# The CSV files the import loads: the export's own, once.
"$bin/vrd-export" --data "$big" --csv "$work/csv" >/dev/null
import() {  # every exported table into an empty database, as sqlite3 loads CSV
  rm -f "$work/imported.db"
  set --
  for f in "$work"/csv/*.csv; do set -- "$@" -cmd ".import --csv $f $(basename "$f" .csv)"; done
  sqlite3 "$@" "$work/imported.db" "SELECT 1" >/dev/null
}
: >"$work/sqlite"
: >"$work/csvms"
: >"$work/import"
i=0
while [ "$i" -lt "$runs" ]; do
  ms 0 "$bin/vrd-export" --data "$big" --sqlite "$work/out.db" --force >>"$work/sqlite"
  ms 0 "$bin/vrd-export" --data "$big" --csv "$work/csv-out" --force >>"$work/csvms"
  ms 0 import >>"$work/import"
  i=$((i + 1))
done
sqlitems=$(median <"$work/sqlite")
csvms=$(median <"$work/csvms")
importms=$(median <"$work/import")
size=$(du -sm "$big" | cut -f1)
db=$(du -sm "$work/out.db" | cut -f1)
printf '| vrd-export --sqlite of the 1,000,000-prescription set (%s MB; a %s MB database) | %s ms | %sx sqlite3 .import of its CSV files (%s ms) | at most 1.5x |\n' \
  "$size" "$db" "$sqlitems" "$(ratio "$sqlitems" "$importms")" "$importms"
printf '| vrd-export --csv of the same set | %s ms | %sx the import | |\n' "$csvms" "$(ratio "$csvms" "$importms")"
for n in 5000 100000 1000000; do
  printf '| vrd-export peak memory, %s prescriptions | %s KiB (SQLite and CSV together) | | flat |\n' "$n" \
    "$(peak "$bin/vrd-export" --data "$work/set$n" --sqlite "$work/m$n.db" --csv "$work/m$n")"
done
