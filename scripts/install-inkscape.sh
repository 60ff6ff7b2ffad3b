#!/usr/bin/env bash
# Builds Vexa and installs its Inkscape extension (Extensions > Vexa) for the current user,
# into the "extensions" folder of Inkscape's user data directory, as Inkscape names it.
# A second run updates it. --uninstall removes what was installed, as the manifest in the
# extension's folder lists it, and leaves anything else there alone.
#   VEXA_BUILD_DIR  build folder (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  echo "usage: scripts/install-inkscape.sh [--uninstall]" >&2
  exit 2
}
uninstall=0
case $# in
  0) ;;
  1) [ "$1" = --uninstall ] || usage; uninstall=1 ;;
  *) usage ;;
esac

if ! command -v inkscape >/dev/null; then
  echo "install-inkscape.sh: inkscape is not installed (scripts/setup.sh installs it)" >&2
  exit 1
fi
if ! data_dir=$(inkscape --user-data-directory 2>/dev/null) || [ -z "$data_dir" ]; then
  echo "install-inkscape.sh: inkscape --user-data-directory named no folder" >&2
  exit 1
fi
target=$data_dir/extensions/vexa
manifest=$target/installed-files.txt

# Removes the files the manifest lists, except those named in the arguments. The manifest
# holds plain file names in $target; anything else in it is not ours to delete.
remove_listed_files() {
  [ -f "$manifest" ] || return 0
  local name keep
  while IFS= read -r name; do
    case $name in '' | . | .. | */*) continue ;; esac
    for keep in "$@"; do [ "$name" = "$keep" ] && continue 2; done
    rm -f -- "$target/$name"
  done <"$manifest"
}

if [ "$uninstall" = 1 ]; then
  remove_listed_files
  rm -f -- "$manifest"
  rmdir -- "$target" 2>/dev/null || true  # kept when the user put files of their own there
  echo "Removed Vexa's Inkscape extension from $target"
  exit 0
fi

scripts/build.sh
vexa=${VEXA_BUILD_DIR:-build}/bin/vexa

mkdir -p -- "$target"
names=()
# Each file is copied beside its place and renamed over it, so a running Inkscape never
# sees half a file.
copy() {  # SOURCE MODE [install's options]
  local source=$1 mode=$2 name options=("${@:3}")
  name=$(basename -- "$source")
  install -m "$mode" "${options[@]}" -- "$source" "$target/.$name.new"
  mv -f -- "$target/.$name.new" "$target/$name"
  names+=("$name")
}
for inx in packaging/inkscape/*.inx; do copy "$inx" 644; done
copy packaging/inkscape/vexa_inkscape.py 755
copy "$vexa" 755 -s  # stripped of its debugging symbols
# The interactive tools' real windows; vexa hands them to the vexa-gui beside it. It uses
# the system's Qt libraries, and a build without Qt has none.
if [ -x "$(dirname -- "$vexa")/vexa-gui" ]; then
  copy "$(dirname -- "$vexa")/vexa-gui" 755 -s
fi

# Files of an earlier version that this one no longer has.
remove_listed_files "${names[@]}"
printf '%s\n' "${names[@]}" >"$manifest.new"
mv -f -- "$manifest.new" "$manifest"
echo "Installed Vexa's Inkscape extension into $target"
echo "Restart Inkscape to find it under Extensions > Vexa."
