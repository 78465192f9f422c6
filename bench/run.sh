#!/usr/bin/env bash
# Runs every benchmark and prints one table.
set -euo pipefail
build=${1:-build/bench}
echo "cores: $(nproc)"
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy "$build/bench/dentist_bench" --benchmark_counters_tabular=true
