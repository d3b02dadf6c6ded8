#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the demo need. Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev libgl-dev
  libpugixml-dev libcurl4-openssl-dev libssl-dev zlib1g-dev libsqlite3-dev libjsoncpp-dev
  libcpp-httplib-dev openssl
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-cjk
  # The tool bars' pictures: the breeze icon theme and Qt's engine for its scalable icons.
  breeze-icon-theme libqt6svg6
  # The browser control of the HTML panes: Qt WebEngine with its script bridge.
  qt6-webengine-dev
  # The program's sounds (the order and fill notice).
  qt6-multimedia-dev
  # Numbered headers and footers laid over printed pages (libqpdf), read back by the browser's test (poppler).
  libqpdf-dev libpoppler-cpp-dev
  # The QR symbol of the LINE partner dialog.
  libqrencode-dev
  # Qt's own texts (message-box buttons, standard dialogs) in the program's language.
  qt6-translations-l10n
  # The tests of the installed program as a process: a virtual X server, a small window manager that gives
  # windows their title bars as a desktop does, real X input, and a picture of the screen.
  xvfb openbox xdotool x11-utils imagemagick
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -qq
  $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
