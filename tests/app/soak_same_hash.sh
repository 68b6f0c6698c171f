#!/usr/bin/env bash
# Plays the same short soak twice and checks that both pass and end on the same line, hash included. The peak memory
# may differ from one run to the next.
#   tests/app/soak_same_hash.sh path/to/gorvanth-soak
set -euo pipefail
soak=$1
summary() {
    "$soak" --seeds 5-5 --floors 1-2 --character Soldier --seconds 15 | tail -n 1 | sed 's/ peak_rss_mb=[0-9]*//'
}
first=$(summary)
second=$(summary)
echo "$first"
echo "$second"
[[ $first == "$second" ]]
