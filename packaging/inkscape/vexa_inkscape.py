#!/usr/bin/env python3
"""Runs one Vexa command for Inkscape's Extensions > Vexa menu.

Inkscape calls this script as

    python3 vexa_inkscape.py --command=grid --id=A --id=B --GW=50 ... DOCUMENT

with the selected objects' ids in selection order and the dialog's parameters, and
reads the changed document back from standard output. Anything written to standard
error opens a dialog in Inkscape, so on success it stays empty, except for the tools
whose result is a report when they cannot show their windows: those are printed there.

The interactive tools open Vexa's real windows (vexa --gui) where there is a display and
a working vexa-gui beside vexa; the document comes back once the user has closed them.

vexa is taken from beside this script (where the installer puts it), else from the
VEXA_PROGRAM environment variable, else from PATH.
"""

import argparse
import decimal
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


class LauncherError(Exception):
    pass


def runnable(path):
    """Whether path is a program to run. One unpacked without its modes, as some tools
    unpack a zip, is made executable for whoever may read it."""
    if not os.path.isfile(path):
        return False
    if not os.access(path, os.X_OK):
        try:
            mode = os.stat(path).st_mode
            os.chmod(path, mode | (mode & 0o444) >> 2)
        except OSError:
            return False
    return os.access(path, os.X_OK)


def find_vexa():
    beside = os.path.join(HERE, "vexa")
    if runnable(beside):
        return beside
    configured = os.environ.get("VEXA_PROGRAM")
    if configured:
        return configured
    found = shutil.which("vexa")
    if found:
        return found
    raise LauncherError("vexa was not found: not beside " + HERE +
                        ", VEXA_PROGRAM is not set and it is not on PATH")


def stored_number(text):
    """An Inkscape number as vexa's --set takes it, in any decimal separator.

    Inkscape writes numbers with a point, while vexa reads them with the user's own
    separator (which its settings files use too). The exponent form has no separator,
    so 12.5 goes as 125E-1, exactly, whatever the locale."""
    try:
        number = decimal.Decimal(text)
    except decimal.InvalidOperation:
        raise LauncherError("not a number: " + repr(text)) from None
    if not number.is_finite():
        raise LauncherError("not a number: " + repr(text))
    sign, digits, exponent = number.as_tuple()
    digits = "".join(map(str, digits))
    # Whole numbers stay plain, so that integer fields take them ("10.0" is 10).
    while exponent < 0 and len(digits) > 1 and digits.endswith("0"):
        digits, exponent = digits[:-1], exponent + 1
    if exponent > 0:
        digits, exponent = digits + "0" * exponent, 0
    mantissa = ("-" if sign else "") + digits
    return mantissa if exponent == 0 else "%sE%d" % (mantissa, exponent)


def set_control(name, value):
    return ["--set", "%s=%s" % (name, value)]


def set_numbers(params, *names):
    actions = []
    for name in names:
        actions += set_control(name, stored_number(getattr(params, name)))
    return actions


def check_radio(name):
    return set_control(name, 1)


# Each tool, by its vexa command: whether the user works its windows, the Inkscape
# parameters its .inx offers, and the actions that work its window as the user would.
class Tool:
    def __init__(self, interactive=False, params=(), actions=None):
        self.interactive = interactive
        self.params = params
        self.actions = actions or (lambda params: [])


def number(name):
    return (name, {})


def choice(name, *values):
    return (name, {"choices": values})


def weeding_actions(p):
    # A field that its radio button disables refuses input, so the mode comes first,
    # then the spacing, then the one field that mode uses.
    if p.mode == "quantity":
        mode, amount = check_radio("Label3"), set_numbers(p, "LC")
    else:
        mode, amount = check_radio("Label5"), set_numbers(p, "LF")
    return (set_control("Method", p.Method) + set_numbers(p, "LW") + mode +
            set_numbers(p, "LH") + amount)


def cropmarks_actions(p):
    # "Roland" disables the arm lengths, yet still uses them: they are typed with
    # "Standart" chosen, as a user would, and the method is chosen last.
    return (set_control("Method", 0) + set_numbers(p, "PL", "PR", "PB", "PT", "PW", "PH") +
            set_control("Method", p.Method))


def align_actions(p):
    if p.tab == "distribute":
        return (set_numbers(p, "T_PanelDistrOffset") +
                ["--click", "T_PanelDistrBH" if p.direction == "horizontal" else "T_PanelDistrBV"])
    return ["--click", "T_PanelSB%s" % p.button]


def setsize_actions(p):
    radio = "T_PanelSetSizeMax" if p.size == "maximum" else "T_PanelSetSizeMin"
    button = {"width": "T_PanelSetSizeWB", "height": "T_PanelSetSizeHB",
              "both": "T_PanelSetSizeWHB"}[p.dimension]
    return check_radio(radio) + ["--click", button]


def replace_actions(p):
    # The first selected object is the master; the others are replaced by its copies.
    if not p.ids:
        return ["--click", "SpeedButton2", "--click", "SpeedButton3"]
    return ["--select", selection(p.ids[:1]), "--click", "SpeedButton2",
            "--select", selection(p.ids[1:]), "--click", "SpeedButton3"]


