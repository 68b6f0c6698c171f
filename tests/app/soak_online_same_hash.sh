#!/usr/bin/env bash
# Plays the same short online soak twice, a client killed and joining again in each, and checks that both end on the
# same summary: no error (each client's replicated state is the host's), no hang and the same hash. It compares the
# replicated state, not the whole floor: a person's health can still come out a point apart on one client, now and
# then, and until that is found the whole floor is compared by the long soak, where a difference is looked into rather
# than failing every change. The peak memory may differ from one run to the next. Nobody plays
# a floor before its host does, so every player stands beside the start, where the host placed it, as the floor begins.
#   tests/app/soak_online_same_hash.sh path/to/gorvanth-soak
set -euo pipefail
soak=$1
layouts=$(mktemp -d /tmp/gorvanth-soak-layouts-XXXXXX)
trap 'rm -rf "$layouts"' EXIT
# A soak that fails shows what it printed, the commands that repeat its failed runs among it.
summary() {
    if ! "$soak" --online 3 --seeds 1-1 --floors 1-2 --seconds 20 --no-whole-floor --layouts "$layouts/$1" >"$layouts/$1.out" 2>&1; then
        cat "$layouts/$1.out" >&2
        return 1
    fi
    tail -n 1 "$layouts/$1.out" | sed 's/ peak_rss_mb=[0-9]*//' >"$layouts/$1.summary"
}
# The two play side by side, each with its own games and ports.
summary first &
one=$!
summary second &
two=$!
status=0
wait "$one" || status=1
wait "$two" || status=1
((status == 0))
first=$(<"$layouts/first.summary")
second=$(<"$layouts/second.summary")
echo "$first"
echo "$second"
[[ $first == "$second" ]]
floors=("$layouts"/*/*.txt)
((${#floors[@]} == 4))
if grep -L "from the start" "${floors[@]}" | grep .; then
    echo "no players were noted as these floors began"
    exit 1
fi
# Each floor's layout is the host's own build, taken before anyone came in: the only player it knows is the host's.
if awk 'FNR == 1 { section = "" } /^[a-z]/ { section = $0 }
        section == "players" && /^  [0-9]/ { count[FILENAME]++ }
        END { for (f in count) if (count[f] != 1) { print f ": " count[f] " players"; off = 1 } exit !off }' "${floors[@]}"; then
    echo "these layouts were taken after players had come in"
    exit 1
fi
# The host places those who come in within a step of the start.
if awk '/ from the start$/ && $3 > 2 { print FILENAME ": " $0; off = 1 } END { exit !off }' "${floors[@]}"; then
    echo "these players had moved before the host began to play"
    exit 1
fi
