#!/bin/sh
# Time, outcome and peak memory (program and decoder) of every bad-input reproducer
# opened alone: runs the corpus test once per file and prints a Markdown table.
# Usage: scripts/measure-bad-input.sh [build folder]
echo "| file | outcome | time | program peak | decoder peak |"
echo "|---|---|---|---|---|"
build=${1:-build}
testdata=$(sed -n 's/^NEVKO_TESTDATA_DIR:PATH=//p' "$build/CMakeCache.txt")
for file in "$testdata"/bad-input/* "$testdata"/bad-input-next/*; do
    name=$(basename "$file")
    case "$name" in README.md|*.ini) continue ;; esac
    NEVKO_BAD_INPUT_FILE="$name" QT_QPA_PLATFORM=offscreen \
        "$build/tests/model_tests" --gtest_filter=BadInput.EachFileAloneGivesItsMessage 2>/dev/null |
        awk -v n="$name" '/^bad input/ { t = $4; r = $6 } /^peak program/ { p = $3; d = $6 }
            END { printf "| %s | %s | %s s | %s MB | %s MB |\n", n, r, t, p, d }'
done
