#!/usr/bin/env bash
# Installs the Debian packages Vexa needs, and only those that are missing.
# Runs apt-get as root, or through sudo for other users.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libxml2-dev libcli11-dev nlohmann-json3-dev zlib1g-dev liblzma-dev
  clang libclang-rt-14-dev
  libagg-dev libfreetype-dev fonts-dejavu-core fonts-liberation
  python3 python3-lxml inkscape xvfb xauth libxml2-utils
  qt6-base-dev
  # the Inkscape extension's tests play the user at the real windows (xdotool);
  # scripts/inkscape-screenshot.sh drives Inkscape over its session bus and takes a
  # picture of the X display (xwd, netpbm); scripts/screenshots-windows.sh turns the
  # Win32 screenshots from BMP to PNG (netpbm)
  xdotool dbus-daemon libglib2.0-bin x11-apps netpbm
  # bench/table.sh: whole-program timings, and Inkscape's Measure Path beside them
  hyperfine time python3-cssselect python3-numpy
  # SVG files of many producers for the corpus test (tests/host/svg/CorpusTest.cpp)
  openclipart-svg tango-icon-theme
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
