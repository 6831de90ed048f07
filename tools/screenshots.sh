#!/usr/bin/env bash
# Renders the README's pictures with the built program on the virtual mouse, on an X
# display as a Linux desktop shows it (the display in DISPLAY, else one of Xvfb's):
# bash tools/screenshots.sh (after scripts/build.sh). Offscreen, the window would show
# the note that keys are captured only while it has the focus, which X does not need.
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
    if [ -n "${DISPLAY:-}" ]; then
        "$demo/t6config" --virtual-mouse --screenshot="$PWD/docs/$1" "${@:2}"
    else
        xvfb-run -a -s "-screen 0 1280x800x24" "$demo/t6config" --virtual-mouse --screenshot="$PWD/docs/$1" "${@:2}"
    fi
}
shoot window.png
shoot settings.png --show=settings
shoot amber.png --skin=2 --show=2
shoot keys.png --show=0
shoot macros.png --skin=2 --show=1
shoot lighting.png --show=2
shoot sensor.png --skin=2 --show=3
