#!/usr/bin/env bash
# Builds the SVG reader's fuzz target with libFuzzer (Debian's clang and
# libclang-rt-14-dev) and runs it for a bounded time over the seed corpus.
#   VEXA_FUZZ_DIR      build folder (default build-fuzz)
#   VEXA_FUZZ_SECONDS  how long to fuzz (default 60)
# Exits non-zero when the target crashes, leaks, hangs or runs out of memory; libFuzzer
# then leaves the input in the build folder (crash-*, leak-*, timeout-*, oom-*).
set -euo pipefail
cd "$(dirname "$0")/.."

out=${VEXA_FUZZ_DIR:-build-fuzz}
seconds=${VEXA_FUZZ_SECONDS:-60}
mkdir -p "$out/corpus"

sources=(
  fuzz/SvgReaderFuzz.cpp
  src/host/svg/*.cpp
  src/host/document/*.cpp
  src/host/Illustrator_TLB.cpp
  src/host/ClassRegistry.cpp
  src/host/classids/HostClassIds.cpp
  src/platform/files/Files.cpp
  src/platform/text/*.cpp
)
# shellcheck disable=SC2046
clang++ -std=c++20 -g -O1 -Wall -Wextra -Werror -DVEXA_HOST_CS6 \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -Isrc $(xml2-config --cflags) "${sources[@]}" $(xml2-config --libs) -o "$out/SvgReaderFuzz"

# New inputs go into the build folder's corpus; the seeds stay as they are.
"$out/SvgReaderFuzz" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
  -artifact_prefix="$out/" "$out/corpus" fuzz/corpus
