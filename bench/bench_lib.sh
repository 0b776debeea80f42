# shellcheck shell=sh
# What the whole-program benchmarks of bench/ share. Source it, then call bench_setup.
#   bench_setup RUNS BUILD-DIR PROGRAM...
#                         bin: BUILD-DIR/bin (build-perf of the source tree when BUILD-DIR is
#                         empty), each PROGRAM checked to be built there; runs: $RUNS, or
#                         RUNS when unset; work: a private folder, removed at the end
#   absolute PATH         PATH from the root
#   suite_set DIR PROGRAM...
#                         a drive C: in DIR/C holding the built PROGRAMs, an empty DAT folder
#                         and a LAUNCHER that ends at once, and DIR/SETTINGS.DAT
#   probe DIR STEPS... -- COMMAND...
#                         pty_probe run in DIR on DIR's drive C:, the printer going to
#                         $probe_printer (DIR/LPT1.PRN when unset), started through
#                         $probe_runner (a command prefix such as `taskset -c 0`) when set
#   probe_log DIR STEPS... -- COMMAND...
#                         probe that first keys DISPLOG through a log of the first drug found
#                         by "AM" over every date, up to its paper prompt
#   median                the median of the numbers on standard input, one a line
#   ratio A B             A / B to two places
#   row A B C D           one row of the four-column tables of docs/performance.md
#   ms PLACES COMMAND...  the wall time of COMMAND in ms, to PLACES decimal places
#   peak COMMAND...       COMMAND's peak resident memory in KiB (GNU time: the kernel's count)

absolute() { case $1 in /*) echo "$1" ;; *) echo "$(pwd)/$1" ;; esac; }

bench_setup() {
  bench_name=$(basename "$0" .sh)
  # shellcheck disable=SC2034  # read by the script that sources this
  runs=${RUNS:-$1}
  bin=$(absolute "${2:-$(cd "$(dirname "$0")/.." && pwd)/build-perf}")/bin
  shift 2
  for t in "$@"; do
    [ -x "$bin/$t" ] || { echo "$bench_name: $bin/$t is missing" >&2; exit 1; }
  done
  work=$(mktemp -d "${TMPDIR:-/tmp}/vrd-$bench_name-XXXXXX")
  trap 'rm -rf "$work"' EXIT
}

suite_set() {
  set_dir=$1
  shift
  mkdir -p "$set_dir/C/VRD/DAT"
  for set_program in "$@"; do ln -s "$bin/$set_program" "$set_dir/C/VRD/$set_program"; done
  cp "$bin/do_nothing" "$set_dir/C/VRD/LAUNCHER"
  "$bin/make_settings" "$set_dir/SETTINGS.DAT" >/dev/null
}

probe() {
  probe_dir=$1
  shift
  # The runner's words are split on purpose.
  # shellcheck disable=SC2086
  (cd "$probe_dir" && VRD_DRIVE_C="$probe_dir/C" VRD_LPT1="${probe_printer:-$probe_dir/LPT1.PRN}" \
    ${probe_runner-} "$bin/pty_probe" "$@")
}

probe_log() {
  log_dir=$1
  shift
  probe "$log_dir" idle 'send:AM\r' 'expect:Select Drug wanted' 'send:1\r' 'expect:Correct Drug ?' \
    'send:\r' 'expect:Include another' 'send:\r' 'expect:BEGINNING DATE' 'send:\r' \
    'expect:ENDING DATE' 'send:\r' 'expect:Put Log paper' "$@"
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
row() { printf '| %s | %s | %s | %s |\n' "$1" "$2" "$3" "$4"; }

ms() {
  ms_places=$1
  shift
  ms_start=$(date +%s%N)
  "$@" >/dev/null
  ms_end=$(date +%s%N)
  awk -v d=$((ms_end - ms_start)) -v p="$ms_places" 'BEGIN {printf "%." p "f\n", d / 1e6}'
}

peak() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }
