#!/usr/bin/env bash
# Plays the real program under Xvfb and reports the share of one core it used
# while playing and its resident memory. Needs xvfb and xdotool.
#   tools/measure_play.sh [BUILD_DIR] [SECONDS] [SCREENSHOT.png]
# The settings dialog is skipped (its stored choices apply), F1 starts a game,
# Enter cuts the intro short, and the player drives up and down and fires
# for SECONDS (default 20). The
# store and the kept games live in a scratch folder, and sound goes to SDL's dummy driver (the
# mixer still runs).
set -euo pipefail
build=${1:-build}
seconds=${2:-20}
screenshot=${3:-}
program=$build/tamberlock
[ -x "$program" ] || { echo "no $program: build first" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid="" game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
export TAMBERLOCK_CONFIG_DIR=$work/config XDG_STATE_HOME=$work/state TAMBERLOCK_NO_DIALOG=1 SDL_AUDIODRIVER=dummy

"$program" >"$work/log" 2>&1 &
game_pid=$!

main_title="Tamberlock 1.6c - defend the house, one tank against the rest"
window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$main_title\$" | head -1)
[ -n "$window" ] || { echo "the game window did not come up" >&2; cat "$work/log" >&2; exit 1; }
xdotool windowfocus --sync "$window"
xdotool key F1
sleep 1
xdotool key Return
sleep 1

ticks() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }
hz=$(getconf CLK_TCK)
start_ticks=$(ticks)
start_ns=$(date +%s%N)
end=$((SECONDS + seconds))
while [ $SECONDS -lt $end ]; do
  for key in Up Down; do
    xdotool keydown "$key" key space sleep 0.8 keyup "$key"
  done
done
end_ticks=$(ticks)
end_ns=$(date +%s%N)
# The last moment of play, to see that it was play (ImageMagick's import).
[ -n "$screenshot" ] && import -window "$window" "$screenshot"
rss_kb=$(awk '/^VmRSS/ {print $2}' "/proc/$game_pid/status")
peak_kb=$(awk '/^VmHWM/ {print $2}' "/proc/$game_pid/status")

awk -v t=$((end_ticks - start_ticks)) -v hz="$hz" -v ns=$((end_ns - start_ns)) -v rss="$rss_kb" -v peak="$peak_kb" 'BEGIN {
  printf "CPU: %.1f %% of one core over %.1f s\n", 100 * t / hz / (ns / 1e9), ns / 1e9
  printf "Resident memory: %.1f MB now, %.1f MB at most\n", rss / 1024, peak / 1024
}'
