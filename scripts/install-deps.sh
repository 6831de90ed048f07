#!/usr/bin/env bash
# Installs what building, running and testing t6config need on Debian 12, and nothing
# when it is all there already. Needs root (or sudo) only when something is missing.
set -euo pipefail

# qt6-multimedia-dev only for the Windows build's syntax check: on Linux the sound goes
# through libpulse.
packages=(
    build-essential cmake ninja-build pkg-config git
    qt6-base-dev qt6-declarative-dev qt6-multimedia-dev libqt6quickwidgets6
    qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtqml-workerscript
    qml6-module-qttest libmpg123-dev libpulse-dev pulseaudio pulseaudio-utils
    libhidapi-dev libudev-dev libx11-dev libxi-dev libxtst-dev libglib2.0-dev gsettings-desktop-schemas
    xvfb xauth xdotool fonts-liberation fonts-wqy-microhei
    clang libclang-rt-dev
    desktop-file-utils appstream g++-mingw-w64-x86-64-posix
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q "${missing[@]}"
