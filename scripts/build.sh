#!/usr/bin/env bash
# Configures (once) and builds Vexa incrementally.
#   VEXA_BUILD_DIR  build folder (default: build)
#   VEXA_SANITIZE   1 builds with AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${VEXA_BUILD_DIR:-build}
sanitize=${VEXA_SANITIZE:-0}

if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  build_type=RelWithDebInfo
  [ "$sanitize" = 1 ] && build_type=Debug
  cmake -S . -B "$build_dir" -G Ninja \
    -DCMAKE_BUILD_TYPE="$build_type" \
    -DVEXA_SANITIZE="$( [ "$sanitize" = 1 ] && echo ON || echo OFF )"
fi
cmake --build "$build_dir" -- -j"$(nproc)"
