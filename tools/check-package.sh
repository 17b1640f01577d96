#!/usr/bin/env bash
# Checks the Debian package that `make package` built in BUILD (build/ unless
# named) with the tools of the field: desktop-file-validate on its desktop
# entry, appstreamcli on its AppStream entry (strict, without the network) and
# on the unpacked tree, and lintian, which must report no error and no warning.
# A tool that is not installed is skipped with a message saying so.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$build/brodelia_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "no $deb: run make package first" >&2; exit 1; }

root=$(mktemp -d "${TMPDIR:-/tmp}/brodelia-package-check.XXXXXX")
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

has() {
    command -v "$1" > /dev/null && return 0
    echo "SKIPPED: $1 is not installed (Debian package $2)"
    return 1
}

if has desktop-file-validate desktop-file-utils; then
    desktop-file-validate "$root/usr/share/applications/brodelia.desktop"
    echo "desktop-file-validate: brodelia.desktop is valid"
fi

if has appstreamcli appstream; then
    appstreamcli validate --strict --no-net "$root"/usr/share/metainfo/*.metainfo.xml
    appstreamcli validate-tree --strict --no-net "$root"
fi

if has lintian lintian; then
    lintian --fail-on error,warning "$deb"
    echo "lintian: $(basename "$deb") has no error and no warning"
fi
