#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ (or $VRK_FUZZ_BUILD_DIR)
# and runs each for the given seconds (default 60) from a copy of its seed
# corpus in tests/fuzz/<target>/. A crash, leak, time-out or sanitizer
# report fails the run; the input that caused it is left in
# $VRK_FUZZ_OUT (default build-fuzz/findings/) and named in the output.
# More targets than one may be named after the seconds: only they run.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
build=${VRK_FUZZ_BUILD_DIR:-$here/build-fuzz}
out=${VRK_FUZZ_OUT:-$build/findings}


targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(load_text settings win_ini template clipbook command_file help script file_form add_to_clipbook
           protocol_scan)
fi

bash "$here/scripts/install-deps.sh"
# A build directory already set up with the fuzz targets (the test
# command's sanitizer build) is used as it is.
if ! grep -qs '^VRK_FUZZ:BOOL=ON' "$build/CMakeCache.txt"; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DVRK_FUZZ=ON -DVRK_WITH_QT=OFF -DVRK_WITH_BENCH=OFF \
    -DBUILD_TESTING=OFF > /dev/null
fi
if ! cmake --build "$build" ${VRK_JOBS:+-j"$VRK_JOBS"} --target "${targets[@]/#/fuzz_}" \
    > "$build/fuzz-build.log" 2>&1; then
  cat "$build/fuzz-build.log"
  exit 1
fi
# The longest input each target is given (a text of more lines than the
# store holds needs more than the default).
declare -A max_len=([load_text]=24000 [help]=16000)

mkdir -p "$out"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/vrk-fuzz-run-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
failed=()
for t in "${targets[@]}"; do
  corpus="$scratch/$t"
  mkdir -p "$corpus"
  cp "$here/tests/fuzz/$t/"* "$corpus/"
  mkdir -p "$out/$t"
  log="$out/$t.log"
  args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1
        -artifact_prefix="$out/$t/")
  [ -n "${max_len[$t]:-}" ] && args+=(-max_len="${max_len[$t]}")
  printf '%-14s %ss ... ' "$t" "$seconds"
  if "$build/fuzz/fuzz_$t" "${args[@]}" "$corpus" < /dev/null > "$log" 2>&1; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    echo "ok ($runs runs)"
  else
    echo "FAILED"
    failed+=("$t")
    grep -E 'ERROR|SUMMARY|Test unit written to|runtime error' "$log" | head -20 || true
    echo "  log: $log"
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: ${#failed[@]} target(s) failed: ${failed[*]}; the inputs are in $out/<target>/"
  exit 1
fi
echo "fuzz: ${#targets[@]} target(s) ran ${seconds}s each without a finding"
