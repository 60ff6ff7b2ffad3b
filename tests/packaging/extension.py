"""Running Vexa's Inkscape extension as Inkscape does, and reading what it returns."""

import os
import re
import subprocess
import sys
import tempfile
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


def run_extension(command, document, ids=(), params=(), home=None, env=None, launcher=LAUNCHER):
    """The launcher as Inkscape runs it: the ids, then the .inx's parameters in order,
    then the document file. params is a sequence of (name, value)."""
    arguments = [sys.executable, launcher] + ["--id=" + id for id in ids]
    arguments += ["--command=" + command] + ["--%s=%s" % p for p in params] + [document]
    environment = {"PATH": os.environ.get("PATH", ""), "LANG": "C",
                   "VEXA_PROGRAM": vexa_program()}
    for sanitizer in ("ASAN_OPTIONS", "UBSAN_OPTIONS"):
        if sanitizer in os.environ:
            environment[sanitizer] = os.environ[sanitizer]
    if home is not None:
        environment["HOME"] = home.path
    environment.update(env or {})
    environment = {k: v for k, v in environment.items() if v is not None}
    done = subprocess.run(arguments, capture_output=True, env=environment, timeout=120)
    return Result(done.returncode, done.stdout, done.stderr.decode("utf-8", "replace"))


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
