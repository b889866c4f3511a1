#!/usr/bin/env bash
# drive.sh DRIVE: holds the program to its protocol, from a working directory that is not its own.
set -euo pipefail
drive=$1
temp=$(mktemp -d)
trap 'rm -rf "$temp"' EXIT
cd "$temp"

printf '%s\n' 'wait 2' screen record 'shot a picture.png' 'tap 1' 'wait -1' dance 'away 60' quit 'wait 1' |
  "$drive" --data-dir data >answers

expect() { jq --exit-status --slurp "$1" answers >/dev/null || { echo "not so: $1" && cut -c-300 answers && exit 1; }; }
expect 'map(.errors | length) == [0, 0, 0, 0, 1, 1, 1, 0, 0]'
expect 'map(.quit) | index(true) == 8'
expect '.[1] | .scene == "startSc" and ([.labels[0], .sprites[0], .controls[0]] | all(.path and (.rect | length) == 4))'
expect '.[2].record.baseData.isPrologue'
[[ -s 'a picture.png' && -s data/data.json ]]

status=0
"$drive" --data-dir data --scene nowhere </dev/null 2>message || status=$?
[[ $status == 2 && $(<message) == 'drive: there is no scene "nowhere"' ]]

for scene in proSc loadingSc mainSc; do
  status=0
  "$drive" --data-dir data --scene $scene </dev/null 2>message || status=$?
  [[ $status == 2 && $(<message) == "drive: the scene \"$scene\" can only be reached from the start scene" ]]
done
