#!/usr/bin/env bash
# Renders the README's pictures with the built program, offscreen, on the virtual
# mouse: bash tools/screenshots.sh (after scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p docs
shoot() {
    QT_QPA_PLATFORM=offscreen ./build/t6config --virtual-mouse --screenshot="$PWD/docs/$1" "${@:2}"
}
shoot window.png
shoot settings.png --show=settings
shoot amber.png --skin=2 --show=2
