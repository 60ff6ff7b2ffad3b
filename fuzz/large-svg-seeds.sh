#!/usr/bin/env bash
# Writes large SVG seeds (100 to 300 KB) for fuzzing the SVG reader with large inputs:
# mutation alone grows inputs only slowly from the small seeds.
#   fuzz/large-svg-seeds.sh FOLDER
set -euo pipefail

folder=${1:?usage: fuzz/large-svg-seeds.sh FOLDER}
mkdir -p "$folder"
header='<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="1000mm" height="1000mm" viewBox="0 0 1000 1000">'

# Thousands of small shapes of every kind, some in groups, some reused.
{
  echo "$header"
  echo '<defs><clipPath id="c"><rect width="500" height="500"/></clipPath><symbol id="s" viewBox="0 0 10 10"><circle cx="5" cy="5" r="4"/></symbol></defs>'
  for i in $(seq 1 600); do
    row=$((i / 97)); x=$((i % 97 * 10)); y=$((row * 10))
    echo "<g id=\"g$i\" transform=\"translate($x $y) rotate($((i % 360)))\" clip-path=\"url(#c)\">"
    echo "<rect id=\"r$i\" x=\"0\" y=\"0\" width=\"8\" height=\"6\" rx=\"1\" style=\"fill:#$((100000 + i));stroke:black\"/>"
    echo "<path id=\"p$i\" d=\"M0,0 c1,2 3,4 5,6 s1,1 2,2 q1,1 2,0 t2,0 a3,2 30 1 0 4,4 z\"/>"
    echo "<use xlink:href=\"#s\" x=\"1\" y=\"1\" width=\"3\" height=\"3\"/></g>"
  done
  echo '</svg>'
} > "$folder/many-shapes.svg"

# One path with very long path data.
{
  echo "$header"
  printf '<path id="long" d="M0 0'
  for i in $(seq 1 12000); do printf ' l%d.5,-%d.25' $((i % 7)) $((i % 5)); done
  echo 'z"/>'
  echo '</svg>'
} > "$folder/long-path.svg"

# Groups nested deep, and a long text.
{
  echo "$header"
  for i in $(seq 1 200); do printf '<g transform="scale(1.001)">'; done
  echo '<polygon points="0,0 10,0 10,10"/>'
  for i in $(seq 1 200); do printf '</g>'; done
  printf '<text x="10" y="10">'
  for i in $(seq 1 8000); do printf 'Sign %d ' "$i"; done
  echo '</text>'
  echo '</svg>'
} > "$folder/deep-and-text.svg"
