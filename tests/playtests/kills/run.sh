#!/usr/bin/env bash
# usage: run.sh PLAYTEST KILLS [SEED]                 kills the game KILLS times at random moments of a visit
#        run.sh PLAYTEST --at STEP FRAME MICROSECONDS  kills it once, there, as a failure prints it
#
# A visit collects a daily reward, buys with coins, diamonds and gems, buys and opens boxes and wins a level: each step
# is one commit of the profile. Each kill launches the game for one step, as the steps before it left the profile, and
# kills it at a random moment of that step: a random frame, and a random time into it. The profile must then open and
# hold each step whole or not at all; played on from there, the visit must end as one that was never killed, so that
# nothing is lost or paid twice.
# Every commit must have seen kills on both sides of it, or the run proves nothing and fails.
set -euo pipefail
playtest=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each step of the visit (a steps file here) and the keys that it leaves; the first row is the pilot as it starts.
# The coins caught in a level vary with all that the game did before it, but far less than the award that a double
# payment would add.
steps=(
  'pilot|Coins 2000000|diamond 5000|gem0 100|DailyRewardsCollected absent|Inventory_Bomb 1|"Lark Ember" absent|blueLootBox 0|blueLootBox_Value absent|LevelCompleted 20|AdventurePendingStar absent|adventure_Level20 0|playerStars 0'
  'daily_reward|Coins 2001000|DailyRewardsCollected 1'
  'diamonds|Coins 1987000|diamond 5005'
  'bombs|diamond 4993|Inventory_Bomb 11'
  'skin|diamond 4933|gem0 96|"Lark Ember" 1'
  'box|diamond 4929|blueLootBox 1'
  'boxes|diamond 4919|blueLootBox 4'
  'open_box|blueLootBox 3|blueLootBox_Value 1|Coins 1989000'
  'victory|Coins between 1990000 2000000|diamond between 4919 4925|LevelCompleted 21|AdventurePendingStar 20'
  'map|AdventurePendingStar absent|adventure_Level20 1|playerStars 1'
)
last=$((${#steps[@]} - 1))
names=()

# state_K.play expects the profile as it is after step K.
declare -A stored=()
for ((k = 0; k <= last; ++k)); do
  IFS='|' read -r -a row <<<"${steps[k]}"
  names+=("${row[0]}")
  for pair in "${row[@]:1}"; do
    [[ $pair == \"* ]] && key=${pair%\"*}\" || key=${pair%% *}
    stored[$key]=${pair#"$key "}
  done
  for key in "${!stored[@]}"; do
    read -r -a value <<<"${stored[$key]}"
    if [[ ${value[0]} == between ]]; then
      echo "expect key $key >= ${value[1]}"
      echo "expect key $key <= ${value[2]}"
    else
      echo "expect key $key ${stored[$key]}"
    fi
  done >"$work/state_$k.play"
done

# The visit from step $1 on. One that picks up after a collected reward must not be offered it again.
visit() {
  local k
  echo 'clock +25h'
  echo 'launch'
  if (($1 == 1)); then
    echo 'expect object Home within 10'
  else
    echo 'expect scene Main within 10'
    echo 'wait 5'
    echo 'expect no object DailyReward'
    # The day's offer shows again, and the game reopens on the menu that it was left in.
    echo 'tap? CloseButton within 1'
    echo 'tap? BackButton within 0.5'
    echo 'expect state HomeScene within 5'
  fi
  for ((k = $1; k <= last; ++k)); do echo "include \"$here/${names[k]}.steps\""; done
}
for ((k = 1; k <= last + 1; ++k)); do visit "$k" >"$work/from_$k.play"; done
play() { "$playtest" --data-dir "$work/data" "$@"; }
# The step after which the profile stands, or nothing if it matches none.
landed() {
  local k
  for ((k = 0; k <= last; ++k)); do
    if play "$work/state_$k.play" >/dev/null 2>&1; then
      echo "$k"
      return
    fi
  done
}

# profile_K is the data folder as step K left it; the game took frames[K] frames to launch and play that step.
"$playtest" --data-dir "$work/profile_0" "$here/pilot.steps"
frames=(0)
for ((k = 1; k <= last; ++k)); do
  { head -n -$((last - k)) "$work/from_$k.play"; echo quit; } >"$work/only_$k.play"
  cp -r "$work/profile_$((k - 1))" "$work/data"
  ended=$(play --kill-in-frame 1000000000 "$work/only_$k.play" 2>&1) || { echo "$ended"; exit 1; }
  frames+=("$(sed -n 's/^the launch ended after \([0-9]*\) frames.*/\1/p' <<<"$ended")")
  [[ ${frames[k]} =~ ^[0-9]+$ ]] || { echo "$ended"; echo "the frames of step ${names[k]} could not be counted"; exit 1; }
  [[ $(landed) == "$k" ]] || { play "$work/state_$k.play" || true; echo "step ${names[k]} did not store its own keys"; exit 1; }
  mv "$work/data" "$work/profile_$k"
done

# Kills the game in frame $2 of the launch for step $1, $3 microseconds into it. Sets `state` to the step after which
# the profile stands, or to -1 if the visit ended first.
kill_at() {
  local step=$1 status=0 repeat="repeat it with: $0 $playtest --at ${names[$1]} $2 $3"
  rm -rf "$work/data" && cp -r "$work/profile_$((step - 1))" "$work/data"
  # The pipe stays open until the game's own process has followed the driver.
  play --kill-in-frame "$2" --kill-after "$3" "$work/from_$step.play" 2>&1 | cat >"$work/killed.log" || status=$?
  state=-1
  ((status != 0)) || return 0
  ((status == 137)) || { cat "$work/killed.log"; echo "the visit failed by itself; $repeat"; exit 1; }
  state=$(landed)
  if [[ -z $state ]] || ((state < step - 1)); then
    play "$work/state_$((step - 1)).play" || true
    play "$work/state_$step.play" || true
    echo "a kill during step ${names[step]} left a step half stored, or undid one; $repeat"
    exit 1
  fi
  play "$work/from_$((state + 1)).play" >"$work/resumed.log" 2>&1 ||
    { cat "$work/resumed.log"; echo "after a kill in step ${names[step]}, the visit could not go on; $repeat"; exit 1; }
  play "$work/state_$last.play" ||
    { echo "a kill in step ${names[step]} changed how the visit ended; $repeat"; exit 1; }
}

if [[ $2 == --at ]]; then
  for ((step = 1; step < last; ++step)); do [[ ${names[step]} != "$3" ]] || break; done
  kill_at "$step" "$4" "$5"
  ((state >= 0)) && echo "killed after step ${names[state]}" || echo "the visit ended before the kill"
  exit 0
fi

kills=$2 seed=${3:-$RANDOM}
RANDOM=$seed
# For each step: kills that landed before its commit and after it, the latest frame before and the earliest after.
before=() after=() latest=() earliest=()
for ((k = 0; k <= last; ++k)); do before+=(0) after+=(0) latest+=(0) earliest+=(1000000000); done

# Anywhere in the step, beyond the kills so far on the side that none has reached, or close around the commit.
pick_frame() {
  local k=$1 from=1 to=${frames[$1]}
  if ((before[k] > 0 && after[k] > 0)); then
    ((RANDOM % 2)) || { from=$((latest[k] > 3 ? latest[k] - 2 : 1)) to=$((earliest[k] + 2)); }
  elif ((before[k] > 0)); then
    from=$((latest[k] + 1))
  elif ((after[k] > 0)); then
    to=$((earliest[k] > 1 ? earliest[k] - 1 : 1))
  fi
  ((to >= from)) || to=$from
  echo $((from + (RANDOM * 32768 + RANDOM) % (to - from + 1)))
}

# The step with the fewest kills, or one that has yet to see kills on both sides.
pick_step() {
  local k best=1
  for ((k = 1; k <= last; ++k)); do
    if ((before[k] == 0 || after[k] == 0)); then
      ((before[best] == 0 || after[best] == 0)) && ((before[best] + after[best] <= before[k] + after[k])) || best=$k
    elif ((before[best] > 0 && after[best] > 0 && before[k] + after[k] < before[best] + after[best])); then
      best=$k
    fi
  done
  echo "$best"
}

covered() { for ((k = 1; k <= last; ++k)); do ((before[k] > 0 && after[k] > 0)) || return 1; done; }

landings=0 tries=0 started=$SECONDS
while ((landings < kills)) || ! covered; do
  ((tries++ < 3 * kills + 40)) || break
  step=$(pick_step)
  frame=$(pick_frame "$step")
  kill_at "$step" "$frame" $((RANDOM % 2000))
  ((state >= 0)) || continue
  ((++landings))
  if ((state < step)); then
    ((++before[step], frame > latest[step])) && latest[step]=$frame
  else
    ((++after[step], frame < earliest[step])) && earliest[step]=$frame
  fi
done

echo "$landings kills in $((SECONDS - started)) s (seed $seed), each in a launch for one step:"
for ((k = 1; k <= last; ++k)); do
  printf '  %-12s %3d before its commit (the latest in frame %d), %3d after it (the earliest in frame %d) of %d\n' \
    "${names[k]}" "${before[k]}" "${latest[k]}" "${after[k]}" "${earliest[k]}" "${frames[k]}"
done
covered || { echo "some commit saw no kill on one of its sides; repeat with seed $seed"; exit 1; }
# A kill that comes after the visit has ended lands nowhere; too many of those and the run fell short.
((landings >= kills)) || { echo "only $landings of $kills kills landed in $tries launches; repeat with seed $seed"; exit 1; }
