#!/usr/bin/env bash
# Runs every benchmark and prints one table: the engine's micro benchmarks (Google Benchmark),
# then start-up, a whole treatment, memory over many treatments and the size of what ships.
set -euo pipefail
build=${1:-build/bench}
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy

echo "cores: $(nproc)"
"$build/bench/dentist_bench" --benchmark_counters_tabular=true

# Median wall time in milliseconds of ten runs of a command.
median_ms() {
    local times=()
    for _ in $(seq 10); do
        local start end
        start=$(date +%s%N)
        "$@" > /dev/null 2>&1
        end=$(date +%s%N)
        times+=($(( (end - start) / 1000000 )))
    done
    printf '%s\n' "${times[@]}" | sort -n | sed -n 5p
}

game="$build/dentist"
menu_ms=$(median_ms "$game" --headless --scene CharacterSelection --data-dir "$work/startup" \
    --seconds 0.02 --screenshot "$work/menu.png@0")
bare_ms=$(median_ms "$build/bench/bare_sdl")

# One treatment, then twenty, played by the autoplay.
start=$(date +%s%N)
one=$("$game" --headless --autoplay 1 --seed 11 --data-dir "$work/one" 2>/dev/null | tail -1)
one_ms=$(( ($(date +%s%N) - start) / 1000000 ))
one_game_s=$(echo "$one" | sed -E 's/.*, ([0-9.]+) s of game time.*/\1/')
"$game" --headless --autoplay 20 --seed 12 --data-dir "$work/many" --log "$work/many.log" \
    > "$work/many.out" 2>/dev/null
peak_mb=$(sed -E 's/.*peak ([0-9]+) MB.*/\1/' "$work/many.out" | tail -1)
rss_at() { grep "treatment $1 done" "$work/many.log" | sed -E 's/.*resident ([0-9]+) MB.*/\1/'; }
rss5=$(rss_at 5)
rss20=$(rss_at 20)

exe_kb=$(( $(stat -c %s "$game") / 1024 ))
assets_kb=$(du -sk "$root/assets" | cut -f1)

echo
printf '%-46s %14s %14s %10s\n' "measure" "value" "baseline" "ratio"
printf '%-46s %12s ms %12s ms %9s\n' "start-up to the first menu frame (headless)" "$menu_ms" \
    "$bare_ms" "$(awk -v a="$menu_ms" -v b="$bare_ms" 'BEGIN{printf "%.1fx", a/(b>0?b:1)}')"
printf '%-46s %12s ms %14s %10s\n' "one autoplayed treatment, wall time" "$one_ms" \
    "${one_game_s} s" "$(awk -v w="$one_ms" -v g="$one_game_s" 'BEGIN{printf "%.0f ms/min", w/(g/60)}')"
printf '%-46s %12s MB %14s %10s\n' "peak resident memory, 20 treatments" "$peak_mb" "goal 80 MB" ""
printf '%-46s %12s MB %14s %10s\n' "resident growth, treatment 5 to 20" "$((rss20 - rss5))" \
    "$rss5 -> $rss20" ""
printf '%-46s %12s KB %14s %10s\n' "executable + assets" "$((exe_kb + assets_kb))" \
    "goal 15360 KB" "$exe_kb+$assets_kb"
