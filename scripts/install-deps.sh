#!/usr/bin/env bash
# Installs every Debian package that building, testing and running Nevko needs
# (ImageMagick writes the test files of every image format the program opens, OpenEXR
# through its extra coders; the Liberation fonts stand in, metric-compatible, for the
# "Arial" of the picture overlays; libtiff's headers let the tests read written TIFFs
# back without FreeImage).
# Safe to run again: packages already present are left alone. Needs root (or sudo).
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-l10n-tools libqt6opengl6-dev
  libfreeimage-dev zlib1g-dev libseccomp-dev libtiff-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xdotool imagemagick libmagickcore-6.q16-6-extra
  fonts-liberation2
)

# Optional: OpenCV, the reference of the benchmarks' resize rows (skipped without it).
# NEVKO_INSTALL_OPTIONAL=1 bash scripts/install-deps.sh installs it too.
if [ "${NEVKO_INSTALL_OPTIONAL:-0}" = 1 ]; then
  packages+=(libopencv-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all ${#packages[@]} packages present"
  exit 0
fi

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
echo "install-deps: installing ${missing[*]}"
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
