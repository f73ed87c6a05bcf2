#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Ploxen need,
# skipping those already present. Runs apt-get as root, or through sudo.
set -euo pipefail

packages=(
    # build
    g++ cmake make pkg-config
    qt6-base-dev libgl-dev libfontconfig-dev
    # tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev
    # fonts the windows ask for (Liberation Sans stands in for Arial)
    fonts-liberation fonts-dejavu-core
    # checks of the Windows version block, the desktop install and the .deb
    binutils-mingw-w64-x86-64 desktop-file-utils appstream dpkg-dev
    # building the .deb (dpkg-buildpackage asks for build-essential), lintian, man -l
    build-essential debhelper lintian man-db groff-base git
    # the release's web zip, and its test in another locale
    zip unzip locales
)
packages+=("$@")

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
