#!/usr/bin/env bash
# Builds the terminal and runs it on the demo installation in build/dist/, a trade edition: it starts at the trade
# login dialog with the demo trade user and password filled in (install/DemoLogin.ini [Trade]).
#   scripts/demo.sh --web-trade [ARGS]   the same demo as a broker whose trade pane is its web trade page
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

# A broker whose trading runs on its web pages ships the trade library's setting with trade bar type 1: the trade
# pane then shows the broker's web trade page in place of the order bar. That installation runs from a copy beside
# the default one (build/dist-webtrade), whose program and system files are the build's and whose user files
# stay its own between runs.
dist="$build/dist"
if [ "${1:-}" = "--web-trade" ]; then
  shift
  web="$build/dist-webtrade"
  mkdir -p "$web"
  for entry in "$dist"/*; do
    name=$(basename "$entry")
    [ "$name" = User ] && continue
    rm -rf "${web:?}/$name"
    cp -a "$entry" "$web/"
  done
  [ -d "$web/User" ] || cp -a "$dist/User" "$web/User"
  setting="$web/User/Data/TradeSetting.xml"
  mkdir -p "$(dirname "$setting")"
  # The trade library writes the file whole, this value among the others; a copy without the file gets it new.
  if [ -e "$setting" ]; then
    sed -i 's/TradeBarType="[0-9]*"/TradeBarType="1"/' "$setting"
  else
    echo '<TradeSetting TradeBarType="1"/>' > "$setting"
  fi
  dist="$web"
fi

# Without a display the terminal still runs, on Qt's offscreen platform.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: running on Qt's offscreen platform (end it with Ctrl+C)."
  export QT_QPA_PLATFORM=offscreen
fi
exec "$dist/veskavelt" "$@"
