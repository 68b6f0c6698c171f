#!/usr/bin/env bash
# Plays the same short online soak twice, a client killed and joining again in each, and checks that both end on the
# same summary: no error, no hang and the same hash. The peak memory may differ from one run to the next.
#   tests/app/soak_online_same_hash.sh path/to/gorvanth-soak
set -euo pipefail
soak=$1
summary() {
    "$soak" --online 3 --seeds 1-1 --floors 1-2 --seconds 20 | tail -n 1 | sed 's/ peak_rss_mb=[0-9]*//'
}
first=$(summary)
second=$(summary)
echo "$first"
echo "$second"
[[ $first == "$second" ]]
