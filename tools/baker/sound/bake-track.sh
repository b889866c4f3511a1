#!/bin/bash
# bake-track.sh SCORE.abc CLIP.ogg SOUND_FONT: renders a score as a levelled loop without a gap.
source "$(dirname "$0")/common.sh"

readonly loudness_db=-22 ceiling_db=-6.5 vorbis_quality=3

# The written length of the score in samples. abc2midi ends each voice a few ticks late, so lengths are rounded to
# the nearest quaver.
musical_length() {
  mftext "$work/score.mid" | awk -v rate=$rate '
    /^Header/ { split($NF, field, "="); quaver = field[2] / 2 }
    /Tempo/ { split($NF, field, "="); if (tempo && tempo != field[2]) fault = "a loop keeps one tempo"; tempo = field[2] }
    /end of track/ { split($1, field, "="); if (field[2] > ticks) ticks = field[2] }
    END {
      if (fault) { print fault; exit 1 }
      printf "%.0f", int(ticks / quaver + 0.5) / 2 * tempo / 1e6 * rate
    }'
}

render_score "$source_file" "$work/full.wav"
length=$(musical_length) || fail "$length"

# What rings on after the last bar is laid over the first, as it would be if the band played the piece again.
strict_sox -V1 "$work/full.wav" "$work/tail.wav" trim "${length}s" fade h 0 -0 0.5
strict_sox -V1 -m -v 1 "$work/full.wav" -v 1 "$work/tail.wav" "$work/loop.wav" trim 0 "${length}s"

read -r peak loudness < <(sox -V1 "$work/loop.wav" -n stats 2>&1 | awk '/^(Pk|RMS) lev/ { printf "%s ", $4 } END { print "" }')
gain=$(calc "($loudness_db - $loudness < $ceiling_db - $peak) ? $loudness_db - $loudness : $ceiling_db - $peak")
strict_sox "$work/loop.wav" -C $vorbis_quality --comment "" "$work/clip.ogg" gain "$gain"
deliver "$work/clip.ogg"
