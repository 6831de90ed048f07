#!/usr/bin/env bash
# Renders the README's pictures with the built program, offscreen, on the virtual
# mouse: bash tools/screenshots.sh (after scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p docs
# A copy of the built program with a few macros, so that the macro page has a list to
# show; the build tree's own data is left as it is.
demo=$(mktemp -d)
trap 'rm -rf "$demo"' EXIT
cp -r build/t6config build/modules "$demo/"
rm -f "$demo"/modules/macro/*.bin
for name in "Reload" "Jump crouch" "Quick build"; do
    printf '[config]\nindex=-1\ntotal=2\nrepeat=1\ndid=-1\n\n[macro]\n0=R    [Down]\n1=R      [Up]\n' \
        > "$demo/modules/macro/$name.bin"
done
shoot() {
    QT_QPA_PLATFORM=offscreen "$demo/t6config" --virtual-mouse --screenshot="$PWD/docs/$1" "${@:2}"
}
shoot window.png
shoot settings.png --show=settings
shoot amber.png --skin=2 --show=2
shoot keys.png --show=0
shoot macros.png --skin=2 --show=1
shoot lighting.png --show=2
shoot sensor.png --skin=2 --show=3
