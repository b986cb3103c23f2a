#!/usr/bin/env bash
# usage: run.sh PLAYTEST new|midgame|finished MINUTES FIRST_SEED [LAST_SEED]
# Lets the monkey loose on that profile for MINUTES with each seed, and checks the purse as it goes.
set -euo pipefail
playtest=$1 profile=$2 minutes=$3 first=$4 last=${5:-$4}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

{
  echo "include \"$here/$profile.steps\""
  # A dead end takes over a minute to notice, so the monkey cannot be interrupted much more often.
  for ((left = minutes * 60; left > 0; left -= 150)); do
    echo "monkey $((left < 150 ? left : 150))"
    echo "include \"$here/solvent.steps\""
  done
} >"$work/monkey.play"

# The seconds that the monkey says it played, added up.
played() { awk '/^the monkey played/ { sum += $4 } END { printf "%.0f", sum }' "$work/out"; }

status=0 total=0 started=$SECONDS
for seed in $(seq "$first" "$last"); do
  if "$playtest" --seed "$seed" "$work/monkey.play" >"$work/out"; then
    echo "seed $seed: $(played) s played"
    total=$((total + $(played)))
  else
    cat "$work/out"
    echo "seed $seed FAILED; repeat it with: $0 $playtest $profile $minutes $seed"
    status=1
  fi
done
echo "$total s of play on the $profile profile, over seeds $first to $last, in $((SECONDS - started)) s"
exit $status
