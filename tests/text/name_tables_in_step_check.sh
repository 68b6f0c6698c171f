#!/usr/bin/env bash
# Every language column of every name table is what its translations files hold: a text changed or added in a table
# alone would be lost the next time that column is filled from its file.
#   tests/text/name_tables_in_step_check.sh path/to/the/project
set -euo pipefail
cd "$1"
stale=0
for file in tools/text/*_*.txt; do
    name=$(basename "$file" .txt)
    table=${name%%_*}
    language=${name#*_}
    [[ $language != fixed_* ]] || continue
    case $language in
        schinese) column=Chinese ;;
        german | french | spanish | brazilian | russian | korean) column=${language^} ;;
        *) continue ;;
    esac
    csv=$(ls assets/text/ | grep -ix "${table}NameDB.csv")
    if ! python3 tools/text/fill_column.py "assets/text/$csv" "$file" --column "$column" --check; then
        stale=1
    fi
done
exit $stale
