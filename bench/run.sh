#!/usr/bin/env bash
# Builds and runs the benchmarks: bash bench/run.sh [rounds]
# The start-up benchmark needs a display; without one it runs under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
rounds="${1:-10}"
run_with_display() {
    if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s "-screen 0 1280x800x24" "$@"; fi
}
echo "== device link transfers"
./build/bench/bench_transfers "$rounds"
echo "== settings: opening the files, a page refresh's reads"
./build/bench/bench_settings modules 15
echo "== macro encoding and the key path"
if [ -n "${DISPLAY:-}" ]; then ./build/bench/bench_input; else xvfb-run -a -s "-screen 0 1280x800x24" ./build/bench/bench_input; fi
echo "== the function pages"
GSETTINGS_BACKEND=memory ./build/bench/bench_pages
echo "== ten palette colours clicked within one second"
GSETTINGS_BACKEND=memory run_with_display ./build/tests/unit/tst_clicks_x11 | grep -E 'landed|Totals'
echo "== t6ctl"
./build/bench/bench_ctl ./build/t6ctl ./build "$rounds"
echo "== start-up to the first rendered frame"
run_with_display ./build/bench/bench_startup ./build/t6config 9
echo "== the running window"
run_with_display ./build/bench/bench_window ./build/t6config
