#!/usr/bin/env bash
# Every option that a program's --help prints is told of in docs/, so that the manual and the tools page keep up with
# the programs.
#   tests/app/help_in_docs_check.sh DOCS-FOLDER PROGRAM...
set -euo pipefail
docs=$1
shift
missing=0
for program in "$@"; do
    help=$("$program" --help)
    options=$(grep -oE -- '--[a-z][a-z0-9_-]*' <<<"$help" | sort -u)
    [[ -n $options ]] || { echo "$(basename "$program") --help lists no option"; exit 1; }
    for option in $options; do
        if ! grep -rqE -- "${option}([^a-z0-9_-]|\$)" "$docs"; then
            echo "$(basename "$program"): $option is not in $docs"
            missing=$((missing + 1))
        fi
    done
done
echo "missing=$missing"
[[ $missing -eq 0 ]]
