#!/bin/sh
# vrd-export in a real terminal (a private tmux server, 80x25, TERM and locale pinned): a long
# export shows how far it has got on standard error once it has run for a second, and takes the
# line away at its end; a quick one, or one whose standard error is a file, shows none.
#   export_progress_tmux_test.sh BIN_DIR
# Needs no standard input. Exits 77 (skipped) when tmux is not installed.
set -u
bin=$(cd "$1" && pwd)
. "$(dirname "$0")/../support/tmux_lib.sh"
tmux_setup exportprogress

"$bin/make_dataset" "$work/big" 600000 >/dev/null || { echo "FAIL: no data set"; exit 1; }
"$bin/make_dataset" "$work/small" 500 >/dev/null || { echo "FAIL: no data set"; exit 1; }

start long "$bin/vrd-export" --data "$work/big" --sqlite "$work/big.db"
expect long "vrd-export: PRESFILE.DAT" "a long export says how far it has got"
expect long "EXIT=0;" "the long export ends with status 0"
check '! screen long | grep -q "PRESFILE.DAT .*%"' "the progress line is taken away at the end"
check 'screen long | grep -q "^vrd-export: wrote $work/big.db"' "the export says what it wrote"

start quick "$bin/vrd-export" --data "$work/small" --sqlite "$work/small.db"
expect quick "EXIT=0;" "a quick export ends with status 0"
check '! screen quick | grep -q "%"' "a quick export shows no progress"

start redirected sh -c "'$bin/vrd-export' --data '$work/big' --csv '$work/csv' 2>'$work/err'"
wait_for redirected "EXIT=0;" || sleep 10
expect redirected "EXIT=0;" "an export with its standard error in a file ends with status 0"
check '[ ! -s "$work/err" ]' "no progress line goes into a file"
finish
