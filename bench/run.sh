#!/usr/bin/env bash
# Runs every benchmark and prints one table: the engine's micro benchmarks (Google Benchmark),
# then the goals, each against its baseline measured in this same run: start-up against a bare
# SDL start and against a program doing only what the first menu frame needs, the drawn frame,
# tweens and components against plain loops, memory over many treatments, the size of what
# ships, and the frame times of autoplayed treatments drawn into the software target.
# FRAME_TREATMENTS (default 2) sets how many treatments the frame-time runs play.
set -euo pipefail
build=${1:-build/bench}
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy

echo "cores: $(nproc)"
"$build/bench/dentist_bench" --benchmark_counters_tabular=true \
    --benchmark_out="$work/micro.json" --benchmark_out_format=json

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

# A field of a micro benchmark's result (real_time, or a counter), from its JSON report.
micro_field() {
    python3 -c 'import json, sys
runs = {b["name"]: b for b in json.load(open(sys.argv[1]))["benchmarks"]}
print(runs[sys.argv[2]][sys.argv[3]])' "$work/micro.json" "$1" "$2"
}
micro() { micro_field "$1" real_time; }
counter() { micro_field "$1" "$2"; }

game="$build/dentist"
# Start-up to the first frame, drawn into the software target and written as a BMP (no
# encoding to speak of), as a launch after the first finds its data folder; and a first launch,
# which rasterises every image and keeps it.
first_frame() {
    "$game" --headless --scene "$1" --data-dir "$work/startup" --seconds 0.02 \
        --screenshot "$work/frame.bmp@0"
}
first_launch() {
    rm -rf "$work/startup"
    first_frame "$1"
}
first_ms=$(median_ms first_launch CharacterSelection)
first_frame Splash > /dev/null 2>&1
menu_ms=$(median_ms first_frame CharacterSelection)
splash_ms=$(median_ms first_frame Splash)
bare_ms=$(median_ms "$build/bench/bare_sdl")

# The limit program draws what the game's log says the first menu frame rasterised.
first_launch CharacterSelection > /dev/null 2>&1
sed -nE 's/.*\[Render\] rasterised "([^"]+)" ([0-9]+) px wide.*/svg \2 \1/p' \
    "$work/startup/dentist.log" | while read -r kind width name; do
    echo "$kind $width $root/assets/$name.svg"
done > "$work/limit.txt"
sed -nE 's/.*\[Render\] text ([0-9]+) px wide at ([0-9]+) px in "([^"]*)": (.*)/\2 \1 font:\3 \4/p' \
    "$work/startup/dentist.log" | while read -r size wrap font text; do
    font=${font#font:}
    echo "text $size $wrap $root/assets/${font:-fonts/Comfortaa-Bold}.ttf $text"
done >> "$work/limit.txt"
limit_ms=$(median_ms "$build/bench/limit_startup" "$work/limit.txt" "$work/limit.bmp")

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

# Frame times of autoplayed treatments, every frame drawn into the software target.
frames() {
    "$game" --headless --autoplay "${FRAME_TREATMENTS:-2}" --seed 13 --frame-times \
        --data-dir "$work/frames$1" --log "$work/frames$1.log" ${2:+--device "$2"} \
        > /dev/null 2>&1
    sed -nE 's/.*median ([0-9.]+) ms, 99th percentile ([0-9.]+) ms, slowest ([0-9.]+) ms.*/\1 \/ \2 \/ \3/p' \
        "$work/frames$1.log"
}
frames_desktop=$(frames 1)
frames_low=$(frames 2 config/devices/low-end)

exe_kb=$(( $(stat -c %s "$game") / 1024 ))
assets_kb=$(du -sk "$root/assets" | cut -f1)

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2fx", a / (b > 0 ? b : 1) }'; }
row() { printf '%-50s %14s %16s %8s %s\n' "$@"; }

echo
row "measure" "value" "baseline" "ratio" "goal"
row "start-up to the first menu frame, vs limit" "$menu_ms ms" "$limit_ms ms" \
    "$(ratio "$menu_ms" "$limit_ms")" "<= 1.5x"
row "start-up to the first menu frame, vs bare SDL" "$menu_ms ms" "$bare_ms ms" \
    "$(ratio "$menu_ms" "$bare_ms")" "<= 4x"
row "first launch to the first menu frame, vs limit" "$first_ms ms" "$limit_ms ms" \
    "$(ratio "$first_ms" "$limit_ms")" ""
row "first splash frame, vs bare SDL" "$splash_ms ms" "$bare_ms ms" \
    "$(ratio "$splash_ms" "$bare_ms")" "<= 2x"
drawn=$(micro BM_GameFrame_SimulationAndDrawing)
bare_draw=$(micro BM_BareSdl_SameImages)
row "drawn game frame, vs bare loop of the same images" "$(printf '%.0f' "$drawn") us" \
    "$(printf '%.0f' "$bare_draw") us" "$(ratio "$drawn" "$bare_draw")" "<= 1.2x"
tween=$(micro BM_TweenUpdate/direct:1)
plain=$(micro BM_PlainEaseLoop/shared_ease:0)
row "64k float tween update, vs plain easing loop" "$(printf '%.0f' "$tween") us" \
    "$(printf '%.0f' "$plain") us" "$(ratio "$tween" "$plain")" \
    "<= 2x, $(counter BM_TweenUpdate/direct:1 allocs/frame) allocs"
idle=$(micro BM_Frame_10kIdleComponents)
virtual=$(micro BM_PlainLoop_10kVirtualCalls)
row "10k idle components, vs plain virtual loop" "$(printf '%.0f' "$idle") ns" \
    "$(printf '%.0f' "$virtual") ns" "$(ratio "$idle" "$virtual")" "<= 1.5x"
row "peak resident memory, 20 treatments" "$peak_mb MB" "" "" "<= 40 MB"
row "resident growth, treatment 5 to 20" "$((rss20 - rss5)) MB" "$rss5 -> $rss20 MB" "" "none"
row "executable + assets" "$((exe_kb + assets_kb)) KB" "$exe_kb+$assets_kb KB" "" "< 8192 KB"
row "one autoplayed treatment, wall time" "$one_ms ms" "${one_game_s} s game" "" ""
row "frame ms, median / p99 / slowest (desktop)" "$frames_desktop" "" "" \
    "${FRAME_TREATMENTS:-2} treatments"
row "frame ms, median / p99 / slowest (low-end)" "$frames_low" "" "" \
    "${FRAME_TREATMENTS:-2} treatments"
