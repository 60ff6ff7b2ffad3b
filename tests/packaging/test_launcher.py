"""Each Vexa command run through the Inkscape launcher, as Inkscape runs it."""

import os
import re
import shutil
import stat
import subprocess
import tempfile
import threading
import unittest

from extension import (Display, Home, LAUNCHER, SAMPLE, Result, bounds, extension_arguments,
                       extension_environment, gui_program, page, report_value, run_extension,
                       subpaths, transformed_rect, vexa_program, write_document)

# Three rectangles on a 300 x 300 mm page, one user unit a millimetre.
RECTS = page("300mm", "300mm", "0 0 300 300",
             '<rect id="a" x="0" y="0" width="100" height="50"/>'
             '<rect id="b" x="200" y="200" width="20" height="10"/>'
             '<rect id="c" x="50" y="100" width="30" height="20"/>')

SIZES = page("300mm", "300mm", "0 0 300 300",
             '<rect id="w10" x="10" y="10" width="10" height="40"/>'
             '<rect id="w20" x="50" y="10" width="20" height="30"/>'
             '<rect id="w30" x="100" y="10" width="30" height="20"/>')


class ExtensionTest(unittest.TestCase):
    def setUp(self):
        self.home = Home()
        self.folder = tempfile.mkdtemp(prefix="vexa-extension-doc-")

    def tearDown(self):
        self.home.close()
        shutil.rmtree(self.folder)

    def document(self, text, name="document.svg"):
        return write_document(self.folder, name, text)

    def run_ok(self, command, document, ids=(), params=(), env=None):
        result = run_extension(command, document, ids, params, home=self.home, env=env)
        self.assertEqual(result.status, 0, result.report)
        return result


class MeasureTest(ExtensionTest):
    def test_length_measures_in_millimetres_whatever_the_document_units(self):
        # A square of 100 user units: the page size over the viewBox makes a unit 1 mm,
        # 2 px (2 x 25.4 / 96 mm) or 2 pt (2 x 25.4 / 72 mm).
        square = '<rect id="square" x="10" y="10" width="100" height="100"/>'
        cases = [
            ("mm", page("300mm", "200mm", "0 0 300 200", square), 400.0),
            ("px", page("800", "600", "0 0 400 300", square), 400 * 2 * 25.4 / 96),
            ("pt", page("720pt", "540pt", "0 0 360 270", square), 400 * 2 * 25.4 / 72),
        ]
        for unit, text, length in cases:
            with self.subTest(unit=unit):
                document = self.document(text, unit + ".svg")
                result = self.run_ok("length", document, ids=["square"])
                self.assertIn('== TeLengthFm "Vexa"', result.report)
                self.assertAlmostEqual(report_value(result.report, "VexaNumericEdit1"), length, places=3)
                self.assertEqual(result.element("square").get("width"), "100")
                self.assertEqual(result.new_paths(), [])

    def test_without_ids_every_object_is_measured(self):
        document = self.document(RECTS)
        everything = self.run_ok("length", document)
        one = self.run_ok("length", document, ids=["b"])
        self.assertAlmostEqual(report_value(one.report, "VexaNumericEdit1"), 60.0, places=3)
        self.assertAlmostEqual(report_value(everything.report, "VexaNumericEdit1"), 300 + 60 + 100, places=3)

    def test_area_and_cost_report_the_selected_objects(self):
        document = self.document(RECTS)
        area = self.run_ok("area", document, ids=["a", "b"])
        self.assertIn('== TScaleFm "Vexa"', area.report)
        shown = re.search(r"Object Area\t([0-9.]+)", area.report)
        self.assertAlmostEqual(float(shown.group(1)), 0.0052, delta=0.00011)  # 5200 mm2, in m2, 4 decimals

        cost = self.run_ok("cost", document, ids=["a", "b"])
        self.assertIn('== TeCostFm "Vexa"', cost.report)
        rows = [line for line in cost.report.splitlines() if line.startswith("ListView1[")]
        self.assertTrue(rows[0].startswith("ListView1[0]: 1\t"), rows)
        self.assertTrue(rows[1].startswith("ListView1[1]: 2\t"), rows)
        self.assertIn("\tCommon\t", rows[-1])


