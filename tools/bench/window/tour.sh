# The way through the game that `run` takes. A copy of the game without a window goes along, and tells where to click.

fights=0

# begin_rehearsal DATA-DIR
begin_rehearsal() {
  cp -r "$1" "$1-rehearsal"
  coproc rehearsal { exec "$build/drive" --data-dir "$1-rehearsal" --seed 1; }
}

ask() {
  echo "$1" >&"${rehearsal[1]}"
  read -r answer <&"${rehearsal[0]}"
}

pause() {
  ask "wait $1"
  sleep "$1"
}

# controls PATTERN: sets `found` to the paths of those that a tap would reach now.
controls() {
  ask screen
  mapfile -t found < <(jq -r --arg pattern "/$1\$" '.controls[].path | select(test($pattern))' <<<"$answer")
}

tap() {
  local x y
  controls "$1"
  ((${#found[@]})) || { echo "the tour is lost: there is no $1" >&2 && exit 1; }
  read -r x y < <(jq -r --arg path "${found[0]}" \
    'first(.controls[] | select(.path == $path)).rect | "\(.[0] + .[2] / 2 | floor) \(.[1] + .[3] / 2 | floor)"' <<<"$answer")
  ask "tap $x $y"
  xdotool mousemove --window "$window" "$x" "$y" click 1
  pause 0.4
}

tap_if_there() {
  controls "$1"
  ((${#found[@]} == 0)) || tap "$1"
}

start_busiest_fight() {
  tap_if_there attendance/close
  for control in boosts/burning skills/{0..3} menu_growth; do tap "$control"; done
}

visit_every_menu() {
  tap menu_close
  for menu in growth darkworld relic store dungeon; do
    tap "menu_$menu"
    controls 'tab_[^/]*/tab'
    for tab in "${found[@]##*/tab_}"; do tap "tab_$tab"; done
  done
  for side in achivement drawing present option mine mail; do
    tap "side/$side"
    tap close
  done
}

# fight CONTROL: the squad wins some fights within seconds, and leaves the others by the door.
fight() {
  tap "$1"
  tap_if_there yesPop/yes
  pause 1.5
  [[ -z ${SHOTS:-} ]] || import -window root "$SHOTS/$((++fights)).png"
  pause 6
  tap_if_there side/door
  tap_if_there yesPop/yes
  pause 3
  tap_if_there '(reward|conPop)/ok'
}

visit_every_dungeon() {
  for way in ambush:ambush/0/enter prison:prison/enter hero:hero/0/enter angel:board_btn dragon:board_btn; do
    tap "tab_${way%:*}/tab"
    fight "${way#*:}"
  done
  fight side/meter
}
