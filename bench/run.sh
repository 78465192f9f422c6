#!/usr/bin/env bash
# Runs every benchmark and prints one table: the engine's micro benchmarks (Google Benchmark),
# then the goals, each against its baseline measured in this same run: start-up against a bare
# SDL start and against a program doing only what the first menu frame needs, the drawn frame,
# tweens and components against plain loops, memory over many treatments, the size of what
# ships, and autoplayed treatments drawn into the software target at 1280x720 and 2340x1080
# (frame times, peak memory, raster cache on disk) beside the bare loop of the same images.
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

# Frame times of autoplayed treatments, every frame drawn into the software target, with the
# run's peak memory and what its raster cache keeps on disk: "median / p99 / slowest|peak MB|KB".
frames() {
    local data="$work/frames$1"
    "$game" --headless --autoplay "${FRAME_TREATMENTS:-2}" --seed 13 --frame-times \
        --data-dir "$data" --log "$data.log" ${2:+--window "$2"} ${3:+--device "$3"} \
        > "$data.out" 2>/dev/null
    local times peak disk
    times=$(sed -nE 's/.*median ([0-9.]+) ms, 99th percentile ([0-9.]+) ms, slowest ([0-9.]+) ms.*/\1 \/ \2 \/ \3/p' \
        "$data.log")
    peak=$(sed -nE 's/.*peak ([0-9]+) MB.*/\1/p' "$data.out" | tail -1)
    disk=$(du -sk "$data/raster_cache" 2>/dev/null | cut -f1)
    echo "$times|$peak|${disk:-0}"
}
field() { echo "$1" | cut -d'|' -f"$2"; }
frames_720=$(frames 1 1280x720)
frames_1080=$(frames 2 2340x1080)
frames_low=$(frames 3 "" config/devices/low-end)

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
# The drawn frame and its bare loop, steady, and the drawn treatment beside the bare loop.
drawn_rows() {
    local size=$1 run=$2 drawn bare bare_ms
    drawn=$(micro "BM_GameFrame_SimulationAndDrawing/${size/x//}")
    bare=$(micro "BM_BareSdl_SameImages/${size/x//}")
    bare_ms=$(awk -v us="$bare" 'BEGIN { printf "%.2f", us / 1000 }')
    row "drawn game frame at $size, vs bare loop" "$(printf '%.0f' "$drawn") us" \
        "$(printf '%.0f' "$bare") us" "$(ratio "$drawn" "$bare")" "<= 1.2x"
    row "drawn treatment at $size: frame ms med/p99/max" "$(field "$run" 1)" "$bare_ms ms bare" \
        "$(ratio "$(field "$run" 1 | cut -d' ' -f1)" "$bare_ms")" "$3"
    row "drawn treatment at $size: peak memory" "$(field "$run" 2) MB" "" "" "$4"
    row "drawn treatment at $size: raster cache on disk" "$(field "$run" 3) KB" "" "" "<= 32768 KB"
}
drawn_rows 1280x720 "$frames_720" "<= 6 / 16.7 / 200" "<= 120 MB"
drawn_rows 2340x1080 "$frames_1080" "<= 8 / 20 / 250" "<= 180 MB"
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
row "frame ms, median / p99 / slowest (low-end)" "$(field "$frames_low" 1)" "" "" \
    "${FRAME_TREATMENTS:-2} treatments"
