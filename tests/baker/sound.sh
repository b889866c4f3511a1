#!/bin/bash
# sound.sh TOOL_DIR SOUND_FONT: the sound baker cuts exactly, repeats itself, and refuses broken sources by name.
set -eu
tools=$1 font=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() { echo "$*" >&2 && exit 1; }
score() { printf 'X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%b\n' "$1"; }
bake() { bash "$tools/bake-$1.sh" "$2" "$3" "$font"; }

# refuses BAKER SOURCE REASON
refuses() {
  if bake "$1" "$2" refused 2>said; then fail "$2 was baked"; fi
  grep -q "^$2.*error" said && grep -q "$3" said && [[ ! -e refused ]] || fail "$2: $(cat said)"
}

score 'V:1\n%%MIDI program 48\nzDEF|G4|' >good.abc
printf 'peak -9\nnoise 0 0.1 0.01 0 900:1q\n' >good.sfx
for take in 1 2; do
  bake track good.abc $take.ogg
  bake effect good.sfx $take.wav
done
cmp 1.ogg 2.ogg
cmp 1.wav 2.wav
[[ $(soxi -s 1.ogg) == 176400 ]] || fail "two bars at 120 are not four seconds"
sox 1.ogg -n trim 0 0.2 stat 2>&1 | awk '/^RMS +amp/ { exit !($3 > 0.005) }' || fail "the last note does not ring over the opening rest"

score 'CDEF|CDE|CDEF|' >short-bar.abc
refuses track short-bar.abc 'time units'
score 'V:1\nCDEF|CDEF|\nV:2\nC4|' >short-voice.abc
refuses track short-voice.abc 'notes long'
printf 'peak -9\nkazoo 0 0.1 0.01 0 900\n' >voice.sfx
refuses effect voice.sfx ':2: .*kazoo'
printf 'peak 6\nsine 0 0.1 0.01 0 900\n' >loud.sfx
refuses effect loud.sfx clipped
