#!/usr/bin/env bash
# Starts a copy of the game from a folder with no assets anywhere above it, and checks that it stops at once and says
# what it is missing instead of opening a black window.
#   tests/app/no_assets_check.sh path/to/gorvanth
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$1" "$work/gorvanth"
cd "$work"
if ./gorvanth --headless --frames 10 --data-dir "$work/data" >"$work/out.txt" 2>&1; then
    echo "the game ran without its assets"
    exit 1
fi
grep -q "cannot find the game's assets" "$work/out.txt" || { cat "$work/out.txt"; exit 1; }
if grep -q "There is no sprite" "$work/out.txt"; then
    echo "the game went on to load sprites"
    exit 1
fi
