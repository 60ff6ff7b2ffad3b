"""The .inx files: Inkscape's schema, the menu they make, and the launcher taking the
parameters each declares, as Inkscape passes them."""

import glob
import os
import shutil
import subprocess
import unittest
import xml.etree.ElementTree as ElementTree

from extension import PACKAGE_DIR, SAMPLE, Home, run_extension

INX = "{http://www.inkscape.org/namespace/inkscape/extension}"
SCHEMA = "/usr/share/inkscape/extensions/inkscape.extension.rng"

MENU = {
    "length": ["Vexa", "Measure"],
    "area": ["Vexa", "Measure"],
    "cost": ["Vexa", "Measure"],
    "align": ["Vexa", "Arrange"],
    "setsize": ["Vexa", "Arrange"],
    "replace": ["Vexa", "Arrange"],
    "bbox": ["Vexa", "Arrange"],
    "weeding": ["Vexa", "Generate"],
    "grid": ["Vexa", "Generate"],
    "cropmarks": ["Vexa", "Generate"],
    "about": ["Vexa"],
}
REPORTING = {"length", "area", "cost", "align", "setsize", "replace", "about"}


def read_inx(path):
    root = ElementTree.parse(path).getroot()
    command = root.find(INX + "param[@name='command']").text
    menu = []
    submenu = root.find(INX + "effect/" + INX + "effects-menu/" + INX + "submenu")
    while submenu is not None:
        menu.append(submenu.get("name"))
        submenu = submenu.find(INX + "submenu")
    return root, command, menu


def inkscape_arguments(root):
    """The parameters with their defaults, in document order, as Inkscape passes them:
    a notebook by its first page's name, an option group by its first option."""
    params = []
    for param in root.iter(INX + "param"):
        kind = param.get("type")
        if kind == "notebook":
            value = param.find(INX + "page").get("name")
        elif kind == "optiongroup":
            value = param.find(INX + "option").get("value")
        else:
            value = (param.text or "").strip()
        params.append((param.get("name"), value))
    return params


class InxTest(unittest.TestCase):
    def setUp(self):
        self.files = sorted(glob.glob(os.path.join(PACKAGE_DIR, "*.inx")))

    def test_one_extension_per_command_in_its_menu(self):
        seen = {}
        for path in self.files:
            root, command, menu = read_inx(path)
            with self.subTest(os.path.basename(path)):
                self.assertEqual(root.find(INX + "id").text, "org.vexa." + command)
                self.assertEqual(menu, MENU[command])
                seen[command] = path
        self.assertEqual(sorted(seen), sorted(MENU))

    @unittest.skipUnless(os.path.isfile(SCHEMA) and shutil.which("xmllint"),
                         "Inkscape's extension schema or xmllint is not installed")
    def test_files_follow_inkscapes_schema(self):
        done = subprocess.run(["xmllint", "--noout", "--relaxng", SCHEMA] + self.files,
                              capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stderr)

    def test_launcher_takes_every_extension_with_its_defaults(self):
        home = Home()
        self.addCleanup(home.close)
        for path in self.files:
            root, command, _ = read_inx(path)
            params = [p for p in inkscape_arguments(root) if p[0] != "command"]
            with self.subTest(command):
                result = run_extension(command, SAMPLE, ids=["letter-A", "letter-G"], params=params,
                                       home=home)
                self.assertEqual(result.status, 0, result.report)
                self.assertTrue(result.document.lstrip().startswith(b"<?xml"))
                if command not in REPORTING:
                    self.assertEqual(result.report, "")
                else:
                    self.assertNotEqual(result.report, "")


if __name__ == "__main__":
    unittest.main()
