#!/usr/bin/env bash
# Builds everything and runs every test through CTest.
#   ./test.sh             Release-with-asserts build in build/
#   ./test.sh --sanitize  AddressSanitizer + UBSan build in build-sanitize/
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh

build_dir=build
config=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DMAKO68_SANITIZE=OFF)
if [[ "${1:-}" == "--sanitize" ]]; then
    build_dir=build-sanitize
    config=(-DCMAKE_BUILD_TYPE=Debug -DMAKO68_SANITIZE=ON)
    export ASAN_OPTIONS=detect_leaks=0
fi
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B "$build_dir" "${config[@]}" >/dev/null
cmake --build "$build_dir" -j "$jobs"
cd "$build_dir"
export QT_QPA_PLATFORM=offscreen
ctest --output-on-failure -j "$jobs" --timeout 600
