"""The installed extension run by the real Inkscape, headless under Xvfb, through its
actions: a selection, the bounding-box and grid extensions, and the export."""

import glob
import os
import shutil
import signal
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

from extension import PACKAGE_DIR, SAMPLE, SOURCE_DIR, SVG, bounds, subpaths

MISSING = [program for program in ("inkscape", "xvfb-run") if not shutil.which(program)]


def private_environment(home):
    """Inkscape's and Vexa's folders inside home, so the user's own stay untouched."""
    # Inkscape stops listing its actions at the first that is not ASCII without UTF-8.
    environment = {"HOME": home, "PATH": os.environ.get("PATH", ""), "LANG": "C.UTF-8"}
    for variable, folder in (("XDG_CONFIG_HOME", ".config"), ("XDG_DATA_HOME", ".local/share"),
                             ("XDG_CACHE_HOME", ".cache"), ("XDG_RUNTIME_DIR", "run")):
        environment[variable] = os.path.join(home, folder)
        os.makedirs(environment[variable], mode=0o700, exist_ok=True)
    for variable in ("VEXA_BUILD_DIR", "ASAN_OPTIONS", "UBSAN_OPTIONS"):
        if variable in os.environ:
            environment[variable] = os.environ[variable]
    return environment


def run(arguments, environment, timeout):
    # A dialog that Inkscape opens waits for nobody: end it, Xvfb and all, in time.
    process = subprocess.Popen(arguments, env=environment, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, text=True, start_new_session=True)
    try:
        output, _ = process.communicate(timeout=timeout)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        output, _ = process.communicate()
        raise AssertionError("%s did not end in %d s:\n%s" % (arguments[0], timeout, output))
    return process.returncode, output


@unittest.skipIf(MISSING, "Inkscape cannot be run: %s not installed (scripts/setup.sh installs "
                          "inkscape and xvfb)" % " and ".join(MISSING))
class InkscapeTest(unittest.TestCase):
    @classmethod
    def install(cls):
        """Puts the extension into the Inkscape folders of cls.environment."""
        status, output = run([os.path.join(SOURCE_DIR, "scripts", "install-inkscape.sh")],
                             cls.environment, timeout=600)
        if status != 0:
            raise AssertionError("install-inkscape.sh failed:\n" + output)

    @classmethod
    def setUpClass(cls):
        cls.home = tempfile.mkdtemp(prefix="vexa-inkscape-test-")
        cls.environment = private_environment(cls.home)
        try:
            cls.install()
        except BaseException:
            shutil.rmtree(cls.home)
            raise

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.home)

    def inkscape(self, *arguments):
        status, output = run(["xvfb-run", "-a", "inkscape", "--with-gui", *arguments],
                             self.environment, timeout=120)
        self.assertEqual(status, 0, output)
        return output

    def test_inkscape_loads_every_extension(self):
        # Inkscape leaves out an .inx it cannot read without a word: its action is missing.
        listed = self.inkscape("--batch-process", "--action-list")
        for path in glob.glob(os.path.join(PACKAGE_DIR, "*.inx")):
            command = os.path.basename(path)[len("vexa_"):-len(".inx")]
            with self.subTest(command):
                self.assertRegex(listed, r"(?m)^org\.vexa\.%s\.noprefs\s*:" % command)

    def test_bounding_box_and_grid_inside_inkscape(self):
        document = os.path.join(self.home, "sign.svg")
        shutil.copy(SAMPLE, document)
        exported = os.path.join(self.home, "exported.svg")
        actions = ["select-by-id:logo,letter-A", "org.vexa.bbox.noprefs", "org.vexa.grid.noprefs",
                   "export-filename:" + exported, "export-do"]
        output = self.inkscape("--batch-process", "--actions=" + ";".join(actions), document)
        self.assertTrue(os.path.isfile(exported), output)

        root = ElementTree.parse(exported).getroot()
        new = [e for e in root.iter(SVG + "path") if e.get("id", "").startswith("vexa-")]
        shapes = [subpaths(e.get("d")) for e in new]
        self.assertEqual([len(s) for s in shapes], [1, 1, 22], output)
        # A rectangle around the logo's disc and one around the A, in selection order,
        # then the default 10 x 10 grid of 50 mm cells on the page's bottom-left corner.
        expected = [(32, 92, 148, 208), (302, 80, 350, 170), (0, -200, 500, 300)]
        for shape, box in zip(shapes, expected):
            actual = bounds([point for line in shape for point in line])
            for value, want in zip(actual, box):
                self.assertAlmostEqual(value, want, places=3)


if __name__ == "__main__":
    unittest.main()
