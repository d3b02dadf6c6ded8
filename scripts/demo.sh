#!/usr/bin/env bash
# Builds the terminal and runs it on the demo installation in build/dist/, a trade edition: it starts at the trade
# login dialog with the demo trade user and password filled in (install/DemoLogin.ini [Trade]).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
build=${VK_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)"

# What the login needs beside the program: the demo settings, the login service's account list, the trade server
# list with the broker's certificate and the trade-service plug-in; and the application XML with the menus, maps
# and history schedule.
for needed in veskavelt kv.ini DemoLogin.ini System/KvsService.xml System/TradeServers.xml System/DemoBroker.crt \
              libtsVELT.so VESKAVELT.XML; do
  if [ ! -e "$build/dist/$needed" ]; then
    echo "The demo installation lacks $build/dist/$needed: the build did not finish." >&2
    exit 1
  fi
done

# Without a display the terminal still runs, on Qt's offscreen platform.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: running on Qt's offscreen platform (end it with Ctrl+C)."
  export QT_QPA_PLATFORM=offscreen
fi
exec "$build/dist/veskavelt" "$@"
