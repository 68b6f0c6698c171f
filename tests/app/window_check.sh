#!/usr/bin/env bash
# Opens the game's real window on a virtual display, holds D through real key events, closes the window, and checks
# that the player walked east, that no guard tripped and that the program ended cleanly.
#   tests/app/window_check.sh path/to/gorvanth
set -euo pipefail
game=$(readlink -f "$1")

source "$(dirname "$0")/virtual_display.sh"
in_virtual_display 1280x720 "$@"
# Only the run inside the virtual display makes a folder: the one that hands over to it ends without a trap.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export GORVANTH_LOG=1
"$game" --seed window --data-dir "$work/data" --frames 100000 >"$work/out.txt" 2>&1 &
pid=$!

# The window shows at once; the floor fades in a moment later.
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Gorvanth$' | head -n 1)
for _ in $(seq 300); do
    grep -q "player 1 starts at" "$work/out.txt" && break
    sleep 0.1
done
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool keydown d
sleep 1.5
xdotool keyup d
sleep 0.3
"$(dirname "$(readlink -f "$0")")/close_window.py" "$window"

status=0
timeout 30 tail --pid="$pid" -f /dev/null || { kill "$pid"; echo "the game did not quit when its window closed"; exit 1; }
wait "$pid" || status=$?

position() {
    sed -n "s/.*player 1 $1 at (\([-0-9.]*\), .*/\1/p" "$work/out.txt" | tail -n 1
}
start=$(position starts)
end=$(position ended)
last=$(grep -E '^frames=[0-9]+ errors=[0-9]+$' "$work/out.txt" | tail -n 1 || true)
echo "east from ${start:-?} to ${end:-?}; $last; status $status"

[[ -n $start && -n $end ]] || { cat "$work/out.txt"; echo "the player's position was not logged"; exit 1; }
awk -v a="$start" -v b="$end" 'BEGIN { exit !(b - a > 1) }' || { echo "holding D did not walk the player east"; exit 1; }
[[ $last == *" errors=0" ]] || { grep -i error "$work/out.txt" | head -n 20; echo "guards tripped"; exit 1; }
[[ $status -eq 0 ]] || { echo "the game ended with status $status"; exit 1; }
