# Shared by the two bakers, whose arguments are SOURCE CLIP SOUND_FONT.
set -euo pipefail
export LC_ALL=C

readonly source_file=$1 clip=$2 sound_font=$3
readonly rate=44100
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The place that an error message blames.
place=$source_file

fail() {
  echo "$place: error: $*" >&2
  exit 1
}

calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }

# SoX with repeatable noise and no dither. Any warning, clipping above all, is an error.
strict_sox() {
  local said
  said=$(sox -R -D -V2 "$@" 2>&1) && [[ -z $said ]] || fail "$said"
}

# render_score SCORE WAV: leaves the MIDI file in $work/score.mid. abc2midi exits with 0 whatever it finds.
render_score() {
  local place=$1 said
  said=$(abc2midi "$1" -o "$work/score.mid" 2>&1) || fail "$said"
  if grep -qiE 'warning|error' <<<"$said" || [[ ! -s $work/score.mid ]]; then fail "$said"; fi
  said=$(fluidsynth -niq -r $rate -g 0.25 -O float -T wav -F "$2" -o synth.chorus.active=0 \
    -o synth.reverb.room-size=0.6 -o synth.reverb.damp=0.4 -o synth.reverb.level=0.7 -o synth.reverb.width=0.9 \
    "$sound_font" "$work/score.mid" 2>&1) || fail "$said"
}

# Only a finished clip reaches its place, so an interrupted bake is never taken for a good one.
deliver() {
  mkdir -p "$(dirname "$clip")"
  mv "$1" "$clip"
}
