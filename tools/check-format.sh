#!/usr/bin/env bash
# Fails when a C++ file of the project is not in the committed .clang-format,
# naming each such file and the lines clang-format would change. With --fix it
# rewrites those files instead (`make format`).
#
# The format is clang-format 14's, the version Debian 12 ships: another version
# lays some lines out differently, so it is refused. CLANG_FORMAT names the
# binary when it is not clang-format-14 on the PATH.
set -euo pipefail
cd "$(dirname "$0")/.."

format=${CLANG_FORMAT:-clang-format-14}
if ! command -v "$format" > /dev/null; then
    echo "$format is missing: tools/install-deps.sh installs Debian 12's clang-format 14" >&2
    exit 1
fi
version=$("$format" --version | head -n 1)
if [[ ! $version =~ version\ 14\. ]]; then
    echo "$format is not clang-format 14 but \"$version\": the committed format is clang-format 14's" >&2
    exit 1
fi

if [ "${1:-}" = --fix ]; then
    mode=(-i)
else
    mode=(--dry-run --Werror)
fi
find src tests bench fuzz tools \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 "$format" "${mode[@]}"
