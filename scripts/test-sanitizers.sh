#!/usr/bin/env bash
# Builds t6config and every test with AddressSanitizer and UndefinedBehaviorSanitizer
# into ./build-sanitizers and runs the tests there; any finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Line tables only (-g1): a finding's stack still names file and line, and the build is
# markedly faster than with full debug information.
flags="-O1 -g1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=all"
# The benchmarks are left out: they measure, and measure nothing useful under the sanitizers.
cmake -S . -B build-sanitizers -G Ninja -DCMAKE_BUILD_TYPE=Debug -DT6_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-sanitizers --parallel "$(nproc)"
cd build-sanitizers
# Leak reports are off: Qt and fontconfig keep their caches until exit.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The install test checks files, not memory. The latency rows of the fault matrix check
# time bounds, not memory, and spend most of a minute asleep; the hang and no-answer rows
# run the same timeout paths here.
ctest --output-on-failure --parallel "$(nproc)" --exclude-regex '^(tst_faults_latency|install)$'
