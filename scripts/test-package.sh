#!/usr/bin/env bash
# Builds the Debian package from ./build, installs it on this machine as a user would
# (apt-get resolves its dependencies), runs the installed t6ctl against the virtual
# mouse as a normal user, and removes the package again. Needs root (or sudo).
set -euo pipefail
cd "$(dirname "$0")/.."
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
(cd build && rm -f t6config_*.deb && cpack -G DEB >/dev/null)
package="$(ls "$PWD"/build/t6config_*.deb)"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get install -y -q "$package" >/dev/null
trap '$sudo apt-get remove -y -q t6config >/dev/null' EXIT
home="$(mktemp -d)"
# As a normal user where there is one to be: the installed data is read-only to them.
if [ "$(id -u)" -eq 0 ] && id nobody >/dev/null 2>&1; then
    chown nobody "$home"
    as_user=(runuser -u nobody --)
else
    as_user=()
fi
"${as_user[@]}" env HOME="$home" XDG_DATA_HOME="$home/data" /usr/bin/t6ctl --virtual-mouse status
[ -s "$home/data/t6config/modules/setting/p1.bin" ] || { echo "the user's folder was not seeded" >&2; exit 1; }
[ -f /usr/lib/udev/rules.d/70-t6config.rules ] || { echo "udev rule not installed" >&2; exit 1; }
[ -f /usr/share/applications/org.t6config.T6Config.desktop ] || { echo "desktop file not installed" >&2; exit 1; }
rm -rf "$home"
echo "package: $(basename "$package") installed, t6ctl ran, removed"
