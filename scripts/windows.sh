#!/usr/bin/env bash
# Cross-builds the Windows plug-in libraries (VexaAICS6_Starter.dll, VexaAICS5_Starter.dll)
# for 64- and 32-bit Windows with their test programs, after installing what is missing
# of the cross compilers, Wine and the GoogleTest sources. Run the tests afterwards with
#   ctest --test-dir build-windows/x86_64   (and build-windows/i686)
# Both builds share one Wine prefix, build-windows/wine, made by their first test.
#   VEXA_WINDOWS_BUILD_DIR  build folder (default: build-windows)
#   VEXA_JOBS               parallel build jobs (default: the processor count)
set -euo pipefail
cd "$(dirname "$0")/.."

build_root=${VEXA_WINDOWS_BUILD_DIR:-build-windows}
mkdir -p "$build_root"
build_root=$(realpath "$build_root")
jobs=${VEXA_JOBS:-$(nproc)}

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi

# 32-bit Wine (for the 32-bit tests) comes from the i386 architecture.
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${as_root[@]}" dpkg --add-architecture i386
fi

packages=(
  cmake ninja-build
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
  googletest
  wine wine64 wine32:i386
)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

for arch in x86_64 i686; do
  build_dir=$build_root/$arch
  if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    cmake -S . -B "$build_dir" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/$arch-w64-mingw32.cmake" \
      -DCMAKE_BUILD_TYPE=Release \
      -DVEXA_WERROR=ON \
      -DVEXA_WINEPREFIX="$build_root/wine"
  fi
  cmake --build "$build_dir" -- -j"$jobs"
done
