#!/usr/bin/env bash
# Checks the Windows half of the tree without Windows: configures the project as a
# Windows build would (T6_WINDOWS_SOURCES: the _win files in, the Linux ones out) into
# ./build-windows-check, takes the list of sources and their flags from its compile
# database, and runs the MinGW-w64 compiler over each in syntax-only mode, against
# this machine's Qt 6 and hidapi headers. Generated sources (moc, resources) are left
# out: they are made the same on every platform. Any error fails it, naming the file.
# This is a check of syntax and types, not a build: nothing is linked or run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
compiler=x86_64-w64-mingw32-g++-posix
cmake -S . -B build-windows-check -G Ninja -DT6_WINDOWS_SOURCES=ON >/dev/null
# libmpg123's headers sit in Debian's multiarch folder beside the C library's own, which
# the MinGW compiler must not see: they are linked into a folder of their own.
mkdir -p build-windows-check/mpg123
for header in mpg123.h fmt123.h; do
    ln -sf "$(pkg-config --variable=includedir libmpg123)/$header" build-windows-check/mpg123/ 2>/dev/null ||
        true
done

python3 - "$compiler" <<'PY' >build-windows-check/commands.txt
import json, shlex, sys
compiler = sys.argv[1]
entries = json.load(open("build-windows-check/compile_commands.json"))
seen = set()
for entry in entries:
    source = entry["file"]
    if "/build-windows-check/" in source or source in seen:
        continue
    seen.add(source)
    args = shlex.split(entry["command"])[1:]
    flags, i = [], 0
    while i < len(args):
        arg = args[i]
        value = args[i + 1] if i + 1 < len(args) else ""
        i += 1
        if arg in ("-o", "-MF", "-MT", "-MQ"):
            i += 1
            continue
        # Qt's folder of Linux build settings (mkspecs/linux-g++) holds Linux-only headers.
        if arg in ("-isystem", "-I") and "mkspecs/linux" in value:
            i += 1
            continue
        if arg in ("-c", source) or arg.startswith(("-M", "-fPIC")) or "mkspecs/linux" in arg:
            continue
        flags.append(arg)
    print(shlex.join([compiler, "-fsyntax-only", "-Wno-attributes", "-isystem", "build-windows-check/mpg123",
                      *flags, source]))
PY

count=$(wc -l <build-windows-check/commands.txt)
failed=0
while IFS= read -r command; do
    printf '%s\0' "$command"
done <build-windows-check/commands.txt |
    xargs -0 -P "$(nproc)" -I{} bash -c '{} 2>"$(mktemp -p build-windows-check check.XXXXXX.log)"' ||
    failed=1
problems=0
for log in build-windows-check/check.*.log; do
    if grep -q "error" "$log"; then
        cat "$log"
        problems=$((problems + 1))
    fi
    rm -f "$log"
done
if [ "$failed" -ne 0 ] || [ "$problems" -ne 0 ]; then
    echo "check-windows: errors in the Windows sources (see above)" >&2
    exit 1
fi
echo "check-windows: $count sources of the Windows build pass the syntax check"
