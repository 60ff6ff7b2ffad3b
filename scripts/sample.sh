#!/usr/bin/env bash
# Sets up the machine, builds, and runs the main job on the bundled sample.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
scripts/build.sh

build_dir=${VEXA_BUILD_DIR:-build}
if [ -x "$build_dir/bin/vexa" ]; then
  "$build_dir/bin/vexa" length examples/sign.svg
else
  # Until the command-line host exists, the entry point's own tests stand in for it.
  "$build_dir/bin/test_entry"
fi
