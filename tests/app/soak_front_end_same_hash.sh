#!/usr/bin/env bash
# Plays the front end twice in each edition, from a first start at the title to the home base after the credits, and
# checks that every play passes and that both plays of an edition end on the same line, hash included; only the memory
# peak may differ. The four plays keep game time, each in a data folder of its own, so they run side by side: one
# after another they took most of the test's time limit on a busy machine.
#   tests/app/soak_front_end_same_hash.sh path/to/gorvanth-soak
set -euo pipefail
shopt -s extglob
soak=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
plays=()
for edition in desktop phone; do
    for play in first second; do
        "$soak" --front-end --edition "$edition" --seeds 2-2 --floors 1-2 --seconds 10 >"$out/$edition.$play" 2>"$out/$edition.$play.err" &
        plays+=("$!:$edition.$play")
    done
done
failed=0
for entry in "${plays[@]}"; do
    if ! wait "${entry%%:*}"; then
        echo "${entry#*:} failed:"
        tail -n 20 "$out/${entry#*:}" "$out/${entry#*:}.err"
        failed=1
    fi
done
((failed == 0))
for edition in desktop phone; do
    first=$(tail -n 1 "$out/$edition.first")
    second=$(tail -n 1 "$out/$edition.second")
    first=${first/peak_rss_mb=+([0-9]) /}
    second=${second/peak_rss_mb=+([0-9]) /}
    echo "$edition: $first"
    echo "$edition: $second"
    [[ $first == "$second" ]]
done
