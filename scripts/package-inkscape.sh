#!/usr/bin/env bash
# Makes vexa-inkscape-<version>.zip: Vexa's Inkscape extension as the folder vexa/, to be
# unpacked into Inkscape's user extensions folder. The vexa in it links no shared library
# at all, so it runs where no Vexa is installed and inside the Flatpak and Snap builds of
# Inkscape, whose sandboxes reach no program outside and may have an older C library. It
# has no vexa-gui (Qt comes only as shared libraries): its tools print their reports.
#   scripts/package-inkscape.sh [FOLDER]   writes the zip into FOLDER (default: the build folder)
#   VEXA_PACKAGE_BUILD_DIR  build folder of the packaged vexa (default: build-inkscape)
set -euo pipefail

if [ $# -gt 1 ]; then
  echo "usage: scripts/package-inkscape.sh [FOLDER]" >&2
  exit 2
fi
out_dir=${1:+$(realpath -m -- "$1")}  # named from where the script was started
cd "$(dirname "$0")/.."
build_dir=${VEXA_PACKAGE_BUILD_DIR:-build-inkscape}
out_dir=${out_dir:-$build_dir}

if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEXA_WERROR=ON \
    -DVEXA_BUILD_TESTS=OFF -DVEXA_QT=OFF -DVEXA_FULLY_STATIC_PROGRAM=ON >&2
fi
cmake --build "$build_dir" --target vexa_app -- -j"$(nproc)" >&2
vexa=$build_dir/bin/vexa

# A vexa that still asks for a shared library (the static archives are missing) would
# not start in a sandbox: no package then.
if readelf -d "$vexa" | grep -q '(NEEDED)'; then
  echo "package-inkscape.sh: $vexa needs shared libraries; install the static ones" \
       "(scripts/setup.sh) and make $build_dir anew" >&2
  exit 1
fi
version=$("$vexa" --version)
version=${version#vexa }

stage=$(mktemp -d)
trap 'rm -rf -- "$stage"' EXIT
mkdir -- "$stage/vexa"
install -m 644 -- packaging/inkscape/*.inx "$stage/vexa/"
install -m 755 -- packaging/inkscape/vexa_inkscape.py "$stage/vexa/"
install -m 755 -s -- "$vexa" "$stage/vexa/"  # stripped of its debugging symbols

mkdir -p -- "$out_dir"
zip=$out_dir/vexa-inkscape-$version.zip
# Python's zipfile keeps the files' modes, so that unzip makes vexa executable again.
python3 - "$stage" "$zip.new" <<'EOF'
import os
import sys
import zipfile

stage, target = sys.argv[1:]
with zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as package:
    for name in sorted(os.listdir(os.path.join(stage, "vexa"))):
        package.write(os.path.join(stage, "vexa", name), "vexa/" + name)
EOF
mv -f -- "$zip.new" "$zip"
echo "$zip"
