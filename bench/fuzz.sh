#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# into ./build-fuzz and runs each for SECONDS (default 60), as many at a time as there
# are cores. Prints the executions of each run; any finding (a crash, a sanitizer
# report) fails the run and leaves the input that caused it in ./build-fuzz/findings.
#   bash bench/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(devicetable language macro profile answers sound)

bash scripts/install-deps.sh
# Line tables only: findings name file and line; the build is faster than with -g.
flags="-O1 -gline-tables-only -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all"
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
# One target per core at a time: each is single-threaded, and CI waits for all of them.
run_target() {
    local target="$1" corpus="$out/corpus/$1" log="$out/fuzz_$1.log"
    mkdir -p "$corpus"
    rm -f "$out/fuzz_$target.status"
    local status=0
    "$out/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=8192 -timeout=10 \
        -artifact_prefix="$out/findings/$target-" -print_final_stats=1 "$corpus" >"$log" 2>&1 || status=$?
    echo "$status" >"$out/fuzz_$target.status"
}
failed=()
running=0
for target in "${targets[@]}"; do
    if [ "$running" -ge "$(nproc)" ]; then
        wait -n || true
        running=$((running - 1))
    fi
    run_target "$target" &
    running=$((running + 1))
done
wait || true

printf '%-12s %12s %10s\n' target executions per-second
for target in "${targets[@]}"; do
    log="$out/fuzz_$target.log"
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    if [ "$(cat "$out/fuzz_$target.status" 2>/dev/null)" != 0 ] || [ -z "$runs" ]; then
        failed+=("$target")
        printf '%-12s %12s\n' "$target" finding
        continue
    fi
    printf '%-12s %12s %10s\n' "$target" "$runs" "$((runs / seconds))"
done
for target in "${failed[@]}"; do
    tail -40 "$out/fuzz_$target.log"
    echo "fuzz_$target: finding (see $out/fuzz_$target.log and build-fuzz/findings)" >&2
done
[ ${#failed[@]} -eq 0 ]
