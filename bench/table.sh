#!/usr/bin/env bash
# Whole-process time and peak memory of `vexa` on real lettering, on a million small
# elements and on growing drawings, printed as a Markdown table:
#   bench/table.sh [BUILD_DIR]      (default build: the RelWithDebInfo build of scripts/build.sh)
# Times are medians of repeated runs (hyperfine) with the lowest and highest; ratios come
# from alternating rounds of the two commands, since the machine's load drifts. Peak
# memory is the largest resident size (GNU time). Inkscape's Measure Path extension is
# timed beside `vexa area` when Inkscape is installed with the Python modules its
# extensions need (python3-lxml, python3-cssselect, python3-numpy).
#   VEXA_TABLE_RUNS    runs of each small case (default 10); the big ones take 3
#   VEXA_TABLE_ROUNDS  alternating rounds of each ratio (default 5)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
vexa=$build/bin/vexa
typeset=$build/bin/typeset_svg
runs=${VEXA_TABLE_RUNS:-10}
rounds=${VEXA_TABLE_ROUNDS:-5}
for tool in "$vexa" "$typeset"; do
  [ -x "$tool" ] || { echo "table.sh: $tool is missing (scripts/build.sh builds it)" >&2; exit 2; }
done
for tool in hyperfine /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "table.sh: $tool is missing (scripts/setup.sh)" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Median, lowest and highest seconds of RUNS runs of a command: "median min max".
seconds() {
  local count=$1
  shift
  hyperfine -N --style none --warmup 1 --runs "$count" --export-csv "$work/times.csv" "$*" >/dev/null
  awk -F, 'NR == 2 { print $4, $7, $8 }' "$work/times.csv"
}

# Peak resident memory of one run, in KiB.
peak_kib() {
  /usr/bin/time -f %M -o "$work/peak" "$@" >/dev/null 2>&1
  cat "$work/peak"
}

# The ratio of command A's time to command B's: median, lowest and highest over the
# alternating rounds, each round's ratio taken from the medians of a few runs of each.
ratio() {
  local a=$1 b=$2 count=$3 r=() ta tb
  for ((i = 0; i < rounds; ++i)); do
    read -r ta _ _ < <(seconds "$count" "$a")
    read -r tb _ _ < <(seconds "$count" "$b")
    r+=("$(awk -v a="$ta" -v b="$tb" 'BEGIN { printf "%.3f", a / b }')")
  done
  printf '%s\n' "${r[@]}" | sort -g | awk '{ v[NR] = $1 } END { printf "%.2f (%.2f–%.2f)", v[int((NR + 1) / 2)], v[1], v[NR] }'
}

anchors_of() { sed -n 's/ anchors$//p' "$1"; }

row() { printf '| %s | %s | %s | %s |\n' "$@"; }

# "median s (min–max)"
timed() {
  local count=$1 median low high
  shift
  read -r median low high < <(seconds "$count" "$*")
  awk -v m="$median" -v l="$low" -v h="$high" 'BEGIN { printf "%.3f s (%.3f–%.3f)", m, l, h }'
}

memory() {  # "MiB, bytes per unit"
  local kib=$1 units=$2
  awk -v k="$kib" -v n="$units" 'BEGIN { printf "%.1f MiB, %.0f B each", k / 1024, k * 1024 / n }'
}

echo "Generating the drawings in $work ..." >&2
"$typeset" 0 items >"$work/lettering.svg" 2>"$work/lettering.count"
lettering_anchors=$(anchors_of "$work/lettering.count")
for size in 10000 100000 1000000; do
  for layout in items group; do
    "$typeset" "$size" "$layout" >"$work/grow-$layout-$size.svg" 2>"$work/grow-$layout-$size.count"
  done
done
awk 'BEGIN {
  print "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10000\" height=\"10000\">"
  for (i = 0; i < 1000000; ++i) printf "<rect x=\"%d\" y=\"%d\" width=\"7\" height=\"5\"/>\n", (i % 1000) * 10, int(i / 1000) * 10
  print "</svg>"
}' >"$work/rects.svg"

echo "Machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(nproc) cores," \
  "$(awk '/MemTotal/ { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo); $(uname -sr)"
echo
row "case" "command" "time: median (range)" "peak memory"
row "---" "---" "---" "---"

lettering=$work/lettering.svg
for command in area length; do
  row "lettering, $lettering_anchors anchors" "vexa $command" "$(timed "$runs" "$vexa" "$command" "$lettering")" \
    "$(memory "$(peak_kib "$vexa" "$command" "$lettering")" "$lettering_anchors") anchor"
done

# Inkscape runs its extensions with Debian's Python, given the file and the ids of the
# selected objects; so does this, with every path selected.
measure=/usr/share/inkscape/extensions/measure.py
if command -v inkscape >/dev/null && [ -f "$measure" ] && /usr/bin/python3 -c "import lxml, cssselect" 2>/dev/null; then
  grep -o 'id="p[0-9]*"' "$lettering" | sed 's/id="\(.*\)"/--id=\1/' >"$work/ids"
  mapfile -t ids <"$work/ids"
  printf '%s\n' "#!/usr/bin/env bash" "cd '$(dirname "$measure")' && exec /usr/bin/python3 measure.py --type=area $(printf '%q ' "${ids[@]}") '$lettering' >/dev/null" \
    >"$work/inkscape-area.sh"
  chmod +x "$work/inkscape-area.sh"
  row "lettering" "Inkscape $(inkscape --version 2>/dev/null | awk '{ print $2 }') Measure Path, area" \
    "$(timed 3 "$work/inkscape-area.sh")" "$(memory "$(peak_kib "$work/inkscape-area.sh")" "$lettering_anchors") anchor"
  row "lettering" "Measure Path time / vexa area time" "$(ratio "$work/inkscape-area.sh" "$vexa area $lettering" 3)" ""
fi

for command in length area; do
  row "1,000,000 \`<rect>\`" "vexa $command" "$(timed 3 "$vexa" "$command" "$work/rects.svg")" \
    "$(memory "$(peak_kib "$vexa" "$command" "$work/rects.svg")" 1000000) element"
done

for layout in items group; do
  for size in 10000 100000 1000000; do
    file=$work/grow-$layout-$size.svg
    count=$(anchors_of "$work/grow-$layout-$size.count")
    n=$runs
    [ "$size" = 1000000 ] && n=3
    row "lettering, $layout, $count anchors" "vexa area" "$(timed "$n" "$vexa" area "$file")" \
      "$(memory "$(peak_kib "$vexa" area "$file")" "$count") anchor"
  done
  row "lettering, $layout" "10^5 anchors / 10^4, time" \
    "$(ratio "$vexa area $work/grow-$layout-100000.svg" "$vexa area $work/grow-$layout-10000.svg" 5)" ""
  row "lettering, $layout" "10^6 anchors / 10^5, time" \
    "$(ratio "$vexa area $work/grow-$layout-1000000.svg" "$vexa area $work/grow-$layout-100000.svg" 3)" ""
done

row "start-up" "vexa about examples/sign.svg / /bin/true" "$(ratio "$vexa about examples/sign.svg" /bin/true 100)" ""
