#!/usr/bin/env bash
# A LAN host in a real window on a virtual display: T opens the chat, and the signs typed with Shift in the same instant
# ("!" and "@" among letters) reach the chat field with the keyboard layout's own signs, as does the letter after each;
# the line sent with Return stands in the chat as it was typed.
#   tests/app/chat_signs_check.sh path/to/gorvanth
set -euo pipefail
game=$(readlink -f "$1")

source "$(dirname "$0")/virtual_display.sh"
in_virtual_display 1280x720 "$@"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export GORVANTH_LOG=1
"$game" --host-lan 0 --seed signs --player-name Ann --data-dir "$work/data" --frames 900 --report "$work/host.json" \
    >"$work/out.txt" 2>&1 &
pid=$!

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Gorvanth$' | head -n 1)
for _ in $(seq 300); do
    grep -q "player 1 starts at" "$work/out.txt" && break
    sleep 0.1
done
sleep 1.5
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
# Without a pause between the keys, all of them come in the frame of T, before the field has the keyboard.
xdotool key --delay 0 t shift+1 b shift+2 c
sleep 1
xdotool key Return

status=0
timeout 60 tail --pid="$pid" -f /dev/null || { kill "$pid"; echo "the game did not end after its frames"; exit 1; }
wait "$pid" || status=$?
[[ $status -eq 0 ]] || { tail -n 20 "$work/out.txt"; echo "the game ended with status $status"; exit 1; }

chat=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["shared"]["chat"])' "$work/host.json")
echo "chat: $chat"
grep -qF 'Ann</color>: !b@c' <<<"$chat" || { echo 'the chat did not show the line "!b@c" as typed'; exit 1; }
