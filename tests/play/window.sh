#!/usr/bin/env bash
# window.sh BUILD-DIR, on an X display: clicks a new game through its prologue in the real window and ends it with
# SIGTERM. Only clicks can end the prologue, so the save shows whether they arrived.
set -euo pipefail
build=$1
temp=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$temp"' EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11

fail() {
  echo "window test: $1" >&2
  exit 1
}

# A rehearsal without a window finds where to click, and for how long.
coproc rehearsal { "$build/drive" --data-dir "$temp/rehearsal" --language English; }
ask() {
  echo "$1" >&"${rehearsal[1]}"
  read -r answer <&"${rehearsal[0]}"
}
centre='.rect | "\(.[0] + .[2] / 2 | floor) \(.[1] + .[3] / 2 | floor)"'
pause=0.5
spots=()
rounds=0
ask "wait 2"
while ask screen && [[ $(jq -r .scene <<<"$answer") != mainSc ]]; do
  ((++rounds < 200)) || fail "the rehearsal never reached the main scene"
  spot=$(jq -r ".controls | max_by(.rect[2] * .rect[3]) // empty | $centre" <<<"$answer")
  if [[ -n $spot ]]; then
    ask "tap $spot"
    [[ " ${spots[*]} " == *" $spot "* ]] || spots+=("$spot")
  fi
  ask "wait $pause"
done
ask quit

"$build/emberhost" --data-dir "$temp/game" --language English 2>"$temp/log" &
game=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Emberhost$') || fail "no window: $(<"$temp/log")"

# A wide window has bars, which the clicks must allow for: the picture is half its size, 220 from the left.
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 800 640
sleep 2
for ((round = 0; round < rounds * 3 / 2 + 10; ++round)); do
  for spot in "${spots[@]}"; do
    read -r x y <<<"$spot"
    xdotool mousemove --window "$window" $((220 + x / 2)) $((y / 2)) click 1
  done
  sleep $pause
done

kill -TERM "$game"
wait "$game" || fail "the game ended with status $?: $(<"$temp/log")"
game=
! grep '^error' "$temp/log" || fail "the game logged errors"
"$build/drive" --data-dir "$temp/game" <<<record | jq -e '.record.baseData.isPrologue == false' >/dev/null ||
  fail "the clicks did not end the prologue"
echo "window test: passed"
