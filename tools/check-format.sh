#!/usr/bin/env bash
# Fails when a C++ file of the project is not in the committed .clang-format,
# naming each such file and the lines clang-format would change.
set -euo pipefail
cd "$(dirname "$0")/.."

find src tests bench fuzz tools \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run --Werror
