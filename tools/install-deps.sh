#!/usr/bin/env bash
# Installs every Debian 12 package the build, the tests and vistrel-host need.
# Idempotent and non-interactive; run as root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config lld
  qt6-base-dev qt6-base-private-dev qt6-declarative-dev qt6-declarative-private-dev
  qt6-svg-dev qt6-multimedia-dev qt6-shadertools-dev qt6-tools-dev qt6-l10n-tools
  qt6-5compat-dev libqt6sql6-sqlite libqt6opengl6-dev
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
  qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtquick-controls
  qml6-module-qtquick-templates qml6-module-qtquick-layouts qml6-module-qtquick-shapes
  qml6-module-qt5compat-graphicaleffects qml6-module-qt-labs-platform
  qml6-module-qt-labs-folderlistmodel qml6-module-qt-labs-qmlmodels qml6-module-qt-labs-settings
  qml6-module-qt-labs-lottieqt qml6-module-qtmultimedia
  qml6-module-qttest
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  liblcms2-dev libgtest-dev libbenchmark-dev
  xvfb xauth libgl1-mesa-dri fonts-dejavu-core
  # A compositing manager that the compositor tests start and stop on the virtual X server.
  xcompmgr
  # Japanese, Korean and Chinese glyphs for the fontconfig fallback of the default font.
  fonts-noto-cjk
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ "${#missing[@]}" -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
