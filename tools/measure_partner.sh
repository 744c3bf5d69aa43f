#!/usr/bin/env bash
# What the computer partner is worth: tamberlock-bot plays every shipped
# level alone and then with the partner beside it, on the same seeds, and the
# levels won and the points are added up.
#
#   tools/measure_partner.sh [BUILD_DIR] [SEEDS] [MINUTES]
#
# Each level is played as a game's first level (its file copied as level1.tlv
# into a folder of its own), seeds 1 to SEEDS (default 3), for at most MINUTES
# (default 5) of play each. Player 1's points are the bot's; the partner's
# count from its last return to the game.
set -euo pipefail
build=${1:-build}
seeds=${2:-3}
minutes=${3:-5}
bot="$build/tamberlock-bot"
[ -x "$bot" ] || { echo "no $bot: build the tamberlock-bot target first" >&2; exit 2; }
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

won_alone=0 points_alone=0 won_both=0 points_both=0 partner_points=0 games=0
printf '%-6s %-5s %-22s %s\n' level seed alone "with the partner"
for file in $(ls "$here"/levels/level*.tlv | sort -V); do
  level=$(basename "$file" .tlv)
  level=${level#level}
  mkdir -p "$work/$level"
  cp "$file" "$work/$level/level1.tlv"
  for seed in $(seq 1 "$seeds"); do
    alone=$("$bot" "$work/$level" "$seed" "$work/alone.sim" "$minutes" || true)
    both=$("$bot" --partner "$work/$level" "$seed" "$work/both.sim" "$minutes" || true)
    rm -f "$work/alone.sim" "$work/both.sim"
    score() { sed -n 's/.*, score \(-\{0,1\}[0-9]*\).*/\1/p' <<<"$1"; }
    [[ $alone == won* ]] && won_alone=$((won_alone + 1))
    [[ $both == won* ]] && won_both=$((won_both + 1))
    points_alone=$((points_alone + $(score "$alone")))
    points_both=$((points_both + $(score "$both")))
    partner_points=$((partner_points + $(sed -n "s/.*the partner's \(-\{0,1\}[0-9]*\).*/\1/p" <<<"$both")))
    games=$((games + 1))
    printf '%-6s %-5s %-22s %s\n' "$level" "$seed" "${alone%% after*} $(score "$alone")" \
      "${both%% after*} $(score "$both") + $(sed -n "s/.*the partner's \(-\{0,1\}[0-9]*\).*/\1/p" <<<"$both")"
  done
done
echo
echo "games: $games"
echo "tamberlock-bot alone:            levels won $won_alone, points $points_alone"
echo "tamberlock-bot with the partner: levels won $won_both, points $points_both (the partner's $partner_points)"