class ArrangeTest(ExtensionTest):
    def align(self, ids, button):
        params = [("tab", "align"), ("button", button), ("direction", "horizontal"),
                  ("T_PanelDistrOffset", "0")]
        return self.run_ok("align", self.document(RECTS), ids=ids, params=params)

    def test_align_moves_the_second_selected_object_onto_the_first(self):
        # Inkscape's selection order decides which object stays.
        for reference, moving in (("a", "b"), ("b", "a")):
            with self.subTest(reference=reference):
                result = self.align([reference, moving], "13")
                self.assertIn('== TAlignFm "Vexa"', result.report)
                still = transformed_rect(result.element(reference))
                moved = transformed_rect(result.element(moving))
                self.assertIsNone(result.element(reference).get("transform"))
                for i in (0, 1):
                    self.assertAlmostEqual((moved[i] + moved[i + 2]) / 2, (still[i] + still[i + 2]) / 2, places=3)

    def test_align_with_three_objects_says_so_and_moves_nothing(self):
        result = self.align(["a", "b", "c"], "13")
        self.assertIn("Select two shapes!", result.report)
        self.assertTrue(all(e.get("transform") is None for e in result.root().iter() if e.get("id") in ("a", "b", "c")))

    def test_distribute_lays_the_selection_out_at_the_distance(self):
        # Widths 10, 20 and 30 mm from x = 10 mm; a negative distance overlaps them.
        for distance, lefts in (("5", (10, 25, 50)), ("-2.5", (10, 17.5, 35))):
            with self.subTest(distance=distance):
                params = [("tab", "distribute"), ("button", "1"), ("direction", "horizontal"),
                          ("T_PanelDistrOffset", distance)]
                result = self.run_ok("align", self.document(SIZES), ids=["w10", "w20", "w30"], params=params)
                for id, expected in zip(("w10", "w20", "w30"), lefts):
                    left, top, _, _ = transformed_rect(result.element(id))
                    self.assertAlmostEqual(left, expected, places=3)
                    self.assertAlmostEqual(top, 10, places=3)
                self.assertEqual(self.home.settings("Align")["T_PanelDistrOffset"], distance)

    def test_set_size_sets_widths_or_heights_to_the_largest_or_smallest(self):
        cases = [
            ("width", "maximum", [(30, 40), (30, 30), (30, 20)]),
            ("both", "minimum", [(10, 20), (10, 20), (10, 20)]),
            ("height", "maximum", [(10, 40), (20, 40), (30, 40)]),
        ]
        for dimension, size, expected in cases:
            with self.subTest(dimension=dimension, size=size):
                result = self.run_ok("setsize", self.document(SIZES), ids=["w10", "w20", "w30"],
                                     params=[("dimension", dimension), ("size", size)])
                self.assertIn('== TSetSizeFm "Vexa"', result.report)
                for id, (width, height) in zip(("w10", "w20", "w30"), expected):
                    left, top, right, bottom = transformed_rect(result.element(id))
                    self.assertAlmostEqual(right - left, width, places=3)
                    self.assertAlmostEqual(bottom - top, height, places=3)

    def test_replace_puts_copies_of_the_first_selected_object_in_place_of_the_others(self):
        result = self.run_ok("replace", self.document(RECTS), ids=["b", "a", "c"])
        ids = {e.get("id") for e in result.root().iter()}
        self.assertIn("b", ids)
        self.assertNotIn("a", ids)
        self.assertNotIn("c", ids)
        copies = [e for e in result.root().iter() if e.get("id", "").startswith("vexa-")]
        self.assertEqual(len(copies), 2)
        centres = []
        for copy in copies:
            left, top, right, bottom = transformed_rect(copy)
            self.assertAlmostEqual(right - left, 20, places=3)
            centres.append(((left + right) / 2, (top + bottom) / 2))
        self.assertEqual(sorted((round(x, 3), round(y, 3)) for x, y in centres), [(50, 25), (65, 110)])

    def test_replace_with_only_the_master_selected_asks_for_objects(self):
        document = self.document(RECTS)
        result = self.run_ok("replace", document, ids=["a"])
        self.assertIn("message: Select objects!", result.report)
        self.assertEqual(len([e for e in result.root().iter() if e.get("id", "").startswith("vexa-")]), 0)

    def test_bounding_box_draws_one_rectangle_per_object_at_the_gap(self):
        result = self.run_ok("bbox", self.document(RECTS), ids=["a", "b"], params=[("VexaNumericEdit1", "2")])
        self.assertEqual(result.report, "")
        boxes = [bounds(subpaths(p.get("d"))[0]) for p in result.new_paths()]
        self.assertEqual(len(boxes), 2)
        for box, expected in zip(boxes, [(-2, -2, 102, 52), (198, 198, 222, 212)]):
            for value, want in zip(box, expected):
                self.assertAlmostEqual(value, want, places=3)

    def test_fractions_reach_vexa_in_a_decimal_comma_locale(self):
        # Inkscape writes 2.5; a German user's vexa reads numbers with a comma.
        for language in ("C", "de_DE.UTF-8"):
            with self.subTest(language=language):
                result = self.run_ok("bbox", self.document(RECTS), ids=["b"], params=[("VexaNumericEdit1", "2.5")],
                                     env={"LANG": language})
                box = bounds(subpaths(result.new_paths()[0].get("d"))[0])
                self.assertAlmostEqual(box[0], 197.5, places=3)
                self.assertAlmostEqual(box[2], 222.5, places=3)


