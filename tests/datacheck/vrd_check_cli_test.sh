#!/bin/sh
# vrd-check from the command line: exit statuses, where the report and the reasons go, the
# JSON lines, and finding the data set through SETTINGS.DAT and the drive folders.
#   vrd_check_cli_test.sh BIN-DIR
set -u
bin=$(cd "$1" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/vrd-check-cli-XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# expect STATUS DESCRIPTION COMMAND...: runs the command, stdout to $work/out, stderr to $work/err
expect() {
  want=$1 what=$2
  shift 2
  "$@" >"$work/out" 2>"$work/err"
  got=$?
  [ "$got" -eq "$want" ] || fail "$what: status $got, wanted $want (stderr: $(head -c 300 "$work/err"))"
}

"$bin/make_dataset" "$work/C/VRD/DAT" 800 >/dev/null || { echo "make_dataset failed"; exit 1; }

expect 0 "--help" "$bin/vrd-check" --help
grep -q '^Usage: vrd-check' "$work/out" || fail "--help prints the usage on standard output"
[ -s "$work/err" ] && fail "--help writes nothing on standard error"

expect 2 "an unknown argument" "$bin/vrd-check" --frobnicate
[ -s "$work/out" ] && fail "a wrong command line writes no report"
grep -q "unknown argument '--frobnicate'" "$work/err" || fail "the reason is on standard error"
expect 0 "--version" "$bin/vrd-check" --version
grep -q '^vrd-check (VRD pharmacy suite) ' "$work/out" || fail "--version names the suite's version"
expect 2 "--data without a folder" "$bin/vrd-check" --data
expect 2 "a folder that does not exist" "$bin/vrd-check" --data "$work/nowhere"
grep -q "$work/nowhere" "$work/err" || fail "the folder is named in the reason"
(cd "$work" && expect 2 "no SETTINGS.DAT in the current directory" "$bin/vrd-check")
grep -q 'SETTINGS.DAT' "$work/err" || fail "the missing SETTINGS.DAT is named"

expect 0 "the sample set, by folder" "$bin/vrd-check" --data "$work/C/VRD/DAT"
grep -q 'no problem found' "$work/out" || fail "the sample set is reported clean"
[ -s "$work/err" ] && fail "a clean check writes nothing on standard error"

# Through SETTINGS.DAT and the drives, as the programs find the files.
"$bin/make_settings" "$work/SETTINGS.DAT" >/dev/null
(cd "$work" && export VRD_DRIVE_C="$work/C" && expect 0 "the sample set through SETTINGS.DAT" "$bin/vrd-check")
grep -q '^SETTINGS.DAT: 1 record read, no problem' "$work/out" || fail "SETTINGS.DAT is checked with the set"
(cd "$work" && env -u VRD_DRIVE_C "$bin/vrd-check" >/dev/null 2>"$work/err"; echo $? >"$work/rc")
[ "$(cat "$work/rc")" -eq 2 ] || fail "a drive with no folder cannot be checked"

# One damaged link: status 1, the report and the JSON lines name it.
cp -r "$work/C/VRD/DAT" "$work/damaged"
printf '\050\043' | dd of="$work/damaged/DRUGS.DAT" bs=1 seek=$((82 * 29)) conv=notrunc 2>/dev/null
expect 1 "a damaged set" "$bin/vrd-check" --data "$work/damaged"
grep -q 'record 30, NextDrug: link to record 9000' "$work/out" || fail "the text report names record, field and link"
expect 1 "a damaged set, --json" "$bin/vrd-check" --json --data "$work/damaged"
python3 - "$work/out" <<'PY' || fail "the JSON lines"
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
problems = [l for l in lines if "kind" in l]
assert problems[0]["file"] == "DRUGS.DAT" and problems[0]["record"] == 30, problems[0]
assert problems[0]["field"] == "NextDrug" and problems[0]["kind"] == "link-out-of-range", problems[0]
summary = lines[-1]["summary"]
assert summary["problems"] == len(problems) and summary["kinds"]["link-out-of-range"] == 1, summary
PY

# --repair: a copy that checks clean, the reason on standard error when the folder is taken.
expect 1 "--repair of the damaged set" "$bin/vrd-check" --data "$work/damaged" --repair "$work/copy"
grep -q 'mended: DRUGS.DAT' "$work/out" || fail "--repair says what it mended"
expect 0 "a check of the repaired copy" "$bin/vrd-check" --data "$work/copy"
cmp -s "$work/copy/DRUGS.DAT" "$work/C/VRD/DAT/DRUGS.DAT" || fail "the rebuilt drug file is the sound one"
expect 2 "--repair into a folder that is not empty" "$bin/vrd-check" --data "$work/damaged" --repair "$work/copy"
grep -q 'not empty' "$work/err" || fail "a full folder is refused with the reason"
expect 1 "--repair with --json" "$bin/vrd-check" --json --data "$work/damaged" --repair "$work/copy2"
python3 - "$work/out" <<'PY' || fail "the JSON lines of a repair"
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
assert any("mended" in l for l in lines), lines
assert lines[-1]["repair"]["not_mended"] == 0, lines[-1]
PY

# Nothing was written into the set that was checked.
for f in "$work/damaged"/*; do
  [ "$(find "$f" -newer "$work/out" | wc -l)" -eq 0 ] || fail "$f was changed by the check"
done

# A NUL in the data directory of SETTINGS.DAT: the field is named, nothing is made of it as a
# path (no stray file in the drive folder), and no repair is made from it.
mkdir -p "$work/nul"
cp "$work/SETTINGS.DAT" "$work/nul/SETTINGS.DAT"
printf 'C:\\VR\000\\DAT\\' | dd of="$work/nul/SETTINGS.DAT" bs=1 seek=0 conv=notrunc 2>/dev/null
before=$(find "$work/C" | sort)
(cd "$work/nul" && export VRD_DRIVE_C="$work/C" && expect 2 "a NUL in the data directory" "$bin/vrd-check")
grep -q "DataDirectory .* holds a NUL byte" "$work/err" || fail "the bad field is named (stderr: $(cat "$work/err"))"
grep -q -i "no such file\|another terminal" "$work/err" && fail "the reason is the field, not a file error"
(cd "$work/nul" && export VRD_DRIVE_C="$work/C" && expect 2 "--repair from a NUL data directory" \
  "$bin/vrd-check" --repair "$work/nul/copy")
grep -q "DataDirectory .* holds a NUL byte" "$work/err" || fail "--repair names the bad field"
[ "$(find "$work/C" | sort)" = "$before" ] || fail "nothing is created in the drive folder"
[ -e "$work/nul/copy/DRUGS.DAT" ] && fail "no repaired copy is made from a bad data directory"

# A data directory that leads to no folder, or to a file: the field that named it is told.
printf 'C:\\NOWHERE\\         ' | dd of="$work/nul/SETTINGS.DAT" bs=1 seek=0 conv=notrunc 2>/dev/null
(cd "$work/nul" && export VRD_DRIVE_C="$work/C" && expect 2 "a data directory of no folder" "$bin/vrd-check")
grep -q 'the data directory "C:\\NOWHERE\\" of SETTINGS.DAT' "$work/err" || fail "the field is named (stderr: $(cat "$work/err"))"
: >"$work/C/PLAIN"
printf 'C:\\PLAIN\\           ' | dd of="$work/nul/SETTINGS.DAT" bs=1 seek=0 conv=notrunc 2>/dev/null
(cd "$work/nul" && export VRD_DRIVE_C="$work/C" && expect 2 "a data directory that is a file" "$bin/vrd-check" --repair "$work/nul/copy")
grep -q 'the data directory "C:\\PLAIN\\" of SETTINGS.DAT: .*Not a directory' "$work/err" || fail "the field is named (stderr: $(cat "$work/err"))"

# Leftovers of an interrupted replacement, a folder among them, are reported by name.
cp -r "$work/C/VRD/DAT" "$work/left"
mkdir "$work/left/DOCTORS.DAT.new"
cp "$work/left/DRUGS.DAT" "$work/left/DRUGS.DAT.new"
expect 1 "leftovers of a replacement" "$bin/vrd-check" --json --data "$work/left"
python3 - "$work/out" <<'PY' || fail "the leftovers in the JSON lines"
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
left = sorted(l["file"] for l in lines if l.get("kind") == "replacement-leftover")
assert left == ["DOCTORS.DAT.new", "DRUGS.DAT.new"], left
assert lines[-1]["summary"]["problems"] == 2, lines[-1]
PY

[ "$failures" -eq 0 ] && echo "all vrd-check command-line tests passed"
exit $((failures > 0))
