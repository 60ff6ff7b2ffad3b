"""scripts/install-inkscape.sh into a user's Inkscape folder of a home of its own."""

import os
import shutil
import subprocess
import tempfile
import unittest

from extension import PACKAGE_DIR, SOURCE_DIR, gui_program

SCRIPT = os.path.join(SOURCE_DIR, "scripts", "install-inkscape.sh")
NO_INKSCAPE = "Inkscape cannot be run: inkscape is not installed (scripts/setup.sh installs it)"


def installer_environment(home):
    environment = {"HOME": home, "PATH": os.environ.get("PATH", ""), "LANG": "C"}
    # The build the suite tests is the one installed (scripts/build.sh finds it up to date).
    if "VEXA_BUILD_DIR" in os.environ:
        environment["VEXA_BUILD_DIR"] = os.environ["VEXA_BUILD_DIR"]
    return environment


def install(home, *arguments):
    return subprocess.run([SCRIPT, *arguments], capture_output=True, text=True,
                          env=installer_environment(home), timeout=600)


def extensions_folder(home):
    data = subprocess.run(["inkscape", "--user-data-directory"], capture_output=True, text=True,
                          env=installer_environment(home), check=True).stdout.strip()
    return os.path.join(data, "extensions", "vexa")


@unittest.skipUnless(shutil.which("inkscape"), NO_INKSCAPE)
class InstallTest(unittest.TestCase):
    def setUp(self):
        self.home = tempfile.mkdtemp(prefix="vexa-install-test-")
        self.addCleanup(shutil.rmtree, self.home)
        self.target = extensions_folder(self.home)

    def install_ok(self, *arguments):
        done = install(self.home, *arguments)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        return done

    def packaged_files(self):
        return sorted(name for name in os.listdir(PACKAGE_DIR) if name.endswith((".inx", ".py")))

    def test_install_puts_the_extension_and_vexa_into_inkscapes_folder(self):
        self.install_ok()
        self.assertTrue(self.target.startswith(self.home + os.sep), self.target)
        installed = sorted(os.listdir(self.target))
        programs = ["vexa", "vexa-gui"] if gui_program() else ["vexa"]
        self.assertEqual(installed, sorted(self.packaged_files() + programs + ["installed-files.txt"]))
        for program in programs:
            with self.subTest(program):
                version = subprocess.run([os.path.join(self.target, program), "--version"],
                                         capture_output=True, text=True)
                self.assertTrue(version.stdout.startswith("vexa "), version.stdout + version.stderr)

    def test_second_run_updates_and_drops_what_the_new_version_lacks(self):
        self.install_ok()
        with open(os.path.join(self.target, "installed-files.txt"), "a") as manifest:
            manifest.write("vexa_retired.inx\n")
        for name in ("vexa_retired.inx", "mine.inx"):
            with open(os.path.join(self.target, name), "w") as f:
                f.write("<old/>")
        with open(os.path.join(self.target, "vexa_grid.inx"), "w") as f:
            f.write("<old/>")

        self.install_ok()
        self.assertFalse(os.path.exists(os.path.join(self.target, "vexa_retired.inx")))
        self.assertTrue(os.path.exists(os.path.join(self.target, "mine.inx")))
        with open(os.path.join(self.target, "vexa_grid.inx")) as installed, \
                open(os.path.join(PACKAGE_DIR, "vexa_grid.inx")) as packaged:
            self.assertEqual(installed.read(), packaged.read())

    def test_uninstall_removes_exactly_what_was_installed(self):
        self.install_ok()
        self.install_ok("--uninstall")
        self.assertFalse(os.path.exists(self.target))
        self.assertTrue(os.path.isdir(os.path.dirname(self.target)))  # Inkscape's own folder stays

        self.install_ok()
        with open(os.path.join(self.target, "mine.inx"), "w") as f:
            f.write("<mine/>")
        # A manifest naming files elsewhere deletes nothing there.
        outside = os.path.join(self.home, "keep.txt")
        with open(outside, "w") as f:
            f.write("keep")
        with open(os.path.join(self.target, "installed-files.txt"), "a") as manifest:
            manifest.write("../../../../keep.txt\n" + outside + "\n")
        self.install_ok("--uninstall")
        self.assertEqual(os.listdir(self.target), ["mine.inx"])
        self.assertTrue(os.path.exists(outside))

        self.install_ok("--uninstall")  # nothing left of ours: still fine

    def test_wrong_arguments_are_refused(self):
        done = install(self.home, "--remove")
        self.assertEqual(done.returncode, 2)
        self.assertIn("usage:", done.stderr)
        self.assertFalse(os.path.exists(self.target))


if __name__ == "__main__":
    unittest.main()
