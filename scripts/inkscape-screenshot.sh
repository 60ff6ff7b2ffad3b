#!/usr/bin/env bash
# Takes the README's picture docs/inkscape-window.png: Inkscape, on a display of its own
# (Xvfb), with the bundled sample open, its lettering selected and Vexa's Curve length
# window open over it from Extensions > Vexa. Builds and installs the extension first, in
# a home of its own, so the user's Inkscape and Vexa settings stay untouched.
# Inkscape draws nothing while an extension runs (its "working, please wait" note stays a
# black box), so the picture is Inkscape's window taken just before the extension starts
# with Vexa's window, taken once open, laid over its lower right. With no window manager
# on that display, no window has a frame: Vexa's gets a thin line around it.
set -euo pipefail
cd "$(dirname "$0")/.."

width=1100
height=720
out=docs/inkscape-window.png

if [ "${1:-}" != --on-the-display ]; then
  for program in inkscape xvfb-run xdotool xwd xwdtopnm pnmtopng dbus-run-session gdbus; do
    if ! command -v "$program" >/dev/null; then
      echo "inkscape-screenshot.sh: $program is not installed (scripts/setup.sh installs it)" >&2
      exit 1
    fi
  done
  home=$(mktemp -d)
  trap 'rm -rf -- "$home"' EXIT
  export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
         XDG_CACHE_HOME=$home/.cache XDG_RUNTIME_DIR=$home/run LANG=C.UTF-8
  mkdir -m 700 -- "$XDG_RUNTIME_DIR"
  scripts/install-inkscape.sh >/dev/null
  # Inkscape takes its actions over the session bus once its window is drawn.
  xvfb-run -a -s "-screen 0 ${width}x${height}x24" dbus-run-session -- "$0" --on-the-display
  echo "$out"
  exit 0
fi

cp examples/sign.svg "$HOME/sign.svg"
inkscape --with-gui "$HOME/sign.svg" >"$HOME/inkscape.log" 2>&1 &
inkscape=$!
trap 'kill "$inkscape" 2>/dev/null || true' EXIT
main=$(timeout 120 xdotool search --sync --onlyvisible --name "Inkscape" | head -1)
xdotool windowsize --sync "$main" "$width" "$height"
sleep 6  # its first drawing
xdotool windowfocus --sync "$main" key 5  # zoom to the page

action() {  # NAME PARAMETERS: one of Inkscape's actions, as the menu starts it
  gdbus call --session --dest org.inkscape.Inkscape --object-path /org/inkscape/Inkscape \
    --method org.gtk.Actions.Activate "$1" "$2" '{}' >/dev/null
}
action select-by-id '[<"letter-V,letter-E,letter-X,letter-A">]'
sleep 2
xwd -root -silent | xwdtopnm >"$HOME/inkscape.pnm" 2>/dev/null
# The extension runs until its window is closed, so the call waits in the background.
action org.vexa.length.noprefs '[]' &
vexa=$(timeout 120 xdotool search --sync --onlyvisible --name "^Vexa$" | head -1)
sleep 2
xwd -id "$vexa" -silent | xwdtopnm 2>/dev/null | pnmpad -black -left 1 -right 1 -top 1 -bottom 1 \
  >"$HOME/vexa.pnm"
pnmpaste "$HOME/vexa.pnm" 700 440 "$HOME/inkscape.pnm" | pnmtopng >"$out.new"
mv -f -- "$out.new" "$out"
xdotool windowfocus --sync "$vexa" key Escape
wait %2 2>/dev/null || true
