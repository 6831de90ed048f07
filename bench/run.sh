#!/usr/bin/env bash
# Builds and runs the benchmarks: bash bench/run.sh [rounds]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
./build/bench/bench_transfers "${1:-10}"
