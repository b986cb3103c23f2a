#!/usr/bin/env bash
# usage: run.sh PLAYTEST KILLS
# Kills the game at random moments of a visit to the garage in which a skin is bought with two currencies.
# The profile must open afterwards, and hold the whole purchase or none of it.
set -euo pipefail
playtest=$1 kills=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() { "$playtest" --data-dir "$work/data" "$here/$1.steps"; }
restore() { rm -rf "$work/data" && cp -r "$work/pilot" "$work/data"; }
now_ms() { date +%s%3N; }

play pilot
cp -r "$work/data" "$work/pilot"
start=$(now_ms)
play buy
span_ms=$(($(now_ms) - start))

before=0 after=0
for ((tries = 0; before + after < kills; ++tries)); do
  ((tries < kills * 10)) || { echo "the game keeps ending before it can be killed"; exit 1; }
  restore
  delay_ms=$((span_ms / 3 + RANDOM % (span_ms * 2 / 3)))  # The first third is loading.
  status=0
  # The pipe stays open until the game's own process has followed the driver.
  timeout --foreground --signal KILL "${delay_ms}e-3" "$playtest" --data-dir "$work/data" "$here/buy.steps" | cat || status=$?
  ((status != 0 && status != 124)) || continue
  ((status == 137)) || { echo "the visit failed by itself"; exit 1; }
  if play bought 2>/dev/null; then
    ((++after))
  elif play not_bought; then
    ((++before))
  else
    echo "a kill after $delay_ms ms left half a purchase"
    exit 1
  fi
  play reopens || { echo "a kill after $delay_ms ms spoiled the profile"; exit 1; }
done
echo "$before kills before the purchase was stored, $after after"
