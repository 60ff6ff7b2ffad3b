#!/usr/bin/env bash
# Configures (once) and builds Vexa incrementally, with warnings as errors.
#   VEXA_BUILD_DIR   build folder (default: build)
#   VEXA_SANITIZE    1 builds with AddressSanitizer and UndefinedBehaviorSanitizer
#   VEXA_BUILD_TYPE  CMake build type of a new folder (default: RelWithDebInfo, or Debug
#                    with VEXA_SANITIZE=1)
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${VEXA_BUILD_DIR:-build}
sanitize=${VEXA_SANITIZE:-0}

if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  build_type=RelWithDebInfo
  [ "$sanitize" = 1 ] && build_type=Debug
  build_type=${VEXA_BUILD_TYPE:-$build_type}
  cmake -S . -B "$build_dir" -G Ninja \
    -DCMAKE_BUILD_TYPE="$build_type" \
    -DVEXA_SANITIZE="$( [ "$sanitize" = 1 ] && echo ON || echo OFF )" \
    -DVEXA_WERROR=ON
elif ! grep -q '^VEXA_WERROR:BOOL=ON$' "$build_dir/CMakeCache.txt"; then
  # A folder configured by hand, or before the option existed.
  cmake -S . -B "$build_dir" -DVEXA_WERROR=ON
fi
cmake --build "$build_dir" -- -j"$(nproc)"
