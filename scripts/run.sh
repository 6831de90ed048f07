#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds t6config and runs it with the arguments
# given (for example --virtual-mouse to try it without the mouse).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
exec ./build/t6config "$@"
