#!/usr/bin/env bash
# Plays a while in the open bag in the real window, moving the pointer over its slots, and checks that the terminal
# shows nothing but the closing report while the log file in the data folder holds every line, the last run's kept.
#   tests/app/quiet_terminal_check.sh path/to/gorvanth
set -euo pipefail
game=$(readlink -f "$1")

source "$(dirname "$0")/virtual_display.sh"
in_virtual_display 1280x720 "$@"
# Only the run inside the virtual display makes a folder: the one that hands over to it ends without a trap.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset GORVANTH_LOG

play() {
    "$game" --seed quiet --data-dir "$work/data" --frames 100000 >"$work/out.txt" 2>"$work/err.txt" &
    pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Gorvanth$' | head -n 1)
    for _ in $(seq 300); do
        grep -qs "player 1 starts at" "$work/data/gorvanth.log" && break
        sleep 0.1
    done
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    xdotool key q
    sleep 0.3
    for _ in 1 2 3; do
        for x in 114 168 222 276 330; do
            for y in 425 479 533 587 680; do
                xdotool mousemove "$x" "$y"
                sleep 0.02
            done
        done
    done
    xdotool key q
    sleep 0.2
    "$(dirname "$(readlink -f "$0")")/close_window.py" "$window"
    timeout 30 tail --pid="$pid" -f /dev/null || { kill "$pid"; echo "the game did not quit when its window closed"; exit 1; }
    wait "$pid"
}

play
grep -q "overSlot" "$work/data/gorvanth.log" || { echo "the log file lacks the bag's lines"; exit 1; }
[[ ! -s $work/err.txt ]] || { head -n 20 "$work/err.txt"; echo "the terminal showed log lines"; exit 1; }
grep -qvE '^frames=[0-9]+ errors=0$' "$work/out.txt" &&
    { cat "$work/out.txt"; echo "the terminal showed more than the report"; exit 1; }

first=$(head -n 1 "$work/data/gorvanth.log")
play
[[ $(head -n 1 "$work/data/gorvanth-last.log") == "$first" ]] || { echo "the last run's log was not kept"; exit 1; }
echo "the terminal stayed quiet; $(grep -c overSlot "$work/data/gorvanth.log") bag lines in the log file"
