#!/usr/bin/env bash
# Runs every fuzz target of a libFuzzer build for SECONDS seconds, FUZZ_JOBS targets at a time
# (half the cores by default), each from a working corpus seeded with fuzz/corpus/<target>/, and
# prints executions and findings per target. A crash or a leak leaves its input in
# <build>/findings/<target>/ and makes the run fail; turn it into a fixed fault and copy the
# input into fuzz/corpus/<target>/ as its regression case. Inputs are cut to 16 KB so the big
# regression cases (deep nesting) do not slow every execution.
set -uo pipefail
build=$1
seconds=${2:-60}
jobs=${FUZZ_JOBS:-$((($(nproc) + 1) / 2))}
here=$(cd "$(dirname "$0")" && pwd)

fuzz_one() {
  local exe=$1 name
  name=$(basename "$exe")
  name=${name#fuzz_}
  mkdir -p "$build/corpus/$name" "$build/findings/$name"
  ASAN_OPTIONS=detect_leaks=1 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    "$exe" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
    -max_len=16384 -artifact_prefix="$build/findings/$name/" \
    "$build/corpus/$name" "$here/corpus/$name" > "$build/fuzz-$name.log" 2>&1
  echo $? > "$build/fuzz-$name.status"
}

running=0
for exe in "$build"/fuzz/fuzz_*; do
  [ -x "$exe" ] || continue
  fuzz_one "$exe" &
  running=$((running + 1))
  if ((running >= jobs)); then
    wait -n
    running=$((running - 1))
  fi
done
wait

failed=0
printf '%-16s %12s %10s %9s\n' target executions exec/s findings
for exe in "$build"/fuzz/fuzz_*; do
  [ -x "$exe" ] || continue
  name=$(basename "$exe")
  name=${name#fuzz_}
  log="$build/fuzz-$name.log"
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  rate=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  found=$(find "$build/findings/$name" -type f | wc -l)
  printf '%-16s %12s %10s %9s\n' "$name" "${runs:-?}" "${rate:-?}" "$found"
  if [ "$(cat "$build/fuzz-$name.status")" -ne 0 ] || [ "$found" -gt 0 ]; then
    failed=1
    echo "  see $log and $build/findings/$name/"
  fi
done
exit $failed
