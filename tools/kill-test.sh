#!/usr/bin/env bash
# Kill-safe saves: plays treatments by themselves (the autoplay saves the preferences after
# every treatment and the ad system its played time every few seconds) and kills the game with
# SIGKILL at a random moment, RUNS times over one data folder. After each kill the saved files
# must be whole: the preferences exactly as they were or a complete newer version, and the next
# start must read every file (preferences, remote-configuration cache, consent state, image
# cache) without a warning and leave no temporary file. Then, where a small tmpfs can be
# mounted, a full disk must keep the old preferences and say so in the log.
#   tools/kill-test.sh BUILD_DIR RUNS
set -uo pipefail
build=${1:-build/rel}
runs=${2:-200}
exe="$build/dentist"
data="$build/kill-test"
rm -rf "$data" && mkdir -p "$data"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
fail() {
  echo "kill-test: run $1: $2"
  exit 1
}

# Starts the game on the folder and quits; every file must read cleanly.
check_start() {
  local run=$1 log="$data/start.log"
  "$exe" --headless --seconds 0.5 --seed 1 --data-dir "$data" --log "$log" > /dev/null 2>&1 ||
    fail "$run" "the game did not start from the saved files (see $log)"
  if grep -E '^(WARN|ERROR)|\[Prefs\].*(unreadable|cannot)|corrupt' "$log" | grep -v 'kill-test' |
    head -3 | grep -q .; then
    grep -E '^(WARN|ERROR)|unreadable|corrupt' "$log" | head -3
    fail "$run" "the start after the kill found a damaged file"
  fi
  if find "$data" -name '*.tmp*' -o -name '.*.tmp*' | grep -q .; then
    fail "$run" "temporary files were left after the next start"
  fi
}

"$exe" --headless --autoplay 1 --seed 1 --data-dir "$data" --log "$data/first.log" > /dev/null 2>&1 ||
  fail 0 "the first clean run failed"
killed=0 unchanged=0 newer=0
for ((run = 1; run <= runs; run++)); do
  cp "$data/prefs.txt" "$data/prefs.before"
  "$exe" --headless --autoplay 50 --seed "$run" --data-dir "$data" --log "$data/run.log" \
    > /dev/null 2>&1 &
  pid=$!
  sleep "0.$(printf '%03d' $((RANDOM % 1000)))"
  if kill -KILL "$pid" 2> /dev/null; then killed=$((killed + 1)); fi
  wait "$pid" 2> /dev/null
  [ -f "$data/prefs.txt" ] || fail "$run" "the preferences file is gone"
  if cmp -s "$data/prefs.txt" "$data/prefs.before"; then
    unchanged=$((unchanged + 1))
  else
    newer=$((newer + 1))
  fi
  check_start "$run"
done
echo "kill-test: $runs runs, $killed killed mid-run; preferences unchanged $unchanged," \
  "a whole newer version $newer; every start read them cleanly"

# A full disk: the old preferences stay and the failure is logged.
disk="$data/full"
mkdir -p "$disk"
if ! mount -t tmpfs -o size=256k tmpfs "$disk" 2> /dev/null; then
  echo "kill-test: no tmpfs can be mounted here; the full disk is covered by the injected" \
    "write failures of the unit tests"
  exit 0
fi
trap 'umount "$disk" 2> /dev/null' EXIT
"$exe" --headless --autoplay 1 --seed 1 --data-dir "$disk" --log "$data/disk1.log" > /dev/null 2>&1
cp "$disk/prefs.txt" "$data/prefs.full-before"
dd if=/dev/zero of="$disk/filler" bs=1k count=1024 2> /dev/null
"$exe" --headless --autoplay 1 --seed 2 --data-dir "$disk" --log "$data/disk2.log" > /dev/null 2>&1
cmp -s "$disk/prefs.txt" "$data/prefs.full-before" ||
  fail full "a save on a full disk changed the preferences file"
grep -q '\[Prefs\] could not save' "$data/disk2.log" || fail full "the failed save was not logged"
echo "kill-test: on a full disk the preferences stayed as they were and the failure was logged"
