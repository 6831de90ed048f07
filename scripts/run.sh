#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds t6config and runs it with the arguments
# given (for example --virtual-mouse to try it without the mouse).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Only the program and what its data needs (skins, sounds, profiles); the tests and
# benchmarks are built by scripts/test.sh.
bash scripts/build.sh t6config
exec ./build/t6config "$@"
