#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the fuzz run need,
# only when one of them is missing.
set -euo pipefail
packages=(
  build-essential cmake pkg-config ccache clang libclang-rt-14-dev
  qtbase5-dev qttools5-dev qttools5-dev-tools qtmultimedia5-dev libqt5svg5-dev
  libqwt-qt5-dev libfftw3-dev zlib1g-dev qtkeychain-qt5-dev libusb-1.0-0-dev
  xvfb xauth fonts-wqy-microhei fonts-dejavu-core python3 universal-ctags poppler-utils
  libqt5multimedia5-plugins gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  gstreamer1.0-alsa gstreamer1.0-pulseaudio qttranslations5-l10n
  libreoffice-writer-nogui
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
