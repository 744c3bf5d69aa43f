#!/usr/bin/env bash
# Plays the real program under Xvfb and reports the share of one core it used
# while playing, its resident memory, and (with valgrind installed) the
# instructions the whole process runs per frame it presents. Needs xvfb and
# xdotool.
#   tools/measure_play.sh [BUILD_DIR] [SECONDS] [SCREENSHOT.png]
# The settings dialog is skipped (its stored choices apply), F1 starts a game,
# Enter cuts the intro short, and the player drives up and down and fires
# for SECONDS (default 20). The store and the kept games live in a scratch folder, and sound
# goes to SDL's dummy driver (the mixer still runs). The instruction count
# comes from a second game under callgrind: its counters are zeroed once play
# has begun and read after CALLGRIND_SECONDS (default 20) more of play,
# divided by the frames presented meanwhile; CALLGRIND_OUT=FILE keeps that
# profile for callgrind_annotate. The screen is 656 x 528, just room for the
# window at the picture's own size and its frame; MEASURE_SCREEN=1920x1080
# measures it at twice the size. MEASURE_WHAT=title measures the title
# screen instead (no key is pressed), MEASURE_WHAT=pause a game paused
# at the start of level 1.
set -euo pipefail
build=${1:-build}
seconds=${2:-20}
screenshot=${3:-}
callgrind_seconds=${CALLGRIND_SECONDS:-20}
what=${MEASURE_WHAT:-play}
case "$what" in
  play | title | pause) ;;
  *) echo "MEASURE_WHAT is play, title or pause" >&2; exit 2 ;;
esac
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

Xvfb -displayfd 3 -screen 0 "${MEASURE_SCREEN:-656x528}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
export TAMBERLOCK_CONFIG_DIR=$work/config XDG_STATE_HOME=$work/state TAMBERLOCK_NO_DIALOG=1 SDL_AUDIODRIVER=dummy
main_title="Tamberlock 1.6c - defend the house, one tank against the rest"

# Starts the game (under the given command, if any) and begins play on level 1.
start_game() {
  "$@" "$program" >"$work/log" 2>&1 &
  game_pid=$!
  window=$(timeout 120 xdotool search --sync --onlyvisible --name "^$main_title\$" | head -1)
  [ -n "$window" ] || { echo "the game window did not come up" >&2; cat "$work/log" >&2; exit 1; }
  xdotool windowfocus --sync "$window"
  if [ "$what" = title ]; then
    sleep "${intro_wait:-1}"
    return
  fi
  xdotool key F1
  sleep "${intro_wait:-1}"
  xdotool key Return
  sleep "${intro_wait:-1}"
  [ "$what" = pause ] && xdotool key Pause
  return 0
}

# Drives up and down and fires for the given number of seconds (or only
# waits, on the title and in a paused game).
play() {
  if [ "$what" != play ]; then
    sleep "$1"
    return
  fi
  local end=$((SECONDS + $1))
  while [ $SECONDS -lt $end ]; do
    for key in Up Down; do
      xdotool keydown "$key" key space sleep 0.8 keyup "$key"
    done
  done
}

stop_game() {
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
}

start_game
ticks() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }
hz=$(getconf CLK_TCK)
start_ticks=$(ticks)
start_ns=$(date +%s%N)
play "$seconds"
end_ticks=$(ticks)
end_ns=$(date +%s%N)
# The last moment of play, to see that it was play (ImageMagick's import).
[ -n "$screenshot" ] && import -window "$window" "$screenshot"
rss_kb=$(awk '/^VmRSS/ {print $2}' "/proc/$game_pid/status")
peak_kb=$(awk '/^VmHWM/ {print $2}' "/proc/$game_pid/status")
gl=$(grep -cE 'libGL[.X]|libGLdispatch|libOpenGL|mesa|LLVM|_dri' "/proc/$game_pid/maps" || true)
stop_game

awk -v t=$((end_ticks - start_ticks)) -v hz="$hz" -v ns=$((end_ns - start_ns)) -v rss="$rss_kb" -v peak="$peak_kb" -v gl="$gl" 'BEGIN {
  printf "CPU: %.1f %% of one core over %.1f s\n", 100 * t / hz / (ns / 1e9), ns / 1e9
  printf "Resident memory: %.1f MB now, %.1f MB at most\n", rss / 1024, peak / 1024
  printf "Mappings of GL libraries while playing: %d\n", gl
}'

command -v valgrind >/dev/null || { echo "no valgrind: no instruction count"; exit 0; }
# A paused game presents no frames to count instructions by.
[ "$what" = pause ] && exit 0
out=$work/callgrind.out
# The game runs many times slower under callgrind: give its start and intro time.
intro_wait=10
start_game valgrind --tool=callgrind --callgrind-out-file="$out" >/dev/null
callgrind_control -z "$game_pid" >/dev/null 2>&1
play "$callgrind_seconds"
callgrind_control -d "$game_pid" >/dev/null 2>&1
stop_game
# The dump holds what ran since the counters were zeroed: the total of
# instructions, and the calls of the presenter, one per frame shown.
dump=$(ls "$out".* | sort -t. -k3 -n | tail -1)
[ -n "${CALLGRIND_OUT:-}" ] && cp "$dump" "$CALLGRIND_OUT"
awk '
  /^summary:/ || /^totals:/ { total = $2 }
  # Names are written once, then referred to by their number.
  /^c?fn=\(/ {
    id = substr($1, index($1, "("))
    sub(/\).*/, ")", id)
    if (index($0, " ")) name[id] = substr($0, index($0, " ") + 1)
  }
  /^cfn=/ { presenting = (name[id] ~ /SdlDisplay::Present\(/) }
  /^calls=/ && presenting { split($1, c, "="); frames += c[2]; presenting = 0 }
  END {
    if (frames == 0) { print "no frames were presented under callgrind"; exit 1 }
    printf "Instructions per presented frame: %.2f M (%d frames, whole process)\n", total / frames / 1e6, frames
  }' "$dump"
