#!/usr/bin/env bash
# Installs what the project needs, builds it and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
# VISTREL_DEBUG_INFO=none|lines|full picks the debug information (CI builds none).
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVISTREL_DEBUG_INFO="${VISTREL_DEBUG_INFO:-lines}"
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)" || { status=$?; bash tools/ctest-failures.sh build; exit "$status"; }
