#!/usr/bin/env bash
# Saves a screenshot of every window of Vexa, run on the bundled sample through the real
# (offscreen) windows, into docs/windows/ for the gallery docs/windows.md. Builds first;
# needs a build with the Qt face. Settings go to a temporary folder, never to ~/.vexa.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh >/dev/null
build_dir=${VEXA_BUILD_DIR:-build}
vexa="$build_dir/bin/vexa"
out=docs/windows
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

sample=examples/sign.svg
letters=letter-V,letter-E,letter-X,letter-A
run=0
# shot ARGS...: one run of vexa with its windows saved; a window shown in several runs
# keeps the shot of the last.
shot() {
  run=$((run + 1))
  "$vexa" --root "$work/root" --gui --screenshots "$work/$run" "$@" -o "$work/out.svg" >/dev/null 2>&1 ||
    echo "screenshots: vexa $* failed" >&2
}

# The cost settings window and its item dialogs first, so that the report has prices.
shot cost "$sample" --click qwe1 \
  --click ToolButton4 --type Edit1=Banner --type Edit2=12 \
  --click ToolButton4 --type Edit1=Film --type Edit2=20 \
  --click ToolButton1 --type Edit1=Plotter --type Edit2=5
shot cost "$sample" --decimal . --select "$letters" --dblclick ListView1=0 --set ComboBox1=1
# A message dialog: the length of what has no outline.
shot length "$sample" --select tagline
shot length "$sample" --decimal . --select "$letters"
shot area "$sample" --decimal . --select frame
shot weeding "$sample"
shot grid "$sample" --set GC=3
shot cropmarks "$sample" --select frame
shot bbox "$sample" --select "$letters"
shot align "$sample" --select letter-V,letter-E
shot setsize "$sample" --select letter-V,letter-E
shot replace "$sample" --select letter-V,letter-E
shot about "$sample"

mkdir -p "$out"
rm -f "$out"/*.png
for folder in $(seq 1 "$run"); do
  [ -d "$work/$folder" ] && cp "$work/$folder"/*.png "$out"/ 2>/dev/null || true
done
ls "$out"