TOOLS = {
    "length": Tool(interactive=True),
    "area": Tool(interactive=True),
    "cost": Tool(interactive=True),
    "align": Tool(interactive=True,
                  params=[choice("tab", "align", "distribute"),
                          choice("button", *[str(n) for n in range(1, 34)]),
                          choice("direction", "horizontal", "vertical"),
                          number("T_PanelDistrOffset")],
                  actions=align_actions),
    "setsize": Tool(interactive=True,
                    params=[choice("dimension", "width", "height", "both"),
                            choice("size", "maximum", "minimum")],
                    actions=setsize_actions),
    "replace": Tool(interactive=True, actions=replace_actions),
    "bbox": Tool(params=[number("VexaNumericEdit1")],
                 actions=lambda p: set_numbers(p, "VexaNumericEdit1")),
    "weeding": Tool(params=[choice("Method", "0", "1", "2"), number("LW"), number("LH"),
                            choice("mode", "quantity", "fill"), number("LC"), number("LF")],
                    actions=weeding_actions),
    "grid": Tool(params=[number("GW"), number("GH"), number("GC"), number("GR")],
                 actions=lambda p: set_numbers(p, "GW", "GH", "GC", "GR")),
    "cropmarks": Tool(params=[choice("Method", "0", "1")] +
                             [number(n) for n in ("PL", "PR", "PB", "PT", "PW", "PH")],
                      actions=cropmarks_actions),
    "about": Tool(),
}


def parse_arguments(argv):
    first = argparse.ArgumentParser(add_help=False)
    first.add_argument("--command", required=True, choices=sorted(TOOLS))
    command = first.parse_known_args(argv)[0].command
    tool = TOOLS[command]

    parser = argparse.ArgumentParser(prog="vexa_inkscape.py")
    parser.add_argument("--command", required=True)
    parser.add_argument("--id", action="append", default=[], dest="ids")
    # Inkscape names the selected nodes of the node tool; the commands work on objects.
    parser.add_argument("--selected-nodes", action="append", default=[])
    for name, options in tool.params:
        parser.add_argument("--" + name, required=True, **options)
    parser.add_argument("document")
    return command, tool, parser.parse_args(argv)


def gui_program(vexa):
    """vexa-gui, to which vexa hands its runs in real windows: beside vexa itself."""
    return os.path.join(os.path.dirname(os.path.realpath(vexa)), "vexa-gui")


def real_windows_available(vexa):
    """Whether the windows can be shown: a display, and a vexa-gui that starts (its Qt
    libraries are there, as they are not inside a Flatpak or Snap sandbox)."""
    if not (os.environ.get("DISPLAY") or os.environ.get("WAYLAND_DISPLAY")):
        return False
    gui = gui_program(vexa)
    if not runnable(gui):
        return False
    try:
        done = subprocess.run([gui, "--version"], stdin=subprocess.DEVNULL,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
    except (OSError, subprocess.TimeoutExpired):
        return False
    return done.returncode == 0


def selection(ids):
    """The ids as one --select list: vexa splits it at commas and reads a lone "all" as
    every object, so such ids cannot be passed."""
    for id in ids:
        if "," in id or not id:
            raise LauncherError("cannot select the object with the id %r: Vexa takes ids "
                                "without commas" % id)
    if ids == ["all"]:
        raise LauncherError('cannot select the one object with the id "all": Vexa reads '
                            "it as every object")
    return ",".join(ids)


def vexa_arguments(command, tool, params, output):
    if command == "about":
        return ["--version"]  # the about window is modal and not printed; its version is
    arguments = [command, params.document, "-o", output]
    if params.ids:
        arguments += ["--select", selection(params.ids)]
    return arguments + tool.actions(params)


def run_vexa(vexa, arguments):
    """vexa's exit status and what it wrote: one stream keeps its messages where they
    came among the printed windows."""
    try:
        done = subprocess.run([vexa] + arguments, stdin=subprocess.DEVNULL,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    except OSError as e:
        raise LauncherError("cannot run %s: %s" % (vexa, e.strerror)) from None
    return done.returncode, done.stdout


def run_in_windows_or_as_text(vexa, tool, arguments, output):
    """Runs the tool in its windows when they can be shown, else as a printed report.
    When Qt finds no display it can use, vexa-gui is killed before any window opens and
    writes no document; the run is then made again without windows."""
    if tool.interactive and real_windows_available(vexa):
        status, shown = run_vexa(vexa, arguments + ["--gui"])
        if status >= 0 or os.path.exists(output):
            return status, shown
        note = ("Vexa's windows could not be opened here (vexa-gui ended by signal %d); "
                "the report follows as text.\n" % -status)
        status, shown = run_vexa(vexa, arguments)
        return status, note.encode() + shown
    return run_vexa(vexa, arguments)


def run(argv):
    command, tool, params = parse_arguments(argv)
    vexa = find_vexa()
    with tempfile.TemporaryDirectory(prefix="vexa-inkscape-") as folder:
        output = os.path.join(folder, "document.svg")
        arguments = vexa_arguments(command, tool, params, output)
        status, shown = run_in_windows_or_as_text(vexa, tool, arguments, output)
        sys.stderr.buffer.write(shown)
        if status != 0:
            return status if status > 0 else 1
        # About leaves the document alone; Inkscape still reads one back.
        result = params.document if command == "about" else output
        with open(result, "rb") as document:
            shutil.copyfileobj(document, sys.stdout.buffer)
    return 0


def main():
    try:
        status = run(sys.argv[1:])
    except LauncherError as e:
        sys.stderr.write("Vexa: %s\n" % e)
        status = 1
    sys.stdout.flush()
    sys.stderr.flush()
    return status


if __name__ == "__main__":
    sys.exit(main())
