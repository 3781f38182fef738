#!/usr/bin/env bash
# Builds the program in Release and starts it from its program folder (build/bin).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release -j "$jobs" --target mako68 program_data
exec build-release/bin/mako68 "$@"
