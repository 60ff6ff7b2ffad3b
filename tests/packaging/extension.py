"""Running Vexa's Inkscape extension as Inkscape does, and reading what it returns."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

SOURCE_DIR = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
PACKAGE_DIR = os.path.join(SOURCE_DIR, "packaging", "inkscape")
LAUNCHER = os.path.join(PACKAGE_DIR, "vexa_inkscape.py")
SAMPLE = os.path.join(SOURCE_DIR, "examples", "sign.svg")
SVG = "{http://www.w3.org/2000/svg}"


def vexa_program():
    """The vexa under test: the build's (CTest names it), else build/bin/vexa."""
    return os.environ.get("VEXA_PROGRAM") or os.path.join(SOURCE_DIR, "build", "bin", "vexa")


class Result:
    def __init__(self, status, document, report):
        self.status = status
        self.document = document  # bytes of standard output
        self.report = report  # standard error, as text

    def root(self):
        return ElementTree.fromstring(self.document)

    def new_paths(self):
        """The paths Vexa added, by id, in document order."""
        return [e for e in self.root().iter(SVG + "path") if e.get("id", "").startswith("vexa-")]

    def element(self, id):
        return next(e for e in self.root().iter() if e.get("id") == id)


class Home:
    """A user's home of one's own, so that Vexa's settings go nowhere real."""

    def __init__(self):
        self._folder = tempfile.TemporaryDirectory(prefix="vexa-extension-test-")
        self.path = self._folder.name

    def settings(self, tool):
        with open(os.path.join(self.path, ".vexa", "ini", "AI", tool, "Config.ini")) as f:
            return dict(line.strip().split("=", 1) for line in f if "=" in line)

    def close(self):
        self._folder.cleanup()


def extension_arguments(command, document, ids=(), params=(), launcher=LAUNCHER):
    """The launcher's command line as Inkscape makes it: the ids, then the .inx's
    parameters in order, then the document file. params is a sequence of (name, value)."""
    arguments = [sys.executable, launcher] + ["--id=" + id for id in ids]
    return arguments + ["--command=" + command] + ["--%s=%s" % p for p in params] + [document]


def extension_environment(home=None, env=None):
    environment = {"PATH": os.environ.get("PATH", ""), "LANG": "C",
                   "VEXA_PROGRAM": vexa_program()}
    for sanitizer in ("ASAN_OPTIONS", "UBSAN_OPTIONS"):
        if sanitizer in os.environ:
            environment[sanitizer] = os.environ[sanitizer]
    if home is not None:
        environment["HOME"] = home.path
    environment.update(env or {})
    return {k: v for k, v in environment.items() if v is not None}


def run_extension(command, document, ids=(), params=(), home=None, env=None, launcher=LAUNCHER):
    """The launcher run as Inkscape runs it, with no display unless env names one."""
    done = subprocess.run(extension_arguments(command, document, ids, params, launcher),
                          capture_output=True, env=extension_environment(home, env), timeout=120)
    return Result(done.returncode, done.stdout, done.stderr.decode("utf-8", "replace"))


def gui_program():
    """vexa-gui beside the vexa under test, or None in a build without the Qt face."""
    path = os.path.join(os.path.dirname(os.path.realpath(vexa_program())), "vexa-gui")
    return path if os.access(path, os.X_OK) else None


class Display:
    """An X display of its own (Xvfb), on which a test plays the user at the windows."""

    MISSING = [program for program in ("Xvfb", "xdotool") if not shutil.which(program)]

    def __init__(self):
        read, write = os.pipe()
        self._server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-nolisten", "tcp",
                                         "-screen", "0", "1280x1024x24"],
                                        pass_fds=[write], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as number:
            self.name = ":" + number.readline().strip()

    def xdotool(self, *arguments):
        done = subprocess.run(["xdotool", *arguments], capture_output=True, text=True,
                              env={"DISPLAY": self.name, "PATH": os.environ.get("PATH", "")})
        return done.stdout.split("\n")[:-1] if done.returncode == 0 else []

    def close_windows_while(self, process, timeout=120):
        """Closes each window that opens with Escape, as a user done with it would, until
        process ends; the names of the windows seen, in the order they were closed."""
        seen = []
        deadline = time.monotonic() + timeout
        while process.poll() is None:
            if time.monotonic() > deadline:
                process.kill()
                raise AssertionError("the windows stayed open; seen: %s" % seen)
            for window in self.xdotool("search", "--onlyvisible", "--name", "."):
                seen += self.xdotool("getwindowname", window)
                self.xdotool("windowfocus", "--sync", window, "key", "Escape")
            time.sleep(0.2)
        return seen

    def close(self):
        self._server.terminate()
        self._server.wait()


def write_document(folder, name, text):
    path = os.path.join(folder, name)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return path


def page(width, height, view_box, body):
    """An SVG document whose page is width x height (with their units) over view_box."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s">'
            '<g id="layer">%s</g></svg>' % (width, height, view_box, body))


def report_value(report, control):
    """The number a control shows in the printed windows ("VexaNumericEdit1: 400")."""
    match = re.search(r"^%s: (-?[0-9.]+)" % re.escape(control), report, re.MULTILINE)
    if not match:
        raise AssertionError("%s is not in the report:\n%s" % (control, report))
    return float(match.group(1))


def subpaths(d):
    """A path's subpaths as lists of points; Vexa writes its new paths with M, L and Z."""
    result = []
    tokens = re.findall(r"[MLZ]|-?[0-9.]+(?:e-?[0-9]+)?", d)
    i = 0
    while i < len(tokens):
        token = tokens[i]
        if token == "M":
            result.append([])
        if token in ("M", "L"):
            result[-1].append((float(tokens[i + 1]), float(tokens[i + 2])))
            i += 3
        elif token == "Z":
            i += 1
        else:
            raise AssertionError("unexpected path data in " + d)
    return result


def bounds(points):
    xs = [x for x, _ in points]
    ys = [y for _, y in points]
    return (min(xs), min(ys), max(xs), max(ys))


def transformed_rect(element):
    """The page bounds of a <rect>, with the matrix Vexa sets on a moved or resized one."""
    x, y = float(element.get("x")), float(element.get("y"))
    w, h = float(element.get("width")), float(element.get("height"))
    a, b, c, d, e, f = 1, 0, 0, 1, 0, 0
    transform = element.get("transform")
    if transform:
        match = re.fullmatch(r"matrix\(([^)]*)\)", transform.strip())
        a, b, c, d, e, f = map(float, match.group(1).replace(",", " ").split())
    corners = [(x, y), (x + w, y), (x, y + h), (x + w, y + h)]
    return bounds([(a * px + c * py + e, b * px + d * py + f) for px, py in corners])
