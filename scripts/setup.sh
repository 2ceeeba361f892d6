#!/usr/bin/env bash
# Installs every Debian and npm package the project needs. Safe to run again.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
PACKAGES=(
  build-essential cmake ninja-build pkg-config git ccache
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-svg-dev qt6-webengine-dev
  qt6-l10n-tools qt6-tools-dev qt6-multimedia-dev qcoro-qt6-dev qtkeychain-qt6-dev libsecret-1-0
  libsqlite3-dev sqlite3
  libpoppler-qt6-dev poppler-utils
  libtesseract-dev tesseract-ocr tesseract-ocr-eng tesseract-ocr-nld fonts-dejavu-core
  fonts-noto-cjk
  libpocketsphinx-dev pocketsphinx-en-us espeak-ng sox
  libcld2-dev libzip-dev libical-dev libxml2-dev libicu-dev
  libavformat-dev libavcodec-dev libavutil-dev libswresample-dev
  libbenchmark-dev clang libclang-rt-14-dev
  qt6-declarative-dev qt6-declarative-dev-tools qml6-module-qtquick qml6-module-qtquick-controls
  qml6-module-qtquick-templates qml6-module-qtquick-layouts qml6-module-qtquick-window
  qml6-module-qtquick-dialogs qml6-module-qtquick-shapes qml6-module-qtqml-workerscript
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtcore qml6-module-qttest qml6-module-qtwebengine
  qml6-module-qtwebchannel qt6-webchannel-dev qml6-module-qt-labs-platform libqt6opengl6-dev
  xvfb xauth libgl1-mesa-dri dbus dbus-x11 gnome-keyring
  xdotool openbox x11-utils
  python3 python3-fonttools
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
# Node.js and npm (the front-end files of the rich-text page) come from the machine when present.
if ! command -v npm >/dev/null 2>&1; then
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends nodejs npm
fi
# The rich-text page's libraries and the Outfit font, pinned by web/package-lock.json
# (the build copies their files into the program). Installed again only when the lock file changed.
cd "$(dirname "$0")/../web"
lock_hash="$(sha256sum package-lock.json | cut -d' ' -f1)"
if [ "$(cat node_modules/.tolvi-lock-hash 2>/dev/null)" != "$lock_hash" ]; then
  npm ci --no-audit --no-fund --ignore-scripts
  echo "$lock_hash" > node_modules/.tolvi-lock-hash
fi
