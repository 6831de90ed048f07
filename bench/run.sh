#!/usr/bin/env bash
# Builds and runs the benchmarks: bash bench/run.sh [rounds]
# The window benchmarks need a display; without one they run under Xvfb. The running
# window is measured with a sound server of its own (PulseAudio with a null output,
# installed here when missing), so that the background music really plays.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
rounds="${1:-10}"
run_with_display() {
    if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s "-screen 0 1280x800x24" "$@"; fi
}
if ! command -v pulseaudio >/dev/null; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q pulseaudio >/dev/null
fi
sound_dir=$(mktemp -d)
trap 'kill "$sound_pid" 2>/dev/null || true; rm -rf "$sound_dir"' EXIT
XDG_RUNTIME_DIR="$sound_dir" pulseaudio --daemonize=no --exit-idle-time=-1 -n \
    --load=module-null-sink --load=module-native-protocol-unix --log-level=0 &
sound_pid=$!
with_sound() { XDG_RUNTIME_DIR="$sound_dir" PULSE_SERVER="unix:$sound_dir/pulse/native" "$@"; }
with_sound bash -c 'for _ in $(seq 50); do [ -S "$XDG_RUNTIME_DIR/pulse/native" ] && exit 0; sleep 0.1; done; exit 1'

echo "== device link transfers"
./build/bench/bench_transfers "$rounds"
echo "== settings: opening the files, a page refresh's reads"
./build/bench/bench_settings modules 15
echo "== macro encoding and the key path"
run_with_display ./build/bench/bench_input
echo "== the function pages"
GSETTINGS_BACKEND=memory ./build/bench/bench_pages
echo "== ten palette colours clicked within one second"
GSETTINGS_BACKEND=memory run_with_display ./build/tests/unit/tst_clicks_x11 | grep -E 'landed|Totals'
echo "== t6ctl"
./build/bench/bench_ctl ./build/t6ctl ./build "$rounds"
echo "== start-up to the first rendered frame"
startup=$(cd build && with_sound run_with_display ./bench/bench_startup ./t6config 9)
echo "$startup"
echo "== the running window"
window=$(with_sound run_with_display ./build/bench/bench_window ./build/t6config || true)
echo "$window"
echo "== stalls of the window"
stalls=$(./build/bench/bench_stalls 2>/dev/null)
echo "$stalls"

# The figures the peer was measured on, side by side (the peer's: its window and daemon
# on this machine, 5 runs each).
figure() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p" <<<"$window"; }
first_frame=$(sed -n 's/^software *median \([0-9.]*\) ms.*/\1/p' <<<"$startup")
stall=$(awk '$1 == "healthy" { m = $2; for (i = 3; i <= 6; ++i) if ($i > m) m = $i; print m }' <<<"$stalls")
echo
echo "== summary"
printf '%-34s %12s %12s %14s\n' "" "peer" "t6config" "goal"
printf '%-34s %12s %12s %14s\n' "time to the window (ms)" "191" "$first_frame" "<= 95.5"
printf '%-34s %12s %12s %14s\n' "peak memory, music on (MiB)" "75.8" "$(figure peak-music)" "<= 60.6"
printf '%-34s %12s %12s %14s\n' "peak memory, sound off (MiB)" "" "$(figure peak-quiet)" ""
printf '%-34s %12s %12s %14s\n' "idle CPU, music on (% of a core)" "0" "$(figure idle-music)" "< 0.5"
printf '%-34s %12s %12s %14s\n' "idle CPU, sound off (% of a core)" "0" "$(figure idle-quiet)" "< 0.1"
printf '%-34s %12s %12s %14s\n' "longest GUI stall (ms)" "" "$stall" "<= 50"
