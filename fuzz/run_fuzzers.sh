#!/usr/bin/env bash
# Builds the fuzzers (clang, libFuzzer, ASan and UBSan) and runs each for SECONDS, from its seed
# inputs, with a fixed random seed so that a run can be repeated. Prints one line per fuzzer:
# executions and the result (clean, or the file that reproduces the failure).
#   fuzz/run_fuzzers.sh [SECONDS] [FUZZER...]
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
seconds=${1:-60}
shift || true
build=${VRD_FUZZ_BUILD:-build-fuzz}
all=(record_codecs drug_walk rx_chains edit_field format_mask sig_text label_lines printer_stream data_check
  journal_audit)
fuzzers=("${@:-${all[@]}}")

mkdir -p "$build"
# A build folder once configured from fuzz/ alone is configured afresh (its corpus stays).
if grep -qs '^CMAKE_HOME_DIRECTORY:INTERNAL=.*/fuzz$' "$build/CMakeCache.txt"; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
cmake -S . -B "$build" -DVRD_FUZZERS=ON -DBUILD_TESTING=OFF -DVRD_WARNINGS_AS_ERRORS=ON \
  -DCMAKE_CXX_COMPILER=clang++ >"$build/build.log" 2>&1 &&
  cmake --build "$build" --target fuzzers -j2 >>"$build/build.log" 2>&1 ||
  { echo "fuzz build failed: see $build/build.log"; exit 1; }
"$build/bin/make_seeds" "$build/seeds" || exit 1

printf '%-16s %12s  %s\n' fuzzer executions result
failed=0
for f in "${fuzzers[@]}"; do
  corpus="$build/corpus/$f"
  artifacts="$build/artifacts/$f/"
  mkdir -p "$corpus" "$artifacts"
  log="$build/$f.log"
  # -timeout: one input taking 10 s counts as a hang; -rss_limit_mb: as a runaway allocation.
  "$build/bin/${f}_fuzzer" -max_total_time="$seconds" -seed=20261222 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$artifacts" "$corpus" "$build/seeds/$f" >"$log" 2>&1
  rc=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  if [ "$rc" -eq 0 ]; then
    result=clean
  else
    result="FAILED (exit $rc): $(ls "$artifacts" | head -1) - see $log"
    failed=$((failed + 1))
  fi
  printf '%-16s %12s  %s\n' "$f" "${runs:-?}" "$result"
done
exit $((failed > 0))
