#!/usr/bin/env bash
# Builds the fuzz targets with libFuzzer (Debian's clang and libclang-rt-14-dev) and runs
# one of them for a bounded time over its seed corpus.
#   fuzz/run.sh [TARGET [LIBFUZZER_OPTION...]]
# TARGET is SvgReader (the default), IniFile, PathData or NumericText: fuzz/<TARGET>Fuzz.cpp,
# seeded from fuzz/corpus/<TARGET>/. The options go to libFuzzer as they are, for example
# -max_len=300000 -dict=fuzz/svg.dict.
#   VEXA_FUZZ_DIR      build folder (default build-fuzz)
#   VEXA_FUZZ_SECONDS  how long to fuzz (default 60)
#   VEXA_FUZZ_JOBS     parallel compiles (default: the number of cores)
#   VEXA_FUZZ_SEEDS    further seed folders, separated by spaces (large-svg-seeds.sh)
# Exits non-zero when the target crashes, leaks, hangs or runs out of memory; libFuzzer
# then leaves the input in the build folder (<TARGET>-crash-*, -leak-*, -timeout-*, -oom-*).
set -euo pipefail
cd "$(dirname "$0")/.."

target=${1:-SvgReader}
[ $# -gt 0 ] && shift
if [ ! -f "fuzz/${target}Fuzz.cpp" ]; then
  echo "fuzz/run.sh: no fuzz target $target (fuzz/${target}Fuzz.cpp)" >&2
  exit 2
fi
out=${VEXA_FUZZ_DIR:-build-fuzz}
seconds=${VEXA_FUZZ_SECONDS:-60}
jobs=${VEXA_FUZZ_JOBS:-$(nproc)}

# The library code the targets may call; each target links only what it uses. The
# faces of the window layer (qt/, win32/) stay out: they need their toolkits.
sources=(
  src/host/svg/*.cpp
  src/host/document/*.cpp
  src/host/Illustrator_TLB.cpp
  src/host/ClassRegistry.cpp
  src/host/classids/HostClassIds.cpp
  src/platform/files/*.cpp
  src/platform/ini/*.cpp
  src/platform/locale/*.cpp
  src/platform/text/*.cpp
  src/platform/widgets/*.cpp
  src/ui/VexaNumericEdit.cpp
  src/ui/ConvertUnits.cpp
  src/ui/ExtendedFloat.cpp
  src/ui/ControlWalk.cpp
)
flags="-std=c++20 -g -O1 -Wall -Wextra -Werror -DVEXA_HOST_CS6 -fsanitize=address,undefined \
  -fno-sanitize-recover=undefined -Isrc $(xml2-config --cflags)"
library="$out/libvexa_fuzz.a"

# The library is rebuilt whole when any source, header or this script is newer than it.
if [ ! -f "$library" ] || [ -n "$(find src fuzz/run.sh -newer "$library" -print -quit)" ]; then
  rm -rf "$out/obj"
  # shellcheck disable=SC2016
  printf '%s\n' "${sources[@]}" | FLAGS="$flags" OUT="$out" xargs -P "$jobs" -I{} sh -c '
    object="$OUT/obj/$(echo "{}" | sed "s/\.cpp$/.o/")"
    mkdir -p "$(dirname "$object")"
    exec clang++ $FLAGS -fsanitize=fuzzer-no-link -c "{}" -o "$object"'
  rm -f "$library"
  find "$out/obj" -name '*.o' -print0 | xargs -0 ar rcs "$library"
fi
# shellcheck disable=SC2086,SC2046
clang++ $flags -fsanitize=fuzzer "fuzz/${target}Fuzz.cpp" "$library" $(xml2-config --libs) -o "$out/${target}Fuzz"

# New inputs go into the build folder's corpus; the seeds stay as they are.
mkdir -p "$out/corpus/$target"
# shellcheck disable=SC2086
"$out/${target}Fuzz" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
  -artifact_prefix="$out/$target-" "$@" "$out/corpus/$target" "fuzz/corpus/$target" ${VEXA_FUZZ_SEEDS:-}