class GenerateTest(ExtensionTest):
    def grid_params(self, **values):
        params = {"GW": "50", "GH": "50", "GC": "10", "GR": "10"}
        params.update(values)
        return list(params.items())

    def test_grid_is_drawn_at_the_page_bottom_left_and_its_values_saved(self):
        result = self.run_ok("grid", SAMPLE, params=self.grid_params(GW="20", GH="30", GC="2", GR="1"))
        self.assertEqual(result.report, "")
        [grid] = result.new_paths()
        lines = subpaths(grid.get("d"))
        self.assertEqual(len(lines), 1 + 1 + 2 + 1)
        left, top, right, bottom = bounds([p for line in lines for p in line])
        for value, want in zip((left, top, right, bottom), (0, 270, 40, 300)):
            self.assertAlmostEqual(value, want, places=3)  # the sample's page is 600 x 300 mm
        self.assertEqual(self.home.settings("Grid"), {"GW": "20", "GH": "30", "GC": "2", "GR": "1", "egUnits": "0"})

    def test_weeding_lines_by_quantity_or_by_fill(self):
        common = [("LW", "100"), ("LH", "3")]
        cases = [
            # method, mode, quantity, fill: lines drawn, pattern height
            ("1", "quantity", "2", "1000", 2 + 3, 6),
            ("2", "fill", "50", "10", 3 + 1, 9),  # 10 mm fills 3 spacings of 3 mm
            ("0", "quantity", "1", "1000", 1, 3),  # the snake is one path
        ]
        for method, mode, quantity, fill, count, height in cases:
            with self.subTest(method=method, mode=mode):
                params = [("Method", method)] + common + [("mode", mode), ("LC", quantity), ("LF", fill)]
                result = self.run_ok("weeding", SAMPLE, params=params)
                self.assertEqual(result.report, "")
                [pattern] = result.new_paths()
                lines = subpaths(pattern.get("d"))
                self.assertEqual(len(lines), count)
                left, top, right, bottom = bounds([p for line in lines for p in line])
                self.assertAlmostEqual(right - left, 100, places=3)
                self.assertAlmostEqual(bottom - top, height, places=3)
                self.assertAlmostEqual(bottom, 300, places=3)
        self.assertEqual(self.home.settings("Lapsha")["Label5"], "0")  # the last run counted

    def crop_params(self, method, arm):
        return [("Method", method), ("PL", "5"), ("PR", "0"), ("PB", "0"), ("PT", "0"),
                ("PW", arm), ("PH", "10")]

    def test_crop_marks_around_the_selection(self):
        document = self.document(RECTS)
        standart = self.run_ok("cropmarks", document, ids=["a"], params=self.crop_params("0", "10"))
        self.assertEqual(standart.report, "")
        [marks] = standart.new_paths()
        corners = subpaths(marks.get("d"))
        self.assertEqual(len(corners), 4)
        # Mark 1, bottom-left on the page (y grows downward here): the left gap moves it.
        self.assertEqual([(round(x, 3), round(y, 3)) for x, y in corners[0]], [(-15, 50), (-5, 50), (-5, 60)])

    def test_roland_marks_keep_the_arm_length_its_window_greys_out(self):
        # The second run opens the window with "Roland" saved, the arm fields disabled.
        for arm in ("20", "15"):
            with self.subTest(arm=arm):
                result = self.run_ok("cropmarks", self.document(RECTS), ids=["a"], params=self.crop_params("1", arm))
                self.assertEqual(result.report, "")
                marks = next(p for p in result.new_paths() if len(subpaths(p.get("d"))) == 4)
                first = subpaths(marks.get("d"))[0]
                self.assertAlmostEqual(first[1][0] - first[0][0], float(arm), places=3)
                self.assertEqual(self.home.settings("CropMark")["Method"], "1")
                self.assertEqual(self.home.settings("CropMark")["PW"], arm)


