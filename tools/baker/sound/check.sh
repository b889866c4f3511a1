#!/bin/bash
# check.sh SOUND_DIR: measures every baked clip, prints the figures, and fails on an unfit one.
set -euo pipefail
export LC_ALL=C
cd "$1"

# Each track with its least length in seconds.
declare -A tracks=([intro]=30 [prologue]=30 [nor]=60 [ambush]=30 [prison]=30 [hero]=30 [angel]=30 [dragon]=30 [success]=4)
readonly music_volume=0.5 longest_effect=2.5

# crowd NAME: how many copies may start in one frame, times the volume that the game plays them at.
crowd() {
  case $1 in
    sw_?) echo "12 * 0.3" ;;
    walk_?) echo "12 * 0.5" ;;
    hit?) echo "6 * 0.5" ;;
    coin) echo 6 ;;
    arrowhit? | magichit?) echo 5 ;;
    angelwalk_roop) echo 20 ;;
    arcangel) echo 2 ;;
    *) echo 1 ;;
  esac
}

faults=0
# expect CONDITION FAULT: about the clip in $file.
expect() {
  awk "BEGIN { exit !($1) }" && return
  echo "$file: $2 ($1)" >&2
  faults=$((faults + 1))
}

# measure SOX_ARGUMENT...: sets seconds, peak and rms (dB), and step, the largest jump between two samples.
measure() {
  read -r seconds peak rms step < <(sox "$@" stat 2>&1 | awk '
    function db(x) { return x > 0 ? 20 * log(x) / log(10) : -120 }
    /^Length/ { seconds = $3 }
    /^M.*imum amplitude/ { x = $3 < 0 ? -$3 : $3; if (x > peak) peak = x }
    /^RMS +amplitude/ { rms = $3 }
    /^Maximum delta/ { step = $3 }
    END { printf "%.2f %.1f %.1f %f\n", seconds, db(peak), db(rms), step }')
}

# Plays the end of a track into its start, as the loop does.
check_seam() {
  local joined before after
  joined=$(mktemp)
  { sox "$file" -t f32 - trim -4410s && sox "$file" -t f32 - trim 0 4410s; } >"$joined"
  for channel in 1 2; do
    local seam=(-t f32 -r 44100 -c 2 "$joined" -n remix "$channel")
    measure "${seam[@]}" trim 0 4410s && before=$step
    expect "$rms > -60" "a gap before the loop starts again"
    measure "${seam[@]}" trim 4410s && after=$step
    measure "${seam[@]}" trim 4409s 2s
    expect "$step < 0.02 && ($step <= $before || $step <= $after)" "a click at the seam"
  done
  rm "$joined"
}

music_peak=-120
for name in $(printf '%s\n' "${!tracks[@]}" | sort); do
  file=bgm/$name.ogg
  [[ -f $file ]] || { expect 0 missing && continue; }
  measure "$file" -n
  echo "$file $seconds s, peak $peak dB, rms $rms dB"
  expect "$seconds >= ${tracks[$name]}" "too short"
  expect "$peak < -5" "too little headroom"
  expect "$rms > -25 && $rms < -21" "out of level with the other tracks"
  music_peak=$(awk "BEGIN { print ($peak > $music_peak ? $peak : $music_peak) }")
  check_seam
done

for file in eff/*.wav; do
  name=$(basename "$file" .wav)
  measure "$file" -n
  echo "$file $seconds s, peak $peak dB, rms $rms dB"
  expect "$(soxi -r "$file") == 44100 && $(soxi -c "$file") == 1 && $(soxi -b "$file") == 16" "wrong format"
  expect "$seconds > 0.03 && $seconds < $longest_effect" "wrong length"
  expect "$rms > -46" "inaudible"
  expect "$(crowd "$name") * 10 ^ ($peak / 20) + $music_volume * 10 ^ ($music_peak / 20) < 1" "clips over the music"
  [[ $name != btn ]] || expect "$seconds < 0.1 && $peak < -12" "too much for every press"
  measure "$file" -n trim -8s
  expect "$peak < -60" "ends with a click"
done

((faults == 0))
