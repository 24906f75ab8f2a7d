#!/usr/bin/env bash
# Builds the fuzz targets and runs each for a while; fails when any finds a crash.
#   fuzz/run.sh [seconds per target, default 60] [target ...]
# FUZZ_BUILD names the build folder (build-fuzz), FUZZ_JOBS how many run at once (2),
# QELCNV_WERROR=ON makes compiler warnings errors.
# New corpus entries go to $FUZZ_BUILD/corpus/<target>, crash inputs to
# $FUZZ_BUILD/artifacts, each target's output to $FUZZ_BUILD/logs/<target>.log.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
build=${FUZZ_BUILD:-build-fuzz}
jobs=${FUZZ_JOBS:-2}

cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DQELCNV_WERROR="${QELCNV_WERROR:-OFF}" >/dev/null
cmake --build "$build"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < <(cd fuzz/corpus && ls -d fuzz_*)
fi
mkdir -p "$build/logs" "$build/artifacts"
# A smaller quarantine than AddressSanitizer's 256 MB keeps memory and page faults
# down for these small allocations; UBSan reports come with their stack.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

# Inputs up to 4 KiB (the settings line repeats texts beyond 32767 characters);
# a unit slower than 2 s is a timeout: every call must stay linear in its input.
# Each target alone writes its corpus folder, so it is not read again while running.
run_target() {
  local target=$1
  mkdir -p "$build/corpus/$target"
  rm -f "$build/logs/$target.cpu"
  /usr/bin/time -f 'cpu_seconds: %U %S' -a -o "$build/logs/$target.cpu" \
    "$build/$target" -max_total_time="$seconds" -timeout=2 -report_slow_units=1 -max_len=4096 -reload=0 \
    -dict=fuzz/qelcnv.dict -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" \
    "$build/corpus/$target" "fuzz/corpus/$target" >"$build/logs/$target.log" 2>&1
}

# Runs per second of wall time, and per second of processor time, which a
# machine shared with other work does not lower.
summary() {
  local log=$1 cpu=${1%.log}.cpu
  local execs rate slowest cov perCpu
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  slowest=$(sed -n 's/^stat::slowest_unit_time_sec: *//p' "$log")
  cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1)
  perCpu=$(awk -v n="${execs:-0}" '/^cpu_seconds:/ { s = $2 + $3; if (s > 0) printf "%d", n / s }' "$cpu" 2>/dev/null)
  echo "${execs:-?} runs, ${rate:-?}/s, ${perCpu:-?}/s of processor time, slowest unit ${slowest:-?} s, ${cov:-no coverage line}"
}

declare -A pids
failed=0
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_target "$target" &
  pids[$target]=$!
done
for target in "${targets[@]}"; do
  if wait "${pids[$target]}"; then
    echo "$target: ok, $(summary "$build/logs/$target.log")"
  else
    echo "$target: FAILED, see $build/logs/$target.log"
    tail -n 30 "$build/logs/$target.log"
    failed=1
  fi
done
exit $failed
