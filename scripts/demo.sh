#!/usr/bin/env bash
# Builds the terminal and runs it on the demo installation in build/dist/.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
build=${VK_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)"

# Without a display the terminal still runs, on Qt's offscreen platform.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: running on Qt's offscreen platform (end it with Ctrl+C)."
  export QT_QPA_PLATFORM=offscreen
fi
exec "$build/dist/veskavelt" "$@"
