#!/usr/bin/env bash
# Plays the front end twice in each edition, from a first start at the title to the home base after the credits, and
# checks that both plays of an edition end on the same line, hash included; only the memory peak may differ.
#   tests/app/soak_front_end_same_hash.sh path/to/gorvanth-soak
set -euo pipefail
shopt -s extglob
soak=$1
for edition in desktop phone; do
    first=$("$soak" --front-end --edition "$edition" --seeds 2-2 --floors 1-2 --seconds 10 | tail -n 1)
    second=$("$soak" --front-end --edition "$edition" --seeds 2-2 --floors 1-2 --seconds 10 | tail -n 1)
    first=${first/peak_rss_mb=+([0-9]) /}
    second=${second/peak_rss_mb=+([0-9]) /}
    echo "$edition: $first"
    echo "$edition: $second"
    [[ $first == "$second" ]]
done
