#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Brodelia need,
# but only those that are missing, so a machine that has them all is left alone.
set -euo pipefail

packages=(
    build-essential cmake pkg-config clang-format-14 clang-tidy
    dpkg-dev desktop-file-utils appstream lintian
    qt6-base-dev qt6-base-dev-tools libqt6svg6 qt6-svg-dev libxcb-damage0-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libxml2-dev
    fonts-ipafont-mincho fonts-ipafont-gothic fonts-dejavu-core fonts-liberation2
    qt6-translations-l10n poppler-utils openssl libxxhash-dev
    adwaita-qt6 qt6-gtk-platformtheme xvfb
)
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