class AboutAndFailuresTest(ExtensionTest):
    def test_about_shows_the_version_and_returns_the_document_as_it_was(self):
        result = self.run_ok("about", SAMPLE)
        self.assertRegex(result.report, r"^vexa [0-9]+\.[0-9]+")
        with open(SAMPLE, "rb") as f:
            self.assertEqual(result.document, f.read())

    def test_failures_reach_inkscape_on_standard_error_with_no_document(self):
        document = self.document(RECTS)
        cases = [
            ("an unknown id", ["a", "nowhere"], "nowhere"),
            ("an id with a comma", ["a,b"], "without commas"),
            ('the id "all"', ["all"], "every object"),
        ]
        for name, ids, text in cases:
            with self.subTest(name):
                result = run_extension("length", document, ids, home=self.home)
                self.assertNotEqual(result.status, 0)
                self.assertIn(text, result.report)
                self.assertEqual(result.document, b"")

    def test_missing_vexa_is_named(self):
        result = run_extension("length", SAMPLE, env={"VEXA_PROGRAM": None, "PATH": "/nonexistent"},
                               home=self.home)
        self.assertEqual(result.status, 1)
        self.assertIn("vexa was not found", result.report)


ALIGN_CENTRES = [("tab", "align"), ("button", "13"), ("direction", "horizontal"),
                 ("T_PanelDistrOffset", "0")]

# The interactive tools, each with a selection and the parameters Inkscape passes.
INTERACTIVE = [
    ("length", ["a"], []),
    ("area", ["a", "b"], []),
    ("cost", ["a"], []),
    ("align", ["a", "b"], ALIGN_CENTRES),
    ("setsize", ["a", "b"], [("dimension", "width"), ("size", "maximum")]),
    ("replace", ["a", "b"], []),
]


@unittest.skipUnless(gui_program() and not Display.MISSING,
                     "real windows cannot be shown: needs vexa-gui (a build with Qt) and %s"
                     % " and ".join(Display.MISSING or ["Xvfb", "xdotool"]))
