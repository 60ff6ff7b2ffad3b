#!/usr/bin/env bash
# Saves screenshots of Vexa's windows as the Win32 face shows them, under Wine on a
# virtual display (xvfb-run), into docs/windows/win32/ for the gallery docs/windows.md.
# Cross-builds first (scripts/windows.sh); the pictures come as BMP files from the face's
# screenshot test (the grid, length, area, align, equal sizes, about and cost settings
# windows as they open) and the cost report's test, and are converted to PNG with netpbm.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/windows.sh >/dev/null
build_root=$(realpath "${VEXA_WINDOWS_BUILD_DIR:-build-windows}")
out=docs/windows/win32
work=$(mktemp -d)  # seen from Wine as Z:\tmp\...; no winepath, whose Wine would have no display
trap 'rm -rf "$work"' EXIT

(
  cd "$build_root/x86_64/bin"
  WINEPREFIX="$build_root/wine" WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= \
    VEXA_WIN32_SCREENSHOTS="Z:${work//\//\\}" \
    xvfb-run -a wine test_win32_face.exe --gtest_filter='Win32FaceScreenshots.*:Win32CostReportTest.*' >/dev/null
)

mkdir -p "$out"
rm -f "$out"/*.png
for shot in "$work"/*.bmp; do
  name=$(basename "$shot" .bmp)
  bmptopnm "$shot" 2>/dev/null | pnmtopng > "$out/$name.png"
done
ls "$out"
