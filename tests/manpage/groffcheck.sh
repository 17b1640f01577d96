#!/usr/bin/env bash
# Formats the English and the Japanese brodelia(1) the way man does, with every
# warning on, and fails on any message; 77 (skipped) where groff is missing.
#
# groffcheck.sh MAN_DIR
set -euo pipefail

if ! command -v groff > /dev/null; then
    echo "SKIPPED: groff is missing (Debian package groff-base): the pages cannot be formatted"
    exit 77
fi
status=0
for page in "$1/man1/brodelia.1" "$1/ja/man1/brodelia.1"; do
    macros=(-man)
    [[ "$page" == */ja/* ]] && macros+=(-mja)
    messages=$(LC_ALL=C.UTF-8 groff "${macros[@]}" -Tutf8 -K utf8 -ww -z "$page" 2>&1)
    if [ -n "$messages" ]; then
        echo "$page:" >&2
        echo "$messages" >&2
        status=1
    else
        echo "$page: no warning"
    fi
done
exit $status
