#!/usr/bin/env bash
# Builds the Debian package from the build in a temporary folder with CPack and
# checks it as dpkg sees it: the files and their modes (dpkg-deb -c), the
# control fields (dpkg-deb -f), and the unpacked files themselves. Ends with 77,
# which CTest counts as skipped, where dpkg-deb or dpkg-shlibdeps is missing.
#
# packagecheck.sh CPACK BUILD_DIR VERSION APP_ID
set -euo pipefail

cpack=$1 build=$2 version=$3 appId=$4

for tool in dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev; do
    if ! command -v "${tool%%:*}" > /dev/null; then
        echo "SKIPPED: ${tool%%:*} is missing (Debian package ${tool#*:}): no package can be built here"
        exit 77
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/brodelia-package.XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" > "$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    fail "cpack could not build the package"
fi
arch=$(dpkg --print-architecture)
deb="$work/brodelia_${version}_${arch}.deb"
[ -f "$deb" ] || fail "no $(basename "$deb") in the package folder: $(ls "$work")"

# Every entry but the folders, as "mode owner path", sorted.
expected() {
    echo "lrwxrwxrwx root/root ./usr/bin/brodelia -> ../lib/brodelia/brodelia"
    echo "-rwxr-xr-x root/root ./usr/lib/brodelia/brodelia"
    local data=(
        usr/lib/brodelia/brodelia.hlp
        usr/share/applications/brodelia.desktop
        usr/share/doc/brodelia/changelog.gz
        usr/share/doc/brodelia/copyright
        usr/share/icons/hicolor/scalable/apps/brodelia.svg
        usr/share/man/man1/brodelia.1.gz
        usr/share/man/ja/man1/brodelia.1.gz
        "usr/share/metainfo/$appId.metainfo.xml"
    )
    # The sizes of the hicolor theme's index, each also in its @2 folder.
    for size in 16 22 24 32 36 48 64 72 96 128 192 256 512; do
        data+=("usr/share/icons/hicolor/${size}x${size}/apps/brodelia.png"
               "usr/share/icons/hicolor/${size}x${size}@2/apps/brodelia.png")
    done
    for path in "${data[@]}"; do echo "-rw-r--r-- root/root ./$path"; done
}
dpkg-deb -c "$deb" > "$work/contents"
awk '$1 !~ /^d/ { $3 = $4 = $5 = ""; print }' "$work/contents" | tr -s ' ' | sort > "$work/actual"
expected | sort > "$work/expected"
if ! diff -u "$work/expected" "$work/actual"; then
    fail "the package's files differ from the list above (- expected, + in the package)"
fi
if awk '$1 ~ /^d/ && ($1 != "drwxr-xr-x" || $2 != "root/root")' "$work/contents" | grep .; then
    fail "folders above are not drwxr-xr-x root/root"
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = brodelia ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
for name in Maintainer Section Priority Homepage Description; do
    [ -n "$(field "$name")" ] || fail "no $name field"
done
[[ "$(field Installed-Size)" =~ ^[0-9]+$ ]] || fail "Installed-Size is '$(field Installed-Size)'"
[ "$(field Description | wc -l)" -gt 1 ] || fail "the Description has no long description"
# The libraries from dpkg-shlibdeps, and what the program loads at run time.
depends=", $(field Depends),"
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 \
               fonts-ipafont-gothic fonts-ipafont-mincho qt6-translations-l10n; do
    [[ "$depends" == *", $package"[\ ,]* ]] || fail "Depends lacks $package: $depends"
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
usr="$root/usr"
grep -qx 'Exec="/usr/bin/brodelia" --from-menu' "$usr/share/applications/brodelia.desktop" ||
    fail "the desktop entry does not start /usr/bin/brodelia: $(grep Exec "$usr/share/applications/brodelia.desktop")"
grep -q "<launchable type=\"desktop-id\">brodelia.desktop</launchable>" \
    "$usr/share/metainfo/$appId.metainfo.xml" || fail "the metainfo does not launch brodelia.desktop"

# A PNG's width and height are the two big-endian words after its IHDR tag.
png_size() {
    od -An -tu1 -j16 -N8 "$1" |
        awk '{ printf "%dx%d", (($1*256+$2)*256+$3)*256+$4, (($5*256+$6)*256+$7)*256+$8 }'
}
for png in "$usr"/share/icons/hicolor/*/apps/brodelia.png; do
    folder=$(basename "$(dirname "$(dirname "$png")")")
    size=${folder%@2}
    side=${size%x*}
    [ "$folder" = "$size" ] || side=$((2 * side))
    [ "$(png_size "$png")" = "${side}x${side}" ] ||
        fail "$folder/apps/brodelia.png is $(png_size "$png"), not ${side}x${side}"
done

for page in man1 ja/man1; do
    gzip -t "$usr/share/man/$page/brodelia.1.gz" || fail "$page/brodelia.1.gz is not gzip"
    zcat "$usr/share/man/$page/brodelia.1.gz" | grep -q "^\.TH BRODELIA 1 .*Brodelia $version" ||
        fail "$page/brodelia.1.gz is not brodelia(1) of version $version"
done
zcat "$usr/share/man/ja/man1/brodelia.1.gz" | grep -qx '\.SH 名前' || fail "ja/man1/brodelia.1.gz is not in Japanese"

# The stripped program from the package runs and finds its help file beside it.
helpFile=$(cd "$work" && "$usr/bin/brodelia" --help-file) ||
    fail "the packaged brodelia --help-file ended with $?"
[ "$helpFile" = "$usr/lib/brodelia/brodelia.hlp" ] || fail "brodelia --help-file printed '$helpFile'"

echo "brodelia_${version}_${arch}.deb: $(wc -l < "$work/actual") files, Depends: $(field Depends)"
