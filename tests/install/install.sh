#!/usr/bin/env bash
# Installs the build into a temporary prefix and uses it as a user would: the first
# start seeds the user's folder, later starts and a re-install keep what the user has,
# t6ctl works from the prefix without GUI libraries, nothing is written under the
# prefix, and the desktop files pass their validators.
#   install.sh BUILD_DIR
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
export HOME="$work/home" XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"
user="$XDG_DATA_HOME/t6config/modules"

fail() { echo "FAIL: $*" >&2; exit 1; }
snapshot() { (cd "$prefix" && find . -type f -print0 | sort -z | xargs -0 sha256sum); }
start() { rm -f "$work/shot.png"
          (cd "$work" && timeout 60 "$prefix/bin/t6config" --virtual-mouse --screenshot "$work/shot.png" >"$work/run.log" 2>&1) &&
              [ -s "$work/shot.png" ] || { cat "$work/run.log"; fail "the installed program did not start"; }; }

cmake --install "$build" --prefix "$prefix" >/dev/null
installed="$(snapshot)"

[ "$("$prefix/bin/t6config" --data-dir)" = "$user" ] || fail "--data-dir: $("$prefix/bin/t6config" --data-dir)"

start
for file in apConfig.bin p1.bin p2.bin p3.bin p4.bin p5.bin p6.bin p7.bin p8.bin p9.bin p10.bin; do
    [ -s "$user/setting/$file" ] || fail "first start did not seed setting/$file"
done
[ -d "$user/macro" ] || fail "first start did not make macro/"
[ ! -e "$user/setting/pD.bin" ] || fail "read-only data copied into the user's folder"

# The user changes a profile; a second start and a re-install keep it.
printf '\n[mine]\nkept=1\n' >>"$user/setting/p3.bin"
changed="$(sha256sum <"$user/setting/p3.bin")"
start
cmake --install "$build" --prefix "$prefix" >/dev/null
start
[ "$(sha256sum <"$user/setting/p3.bin")" = "$changed" ] || fail "the user's p3.bin was replaced"

# The command-line tool from the prefix: the same folder, the mouse found, no GUI loaded.
[ "$("$prefix/bin/t6ctl" data-dir)" = "$user" ] || fail "t6ctl data-dir"
# Captured whole: a pipe into grep -q may close before t6ctl has written its last line.
status="$(cd "$work" && "$prefix/bin/t6ctl" --virtual-mouse status)" || fail "t6ctl status: exit $?"
[[ "$status" == *"yes, handshake verified"* ]] || fail "the installed t6ctl did not find the virtual mouse"
if ldd "$prefix/bin/t6ctl" | grep -qE "libQt6(Gui|Widgets|Quick)"; then fail "t6ctl links GUI libraries"; fi

[ "$(snapshot)" = "$installed" ] || fail "something was written under the prefix"

desktop-file-validate "$prefix"/share/applications/*.desktop
appstreamcli validate --no-net --pedantic "$prefix"/share/metainfo/*.metainfo.xml >"$work/appstream.log" ||
    { cat "$work/appstream.log"; fail "metainfo"; }
echo "install: seeded, kept the user's files, prefix untouched, desktop files valid"
