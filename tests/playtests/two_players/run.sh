#!/usr/bin/env bash
# Pilots, each with a data folder, take turns on one server. Usage: run.sh FOLDER_OF_THE_PROGRAMS
set -euo pipefail
bin=$1
scripts=$(dirname "$0")
data=$(mktemp -d)

coproc server { exec "$bin/voidlark-server" --data-dir "$data/server" --port 0; }
trap 'kill "$server_PID"; wait; rm -r "$data"' EXIT
read -r -t 60 _ _ url <&"${server[0]}"

play() { "$bin/voidlark-playtest" --developer --server "$url" --data-dir "$data/$1" "$scripts/$2.steps"; }
play ada first_falls
play bert second_races
play ada first_looks
play cara cara_finishes_first
play dan dan_flies_with_cara
