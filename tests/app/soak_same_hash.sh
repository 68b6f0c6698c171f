#!/usr/bin/env bash
# Plays the same short soak twice and checks that both end on the same line, hash included.
#   tests/app/soak_same_hash.sh path/to/gorvanth-soak
set -euo pipefail
soak=$1
first=$("$soak" --seeds 5-5 --floors 1-2 --character Soldier --seconds 15 | tail -n 1)
second=$("$soak" --seeds 5-5 --floors 1-2 --character Soldier --seconds 15 | tail -n 1)
echo "$first"
echo "$second"
[[ $first == "$second" ]]
