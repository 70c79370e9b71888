#!/bin/bash
# Installs every Debian 12 package the program, its build and its tests need
# (clang and its run-time libraries for the fuzz targets of tools/fuzz.sh).
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y \
  build-essential cmake ninja-build pkg-config \
  qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools qtmultimedia5-dev \
  libqt5sql5-sqlite libqt5svg5-dev libqt5multimedia5-plugins \
  gstreamer1.0-plugins-good gstreamer1.0-plugins-base \
  libpoppler-qt5-dev poppler-utils libcurl4-openssl-dev libjpeg-dev libxcb1-dev \
  python3 python3-aiosmtpd openssl \
  xvfb xauth x11-utils imagemagick sqlite3 util-linux \
  fonts-urw-base35 fonts-dejavu-core onboard \
  clang libclang-rt-dev
