#!/bin/bash
# bake-effect.sh RECIPE.sfx CLIP.wav SOUND_FONT: mixes the layers of a recipe. docs/sound.md describes its lines.
source "$(dirname "$0")/common.sh"

# Overtones as multiples of the pitch, quietest first: each one mixed in halves those before it.
readonly metal_partials="5.4 3.93 2.76 1.51 1" bell_partials="4.02 3 2.01 1"
readonly headroom_db=-18

layers=()
finish=()
peak=

# partials LENGTH PITCH RATIO...: prints the SoX effects that sound them together.
partials() {
  local length=$1 pitch=$2 mode=create ratio
  for ratio in "${@:3}"; do
    echo synth "$length" sine $mode "$(calc "$pitch * $ratio")"
    mode=mix
  done
}

# add_layer VOICE START LENGTH ATTACK GAIN PITCH [EFFECT...]
add_layer() {
  (($# >= 6)) || fail "a layer needs a voice, start, length, attack, gain and pitch"
  local voice=$1 start=$2 length=$3 attack=$4 gain=$5 pitch=$6
  local file=$work/layer${#layers[@]}.sox input=(-r $rate -c 1 -n) sound decay
  decay=$(calc "$length - $attack - 0.001")
  # Three straight fades make a cubic one, close to the way a struck thing dies away.
  local envelope="fade h $attack fade t 0 $length $decay fade t 0 $length $decay fade t 0 $length $decay"
  case $voice in
    sine | triangle | square | sawtooth) sound="synth $length $voice $pitch" ;;
    noise) sound="synth $length whitenoise gain -6 bandpass ${pitch/:/ } bandpass ${pitch%:*} 0.5q" ;;
    rumble) sound="synth $length brownnoise gain -6 lowpass $pitch highpass 45" ;;
    metal) sound=$(partials "$length" "$pitch" $metal_partials) ;;
    bell) sound=$(partials "$length" "$pitch" $bell_partials) ;;
    score)
      render_score "${source_file%.sfx}.abc" "$work/score.wav"
      input=(-V1 "$work/score.wav") sound="remix - trim 0 $length"
      envelope="fade h $attack $length $(calc "$length / 3")"
      ;;
    *) fail "unknown voice '$voice'" ;;
  esac
  strict_sox "${input[@]}" "$file" $sound gain $headroom_db "${@:7}" $envelope gain -n $headroom_db gain "$gain" pad "$start"
  layers+=(-v 1 "$file")
}

line=0
while read -ra words || ((${#words[@]})); do
  place=$source_file:$((++line))
  case ${words[0]:-#} in
    \#*) ;;
    peak) peak=${words[1]:-} ;;
    finish) finish+=("${words[@]:1}") ;;
    *) add_layer "${words[@]}" ;;
  esac
done <"$source_file"

place=$source_file
[[ -n $peak && ${#layers[@]} -gt 0 ]] || fail "a recipe needs a peak and a layer"

# The silent input lets a single layer be mixed too. A clip holds one of the game's players, so its dead end is cut.
strict_sox -r $rate -c 1 -n "$work/silence.sox" trim 0 0.01
strict_sox -m "${layers[@]}" -v 1 "$work/silence.sox" -b 16 -c 1 "$work/clip.wav" pad 0 0.5 "${finish[@]}" remix - highpass 35 \
  gain -n -1 reverse silence 1 1s -50d fade h 0.01 reverse fade h 0.0005 gain -n "$peak"
deliver "$work/clip.wav"
