#!/usr/bin/env bash
# Fails when clang-tidy 14, with the committed .clang-tidy, finds anything in a
# C++ file of src, naming each finding. BUILD is a configured and built build
# folder: its compile_commands.json gives each file's flags, and the generated
# headers the files include are there.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: tools/check-tidy.sh BUILD}

for tool in clang-tidy-14 run-clang-tidy-14; do
    if ! command -v "$tool" > /dev/null; then
        echo "$tool is missing: tools/install-deps.sh installs Debian's clang-tidy" >&2
        exit 1
    fi
done

source=$(pwd)
run-clang-tidy-14 -quiet -clang-tidy-binary "$(command -v clang-tidy-14)" -p "$build" \
    -header-filter "^$source/src/" "^$source/src/"
