#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# into ./build-fuzz and runs each for SECONDS (default 60), one after the other. Prints
# the executions of each run; any finding (a crash, a sanitizer report) fails the run and
# leaves the input that caused it in ./build-fuzz/findings.
#   bash bench/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(devicetable language macro profile answers)

bash scripts/install-deps.sh
flags="-O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DT6_FUZZ=ON \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
# Absolute paths: the targets work in a data folder of their own.
out="$(pwd)/build-fuzz"
mkdir -p "$out/findings"
printf '%-12s %12s %10s\n' target executions per-second
for target in "${targets[@]}"; do
    corpus="$out/corpus/$target"
    mkdir -p "$corpus"
    log="$out/fuzz_$target.log"
    if ! "$out/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=8192 -timeout=10 \
        -artifact_prefix="$out/findings/$target-" -print_final_stats=1 "$corpus" >"$log" 2>&1; then
        tail -40 "$log"
        echo "fuzz_$target: finding (see $log and build-fuzz/findings)" >&2
        exit 1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    printf '%-12s %12s %10s\n' "$target" "$runs" "$((runs / seconds))"
done
