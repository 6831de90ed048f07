#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds t6config and runs every test through CTest.
# No test touches a real device: they all run against the virtual T6 mouse.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
cd build
# Twice as many tests as cores at a time: most of them spend their time waiting (the
# fault matrix's timeouts, the window's animations), not computing.
ctest --output-on-failure --parallel "$(($(nproc) * 2))"
