#!/usr/bin/env bash
# Builds the Debian package mako68_<version>_amd64.deb in build-package/.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DMAKO68_TESTS=OFF >/dev/null
cmake --build build-package -j "$jobs" --target mako68 mako68-cli program_data man_pages
(cd build-package && cpack -G DEB)
ls build-package/mako68_*.deb
