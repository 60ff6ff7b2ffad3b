#!/usr/bin/env bash
# Sets up the machine, builds, and runs the main job on the bundled sample: the cost
# report of the sign in examples/, with settings kept in build/sample-settings.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
scripts/build.sh

build_dir=${VEXA_BUILD_DIR:-build}
"$build_dir/bin/vexa" --root "$build_dir/sample-settings" cost examples/sign.svg
