#!/usr/bin/env bash
# A LAN game of three on a virtual display: the host and the guest Ana in windows, the guest Bo without one. Ana's
# window is closed, and Bo reads that she left at once; then the host's window is closed, and Bo goes back to his
# menus at once, told that the host quit, rather than after the wait for a host that vanished.
#   tests/app/window_close_online_check.sh path/to/gorvanth
set -euo pipefail
game=$(readlink -f "$1")

source "$(dirname "$0")/virtual_display.sh"
in_virtual_display 1600x900 "$@"
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill -9 "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
here=$(dirname "$(readlink -f "$0")")
# A close, its last frame and a busy machine's delay fit in this; the wait for a game that vanished is 10 s at least.
at_once=8

fail() {
    echo "$1"
    for name in host Ana Bo; do
        echo "--- $name"
        tail -n 30 "$work/$name/gorvanth.log" 2>/dev/null || true
    done
    exit 1
}

# Waits up to $3 seconds for the log of game $1 to hold the text $2.
log_shows() {
    for _ in $(seq $(($3 * 10))); do
        grep -qF -- "$2" "$work/$1/gorvanth.log" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}

window_of() {
    timeout 30 xdotool search --all --sync --onlyvisible --pid "$1" --name '^Gorvanth$' | head -n 1
}

# Waits for the game to end by itself and gives its status.
ends_cleanly() {
    timeout 30 tail --pid="$1" -f /dev/null || return 1
    wait "$1"
}

mkdir -p "$work"/{host,Ana,Bo}
"$game" --data-dir "$work/host" --host-lan 0 --port-file "$work/port" --seed closes --character Hobo \
    --player-name Host --log-level info --report "$work/host.json" >"$work/host.out" 2>&1 &
host=$!
pids+=("$host")
for _ in $(seq 600); do
    [[ -s $work/port ]] && break
    sleep 0.1
done
[[ -s $work/port ]] || fail "the host wrote no port"
port=$(cat "$work/port")

"$game" --data-dir "$work/Ana" --join-lan "127.0.0.1:$port" --character Soldier --player-name Ana \
    --log-level info >"$work/Ana.out" 2>&1 &
ana=$!
pids+=("$ana")
log_shows Ana "player 1 starts at" 120 || fail "Ana's floor did not fade in"
"$game" --headless --data-dir "$work/Bo" --join-lan "127.0.0.1:$port" --character Soldier --player-name Bo \
    --log-level info --report "$work/Bo.json" >"$work/Bo.out" 2>&1 &
bo=$!
pids+=("$bo")
log_shows Bo "player 1 starts at" 120 || fail "Bo's floor did not fade in"

"$here/close_window.py" "$(window_of "$ana")"
log_shows Bo "Ana </color><color=yellow>left the game" "$at_once" || fail "Bo did not see Ana leave at once"
ends_cleanly "$ana" || fail "Ana's game did not end cleanly when her window closed"

"$here/close_window.py" "$(window_of "$host")"
log_shows Bo "[info] QuitToMainMenu" "$at_once" || fail "Bo did not hear at once that the host had gone"
ends_cleanly "$host" || fail "the host's game did not end cleanly when its window closed"

kill -TERM "$bo"
ends_cleanly "$bo" || fail "Bo's game did not end cleanly"
grep -q '"quitReason": "ServerQuit"' "$work/Bo.json" || fail "Bo was not told that the host quit"
grep -q '"errors": 0' "$work/Bo.json" || fail "guards tripped on Bo"
grep -q '"errors": 0' "$work/host.json" || fail "guards tripped on the host"
echo "Ana's and the host's windows closed, and Bo heard of each at once"
