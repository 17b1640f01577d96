#!/usr/bin/env bash
# Fails when a library uses a symbol of a Qt module it must stay off, naming the
# library and the first symbols it takes from that module.
# Usage: check-layering.sh <Qt module's shared library> <static library>...
set -euo pipefail

module=$1
shift
exported=$(mktemp)
trap 'rm -f "$exported"' EXIT
nm -D --defined-only "$module" | awk '{ print $3 }' | sed 's/@.*//' | sort -u >"$exported"

status=0
for library in "$@"; do
    used=$(nm --undefined-only "$library" | awk 'NF == 2 { print $2 }' | sort -u |
        comm -12 - "$exported" | c++filt | sed -n 1,5p)
    if [[ -n $used ]]; then
        echo "$(basename "$library") uses $(basename "$module"):"
        echo "$used"
        status=1
    fi
done
exit $status
