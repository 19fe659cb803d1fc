#!/usr/bin/env bash
# Installs what the project needs, builds it and starts vistrel-host with the packages
# on simulated monitors. Without a display it renders offscreen into vistrel-host.png.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec build/bin/vistrel-host "$@"
else
    build/bin/vistrel-host --platform offscreen --screenshot vistrel-host.png "$@"
    echo "No display: the main window was rendered into $(pwd)/vistrel-host.png"
fi