class RealWindowsTest(ExtensionTest):
    """With a display, the interactive tools open Vexa's windows on it and hand the
    document back once the user has closed them."""

    def setUp(self):
        super().setUp()
        self.display = Display()
        self.addCleanup(self.display.close)

    def run_at_the_windows(self, command, ids, params):
        environment = extension_environment(self.home, {
            "DISPLAY": self.display.name,
            "LSAN_OPTIONS": "print_suppressions=0:suppressions="
                            + os.path.join(os.path.dirname(os.path.abspath(__file__)), "system-leaks.supp")})
        process = subprocess.Popen(extension_arguments(command, self.document(RECTS), ids, params),
                                   env=environment, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        # Read as the process goes, so that a full pipe never keeps it from ending.
        output = {}
        reader = threading.Thread(
            target=lambda: output.update(zip(("out", "err"), process.communicate())))
        reader.start()
        seen = self.display.close_windows_while(process)
        reader.join()
        return Result(process.returncode, output["out"], output["err"].decode("utf-8", "replace")), seen

    def test_each_interactive_tool_opens_its_window_and_returns_the_document(self):
        for command, ids, params in INTERACTIVE:
            with self.subTest(command):
                result, seen = self.run_at_the_windows(command, ids, params)
                self.assertEqual(result.status, 0, result.report)
                self.assertIn("Vexa", seen)
                # Nothing printed: the report was in the window, and Inkscape opens no dialog.
                self.assertEqual(result.report, "")
                self.assertEqual(result.root().get("viewBox"), "0 0 300 300")

    def test_actions_are_done_in_the_window_before_the_user_gets_it(self):
        result, _ = self.run_at_the_windows("align", ["a", "b"], ALIGN_CENTRES)
        still, moved = transformed_rect(result.element("a")), transformed_rect(result.element("b"))
        for i in (0, 1):
            self.assertAlmostEqual((moved[i] + moved[i + 2]) / 2, (still[i] + still[i + 2]) / 2, places=3)


class TextReportFallbackTest(ExtensionTest):
    """Where the windows cannot be shown, the report comes as text on standard error."""

    def test_report_as_text_without_a_usable_display_or_vexa_gui(self):
        document = self.document(RECTS)
        alone = os.path.join(self.folder, "alone")
        os.makedirs(alone)
        static_only = shutil.copy(vexa_program(), os.path.join(alone, "vexa"))  # as in the zip
        cases = [
            ("no display", {"DISPLAY": None, "WAYLAND_DISPLAY": None}, None),
            ("no vexa-gui beside vexa", {"DISPLAY": ":0", "VEXA_PROGRAM": static_only}, None),
        ]
        if gui_program():
            # Qt cannot reach the display, and vexa-gui ends before any window opens.
            cases.append(("a display that is not there", {"DISPLAY": "unix:/nonexistent/socket"},
                          "Vexa's windows could not be opened here"))
        for name, env, note in cases:
            with self.subTest(name):
                result = self.run_ok("length", document, ids=["a"], env=env)
                self.assertIn('== TeLengthFm "Vexa"', result.report)
                self.assertAlmostEqual(report_value(result.report, "VexaNumericEdit1"), 300, places=3)
                if note:
                    self.assertTrue(result.report.startswith(note), result.report)
                self.assertEqual(result.element("a").get("width"), "100")


class FindingVexaTest(unittest.TestCase):
    """vexa beside the launcher wins over VEXA_PROGRAM, which wins over PATH."""

    def fake_vexa(self, folder, name):
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, "vexa")
        with open(path, "w") as f:
            f.write("#!/bin/sh\necho %s\n" % name)
        os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)
        return path

    def test_search_order(self):
        with tempfile.TemporaryDirectory() as root:
            launcher = os.path.join(root, "installed", "vexa_inkscape.py")
            os.makedirs(os.path.dirname(launcher))
            shutil.copy(LAUNCHER, launcher)
            setting = self.fake_vexa(os.path.join(root, "setting"), "from-setting")
            on_path = os.path.dirname(self.fake_vexa(os.path.join(root, "path"), "from-path"))
            path = on_path + os.pathsep + os.environ.get("PATH", "")
            cases = [
                ({"VEXA_PROGRAM": None}, "from-path"),
                ({"VEXA_PROGRAM": setting}, "from-setting"),
            ]
            for env, expected in cases:
                with self.subTest(expected):
                    env["PATH"] = path
                    result = run_extension("about", SAMPLE, env=env, launcher=launcher)
                    self.assertEqual(result.report.strip(), expected)
            self.fake_vexa(os.path.dirname(launcher), "from-beside")
            result = run_extension("about", SAMPLE, env={"VEXA_PROGRAM": setting, "PATH": path},
                                   launcher=launcher)
            self.assertEqual(result.report.strip(), "from-beside")


if __name__ == "__main__":
    unittest.main()
