#!/bin/sh
# vrd-export from the command line on a built set: the database sound by the sqlite3 command's
# own checks, the CSV files read back by Python's csv module with the same rows and values as
# the database, a damaged set exported with status 1, and an export stopped by a signal leaving
# nothing half made.
#   vrd_export_cli_test.sh BIN-DIR SOURCE-DIR
set -u
bin=$(cd "$1" && pwd)
here=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/vrd-export-cli-XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
command -v sqlite3 >/dev/null 2>&1 || { echo "FAIL: the sqlite3 command is not installed (tools/install_packages.sh)"; exit 1; }

"$bin/make_dataset" "$work/data" 2000 >/dev/null || { echo "make_dataset failed"; exit 1; }
"$bin/vrd-export" --data "$work/data" --sqlite "$work/out.db" --csv "$work/csv" >"$work/out" 2>"$work/err"
[ $? -eq 0 ] || fail "the export of a sound set ends with 0 ($(head -c 300 "$work/err"))"
[ -s "$work/err" ] && fail "a sound set lists nothing: $(head -c 300 "$work/err")"
[ "$(sqlite3 "$work/out.db" "PRAGMA integrity_check; PRAGMA foreign_key_check")" = ok ] ||
  fail "sqlite3 finds the database sound, its foreign keys too"

if command -v python3 >/dev/null 2>&1; then
  python3 "$here/csv_read_back.py" "$work/csv" "$work/out.db" >"$work/py" 2>&1 || fail "CSV read back: $(tail -3 "$work/py")"
else
  echo "SKIP: python3 is not installed: the CSV files are not read back"
fi

# A prescription pointing at a drug beyond the file: exported as it stands, listed, status 1.
printf '\377\177' | dd of="$work/data/PRESFILE.DAT" bs=1 seek=$((256 * 4 + 51)) conv=notrunc 2>/dev/null
"$bin/vrd-export" --data "$work/data" --sqlite "$work/damaged.db" >/dev/null 2>"$work/err"
[ $? -eq 1 ] || fail "a damaged set is written with status 1"
grep -q '^vrd-export: PRESFILE.DAT record 5 DrugNumber: 32767 lies outside' "$work/err" ||
  fail "the damaged record is listed with its file, record and field: $(head -c 300 "$work/err")"
[ "$(sqlite3 "$work/damaged.db" "SELECT drug_number, drug_record IS NULL FROM prescriptions WHERE record = 5")" = "32767|1" ] ||
  fail "the dangling number is kept as it stands, and no foreign key made of it"

# Stopped while it writes: no database under the name asked for, nothing of the work left.
"$bin/make_dataset" "$work/big" 200000 >/dev/null
"$bin/vrd-export" --data "$work/big" --sqlite "$work/stopped.db" >/dev/null 2>&1 &
pid=$!
sleep 0.2
kill -TERM "$pid" 2>/dev/null
wait "$pid"
if [ -e "$work/stopped.db" ]; then
  [ "$(sqlite3 "$work/stopped.db" "PRAGMA integrity_check")" = ok ] || fail "a database put in place is whole"
fi
"$bin/vrd-export" --data "$work/big" --csv "$work/stopped-csv" >/dev/null 2>&1 &
pid=$!
sleep 0.2
kill -INT "$pid" 2>/dev/null
wait "$pid"
[ -e "$work/stopped-csv" ] && [ ! -s "$work/stopped-csv/damage.csv" ] && fail "a CSV folder put in place is whole"
for left in "$work"/*.part-* "$work"/.*.part-*; do
  [ -e "$left" ] && fail "an export stopped by a signal leaves no work behind: $(ls -a "$work")"
done

[ "$failures" -eq 0 ] || exit 1
echo "ok"
