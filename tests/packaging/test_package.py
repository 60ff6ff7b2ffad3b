"""scripts/package-inkscape.sh's zip, unpacked into a clean user's extensions folder and
run there with no Vexa build anywhere in reach, by the launcher and by the real Inkscape."""

import os
import shutil
import struct
import subprocess
import tempfile
import unittest
import zipfile

import test_inkscape
from extension import PACKAGE_DIR, SAMPLE, SOURCE_DIR, Home, report_value, run_extension, subpaths

SCRIPT = os.path.join(SOURCE_DIR, "scripts", "package-inkscape.sh")
PT_INTERP = 3  # the ELF program header that names the dynamic loader
zip_folder = None


def setUpModule():
    global zip_folder
    zip_folder = tempfile.mkdtemp(prefix="vexa-package-test-")
    environment = {"PATH": os.environ.get("PATH", ""), "HOME": zip_folder, "LANG": "C"}
    if "VEXA_PACKAGE_BUILD_DIR" in os.environ:
        environment["VEXA_PACKAGE_BUILD_DIR"] = os.environ["VEXA_PACKAGE_BUILD_DIR"]
    done = subprocess.run([SCRIPT, zip_folder], capture_output=True, text=True, env=environment,
                          timeout=1800)
    if done.returncode != 0:
        raise AssertionError("package-inkscape.sh failed:\n" + done.stdout + done.stderr)


def tearDownModule():
    shutil.rmtree(zip_folder)


def the_zip():
    [name] = os.listdir(zip_folder)
    return os.path.join(zip_folder, name)


def unpack_with_modes(package, folder):
    """As unzip does: each file gets the mode the zip keeps for it."""
    with zipfile.ZipFile(package) as z:
        for info in z.infolist():
            z.extract(info, folder)
            os.chmod(os.path.join(folder, info.filename), info.external_attr >> 16 & 0o777)


def unpack_without_modes(package, folder):
    """As some archive tools and file managers do: every file comes out not executable."""
    with zipfile.ZipFile(package) as z:
        z.extractall(folder)


def asks_for_a_loader(program):
    """Whether an ELF file names a dynamic loader, i.e. needs shared libraries to start."""
    with open(program, "rb") as f:
        header = f.read(64)
        assert header[:5] == b"\x7fELF\x02", "not a 64-bit ELF file"
        phoff, = struct.unpack_from("<Q", header, 0x20)
        phentsize, phnum = struct.unpack_from("<HH", header, 0x36)
        for i in range(phnum):
            f.seek(phoff + i * phentsize)
            p_type, = struct.unpack("<I", f.read(4))
            if p_type == PT_INTERP:
                return True
    return False


class ZipTest(unittest.TestCase):
    def test_zip_holds_the_extension_folder_with_a_vexa_that_needs_no_library(self):
        self.assertRegex(os.path.basename(the_zip()), r"^vexa-inkscape-[0-9]+(\.[0-9]+)*\.zip$")
        packaged = sorted(n for n in os.listdir(PACKAGE_DIR) if n.endswith((".inx", ".py")))
        with zipfile.ZipFile(the_zip()) as z:
            modes = {info.filename: info.external_attr >> 16 & 0o777 for info in z.infolist()}
        self.assertEqual(sorted(modes), sorted("vexa/" + n for n in packaged + ["vexa"]))
        self.assertEqual(modes["vexa/vexa"], 0o755)
        self.assertEqual(modes["vexa/vexa_inkscape.py"], 0o755)

        with tempfile.TemporaryDirectory() as folder:
            unpack_with_modes(the_zip(), folder)
            self.assertFalse(asks_for_a_loader(os.path.join(folder, "vexa", "vexa")))

    @unittest.skipUnless(os.geteuid() == 0 and shutil.which("chroot"),
                         "an empty root folder needs chroot, which needs root")
    def test_packaged_vexa_runs_with_nothing_else_on_the_system(self):
        # As inside a sandbox that has none of this system's libraries: a root folder
        # holding only the unpacked zip and a document.
        with tempfile.TemporaryDirectory() as root:
            unpack_with_modes(the_zip(), root)
            shutil.copy(SAMPLE, os.path.join(root, "sign.svg"))
            os.mkdir(os.path.join(root, "home"))
            grid = ["/vexa/vexa", "grid", "/sign.svg", "--set", "GC=2", "-o", "/out.svg"]
            done = subprocess.run([shutil.which("chroot"), root] + grid, capture_output=True,
                                  text=True, env={"HOME": "/home", "LANG": "C"})
            self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
            with open(os.path.join(root, "out.svg")) as f:
                self.assertIn('id="vexa-', f.read())

    def test_unpacked_into_a_clean_extensions_folder_the_commands_run(self):
        no_build = {"VEXA_PROGRAM": None, "PATH": "/usr/bin:/bin", "DISPLAY": ":0"}
        for unpack in (unpack_with_modes, unpack_without_modes):
            with self.subTest(unpack.__name__):
                home = Home()
                self.addCleanup(home.close)
                extensions = os.path.join(home.path, ".config", "inkscape", "extensions")
                unpack(the_zip(), extensions)
                launcher = os.path.join(extensions, "vexa", "vexa_inkscape.py")

                grid = run_extension("grid", SAMPLE, params=[("GW", "20"), ("GH", "30"), ("GC", "2"),
                                                             ("GR", "1")],
                                     home=home, env=no_build, launcher=launcher)
                self.assertEqual((grid.status, grid.report), (0, ""))
                [lines] = [subpaths(p.get("d")) for p in grid.new_paths()]
                self.assertEqual(len(lines), 1 + 1 + 2 + 1)

                # No vexa-gui in the zip: a display or not, the report is printed.
                length = run_extension("length", SAMPLE, ids=["frame"], home=home, env=no_build,
                                       launcher=launcher)
                self.assertEqual(length.status, 0, length.report)
                self.assertGreater(report_value(length.report, "VexaNumericEdit1"), 0)

                about = run_extension("about", SAMPLE, home=home, env=no_build, launcher=launcher)
                self.assertRegex(about.report, r"^vexa [0-9]+\.[0-9]+")


class ZipInInkscapeTest(test_inkscape.InkscapeTest):
    """The real Inkscape's tests again, with the zip unpacked in place of the install."""

    @classmethod
    def install(cls):
        data = subprocess.run(["inkscape", "--user-data-directory"], capture_output=True, text=True,
                              env=cls.environment, check=True).stdout.strip()
        unpack_with_modes(the_zip(), os.path.join(data, "extensions"))
        # No build on the path Inkscape runs the extension with.
        cls.environment = dict(cls.environment, PATH="/usr/bin:/bin")


if __name__ == "__main__":
    unittest.main()
