/*
 * Runs the area tool through its entry point AI_eScale and reads the result back from the modeless
 * window that ScaleFm points to. A typical test selects shapes, writes a unit number to the
 * settings file and then starts the tool, because selection and unit must be in place before the
 * run. The list in the window is flattened to strings and compared with the expected areas.
 * Messages come up while the call that raises them is still running, so the answer to one is
 * queued on the agent beforehand. The plain tests at the end call AreaSums on a hand-filled shape
 * store and check the settings path, without any window.
 */
#include "tools/measure/ScaleForm.h"

#include "collector/ShapeData.h"

#include "platform/ini/IniFile.h"
#include "platform/locale/Numbers.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Headless.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/Screen.h"
#include "tools/measure/MeasureTestSupport.h"
#include "ui/TranslateForm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa::ScaleForm {
namespace {

using namespace widgets;
using testing::Square;

// Prepares the state the tool starts from, a selection and a stored unit, and turns the window's
// table into strings that compare in one step.
class AreaTool : public testing::MeasureHost {
 protected:
  // The separator outlives a test that changes it. Resetting it in the destructor works even when
  // an ASSERT leaves the test early, so later tests still see a decimal point.
  ~AreaTool() override { locale::SetDecimalSeparator('.'); }

  // The number is the item index in the unit box: 0 mm, 1 M, 2 inch, 3 Decimeter. It is not
  // checked here, so a test can also store an index the box lacks. Call it before AI_eScale; a
  // window that is already open does not pick it up.
  void RememberUnit(int item) {
    root.Write("ini/AI/Scale/Config.ini", "[Units]\nesUnits=" + std::to_string(item) + "\n");
  }
  // A square of 100 mm with a centred square hole of 50 mm, as one compound path.
  void SelectFrame() { SelectCompound({Square(0, 0, 100), Square(25, 25, 50)}); }

  // The table as "caption|value" per row, "caption" alone for rows without a value.
  static std::vector<std::string> Rows(const TScaleFm& window) {
    std::vector<std::string> rows;
    const TListItems& items = window.ListView1->Items();
    for (int i = 0; i < items.Count(); ++i) {
      const TListItem& row = *items[i];
      std::string text = row.Caption();
      // A row without values adds nothing, so a blank separator row becomes an empty string.
      for (const std::string& value : row.SubItems().All()) text += "|" + value;
      rows.push_back(text);
    }
    return rows;
  }
  // Reads the first value of the first row. The "(none)" result keeps an empty table from being
  // indexed and cannot be mistaken for an area in a failure report.
  static std::string ObjectArea(const TScaleFm& window) {
    const TListItems& items = window.ListView1->Items();
    if (items.Count() == 0 || items[0]->SubItems().Count() == 0) return "(none)";
    return items[0]->SubItems().All()[0];
  }
};

// The window is constructed directly instead of by a run of the tool, which is why the table is
// expected to have its columns but no rows yet.
TEST_F(AreaTool, WindowIsDesignedAsAFloatingTable) {
  TScaleFm window(nullptr);
  EXPECT_EQ(window.Caption(), "Vexa");
  EXPECT_EQ(window.ClientWidth(), 250);
  EXPECT_EQ(window.ClientHeight(), 240 + 1);
  EXPECT_EQ(window.BorderStyle(), bsSingle);
  EXPECT_EQ(window.BorderIcons(), TBorderIcons{biSystemMenu});
  EXPECT_EQ(window.Position(), poScreenCenter);
  EXPECT_EQ(window.FormStyle(), fsStayOnTop);
  EXPECT_TRUE(window.KeyPreview());
  // The mask singles out one bit, so other extended styles may be set without failing the check.
  EXPECT_EQ(window.ExStyle() & WS_EX_TOOLWINDOW, WS_EX_TOOLWINDOW);

  const TListView& table = *window.ListView1;
  EXPECT_EQ(table.ViewStyle(), vsReport);
  ASSERT_EQ(table.Columns().Count(), 2);
  EXPECT_EQ(table.Columns().Items(0)->Width(), 150);
  EXPECT_EQ(table.Columns().Items(1)->Width(), 90);
  EXPECT_EQ(table.Columns().Items(0)->Caption(), "");
  EXPECT_EQ(table.Columns().Items(1)->Caption(), "");
  EXPECT_EQ(table.Align(), alTop);
  EXPECT_EQ(table.BoundsRect(), (TRect{0, 0, 250, 154}));
  EXPECT_TRUE(table.ReadOnly());
  EXPECT_TRUE(table.RowSelect());
  EXPECT_FALSE(table.ColumnClick());
  EXPECT_EQ(table.Items().Count(), 0);

  EXPECT_EQ(window.Label1->Caption(), "Units");
  EXPECT_EQ(window.esUnits->Style(), csDropDownList);
  EXPECT_EQ(window.esUnits->Items().All(), (std::vector<std::string>{"mm", "M", "inch", "Decimeter"}));
  EXPECT_EQ(window.esUnits->ItemIndex(), 0);
  EXPECT_EQ(window.Button1->Caption(), "OK");
  // The table ends at y = 154. The controls below it must lie between there and 240 and end by x =
  // 250; their exact places are left open.
  for (const TControl* control :
       std::initializer_list<const TControl*>{window.Label1, window.esUnits, window.Button1}) {
    EXPECT_GE(control->Top(), 154) << control->Name();
    EXPECT_LE(control->BoundsRect().Bottom, 240) << control->Name();
    EXPECT_LE(control->BoundsRect().Right, 250) << control->Name();
  }
}

TEST_F(AreaTool, ObjectAreaIsShownInTheRememberedUnitToFourDigits) {
  struct TCase {
    const char* selection;
    int unit;
    const char* shown;
  };
  // The area in mm2 is divided by the square of the unit's length: 1000^2 for M, 25.4^2 for inch,
  // 100^2 for Decimeter. The frame's 7500 mm2 therefore shows as 7500 / 10000 = 0.75 in unit 3.
  // Trailing zeros are not shown.
  const TCase cases[] = {
      {"square 100", 1, "0.01"},    // 10000 mm2
      {"square 100", 0, "10000"},
      {"square 100", 2, "15.5"},    // 10000 / 25.4^2 = 15.500031...
      {"frame", 0, "7500"},         // 100^2 - 50^2
      {"frame", 3, "0.75"},
      {"frame", 1, "0.0075"},       // 0.0075 is just below itself as a double, still 0.0075
      {"square 3", 1, "0"},         // 0.000009 m2 cut to 4 digits
      {"square 3", 0, "9"},
  };
  for (const TCase& c : cases) {
    // Select adds to the current selection, so without this the areas of earlier cases would be
    // counted again.
    doc->ClearSelection();
    const std::string selection = c.selection;
    if (selection == "square 100") Select(Square(0, 0, 100));
    if (selection == "frame") SelectFrame();
    if (selection == "square 3") Select(Square(10, 10, 3));
    RememberUnit(c.unit);
    AI_eScale();
    ASSERT_NE(ScaleFm, nullptr) << c.selection << " " << c.unit;
    EXPECT_TRUE(ScaleFm->Visible());
    EXPECT_FALSE(ScaleFm->IsModal());
    EXPECT_EQ(ScaleFm->esUnits->ItemIndex(), c.unit);
    EXPECT_EQ(ObjectArea(*ScaleFm), c.shown) << c.selection << " " << c.unit;
    // A run leaves earlier windows open, so each case removes its own before the next one starts.
    DestroyAllForms();
  }
  EXPECT_EQ(MessageCount(), 0);
}

// The object area is the outer minus the inner area: 10000 - 2500 = 7500. The empty strings are
// blank rows between the groups, and the bitmap row has a caption but no value.
TEST_F(AreaTool, TableListsObjectOuterInnerAndBitmapRows) {
  SelectFrame();
  RememberUnit(0);
  AI_eScale();
  ASSERT_NE(ScaleFm, nullptr);
  EXPECT_EQ(Rows(*ScaleFm), (std::vector<std::string>{"Object Area|7500", "", "Outer Area|10000",
                                                      "Inner Area|2500", "", "Bitmap Area"}));
}

// In square decimetres the frame gives 7500 / 10000 = 0,75 and its hole 0,25, while the outer area
// is exactly 1 and so shows no separator at all.
TEST_F(AreaTool, AreasAreWrittenWithTheUsersDecimalSeparator) {
  locale::SetDecimalSeparator(',');
  SelectFrame();
  RememberUnit(3);
  AI_eScale();
  ASSERT_NE(ScaleFm, nullptr);
  EXPECT_EQ(Rows(*ScaleFm), (std::vector<std::string>{"Object Area|0,75", "", "Outer Area|1", "Inner Area|0,25", "",
                                                      "Bitmap Area"}));
}

TEST_F(AreaTool, OrientationOfTheOutlinesDoesNotChangeTheArea) {
  // Hole and outline are reversed together and stay opposite to each other. The result is 10000 -
  // 2500 plus 10 x 10 for the separate square, 7600 both times; a sum that kept the sign of the
  // direction would differ between the passes.
  for (bool clockwise : {false, true}) {
    doc->ClearSelection();
    SelectCompound({Square(0, 0, 100, clockwise), Square(25, 25, 50, !clockwise)});
    Select(Square(200, 0, 10, clockwise));
    RememberUnit(0);
    AI_eScale();
    ASSERT_NE(ScaleFm, nullptr) << clockwise;
    EXPECT_EQ(ObjectArea(*ScaleFm), "7600") << clockwise;
    DestroyAllForms();
  }
}

TEST_F(AreaTool, TextOnlyIsNamedAndGivesAnAreaOfZero) {
  SelectTextFrame();
  RememberUnit(0);
  // Starts as true so that the check below fails if the queued step never runs.
  bool tableShownDuringMessage = true;
  // The step runs inside AI_eScale, while the dialog is open, so it can see whether the table is
  // already visible and may capture locals by reference.
  agent.Then("TDialogFm", [&](TForm& dialog) {
    // The message is the caption table's text with a 1 directly behind it; one text frame is
    // selected.
    EXPECT_EQ(Find<TLabel>(dialog, "Label1").Caption(), "Lost object not in curves1");
    tableShownDuringMessage = ScaleFm != nullptr && ScaleFm->Visible();
    Click(Find<TButton>(dialog, "Button1"));
  });
  AI_eScale();
  EXPECT_EQ(agent.PendingSteps(), 0);
  EXPECT_FALSE(tableShownDuringMessage);
  ASSERT_NE(ScaleFm, nullptr);
  EXPECT_EQ(Rows(*ScaleFm), (std::vector<std::string>{"Object Area|0", "", "Outer Area|0", "Inner Area|0", "",
                                                      "Bitmap Area"}));
}

// The text frame raises the message but does not stop the run: the square still counts in full,
// 100 x 100.
TEST_F(AreaTool, TextBesidePathsAddsNothing) {
  Select(Square(0, 0, 100));
  SelectTextFrame();
  RememberUnit(0);
  ExpectMessage("Lost object not in curves1");
  AI_eScale();
  ASSERT_NE(ScaleFm, nullptr);
  EXPECT_EQ(ObjectArea(*ScaleFm), "10000");
}

TEST_F(AreaTool, EmptySelectionIsReportedAndOpensNoWindow) {
  ExpectMessage("Select objects!");
  AI_eScale();
  // No step left over means that the message really appeared and was answered.
  EXPECT_EQ(agent.PendingSteps(), 0);
  EXPECT_EQ(ScaleFm, nullptr);
  // The screen's count would also catch a form that was created without being stored in ScaleFm.
  EXPECT_EQ(Screen().FormCount(), 0);
}

// With no settings file the unit falls back to item 1, and 10000 mm2 / 1000^2 gives 0.01.
TEST_F(AreaTool, AFirstRunUsesSquareMetresAndShowsThem) {
  Select(Square(0, 0, 100));
  AI_eScale();
  ASSERT_NE(ScaleFm, nullptr);
  EXPECT_EQ(ScaleFm->esUnits->ItemIndex(), 1);
  EXPECT_EQ(ObjectArea(*ScaleFm), "0.01");
  DestroyAllForms();

  root.Write("ini/AI/Scale/Config.ini", "[Units]\nesUnits=metres\n");  // unreadable counts as none
  AI_eScale();
  ASSERT_NE(ScaleFm, nullptr);
  EXPECT_EQ(ScaleFm->esUnits->ItemIndex(), 1);
  EXPECT_EQ(ObjectArea(*ScaleFm), "0.01");
}

// The 7 is readable as a number, so the fallback to item 1 does not apply. The box ends up without
// a selection and the area stays undivided.
TEST_F(AreaTool, AUnitTheBoxDoesNotListLeavesSquareMillimetres) {
  Select(Square(0, 0, 100));
  RememberUnit(7);
  AI_eScale();
  ASSERT_NE(ScaleFm, nullptr);
  EXPECT_EQ(ScaleFm->esUnits->ItemIndex(), -1);
  EXPECT_EQ(ObjectArea(*ScaleFm), "10000");
}

TEST_F(AreaTool, ChangingTheUnitTakesEffectAtTheNextRunAfterOK) {
  SelectFrame();
  RememberUnit(0);
  AI_eScale();
  ASSERT_NE(ScaleFm, nullptr);
  // This reference is good until ProcessMessages frees the closed form. The checks after that call
  // go through ScaleFm and the screen instead.
  TScaleFm& window = *ScaleFm;
  SelectItem(*window.esUnits, 3);
  EXPECT_EQ(ObjectArea(window), "7500");  // the table is not recomputed
  Click(*window.Button1);
  EXPECT_FALSE(window.Visible());
  Application().ProcessMessages();
  EXPECT_EQ(ScaleFm, nullptr);
  EXPECT_EQ(Screen().FormCount(), 0);
  // The stored value is the item index, not the unit's name.
  EXPECT_EQ(ini::TIniFile(INIConfigFile).ReadString("Units", "esUnits", ""), "3");

  AI_eScale();
  ASSERT_NE(ScaleFm, nullptr);
  EXPECT_EQ(ScaleFm->esUnits->ItemIndex(), 3);
  EXPECT_EQ(ObjectArea(*ScaleFm), "0.75");
}

TEST_F(AreaTool, EscapeAndTheCloseBoxKeepTheOldUnit) {
  SelectFrame();
  RememberUnit(0);
  for (bool escape : {true, false}) {
    AI_eScale();
    ASSERT_NE(ScaleFm, nullptr);
    TScaleFm& window = *ScaleFm;
    // Moving the box away from the stored 0 gives the check its meaning: had the close saved
    // anything, the file would now hold 3.
    SelectItem(*window.esUnits, 3);
    if (escape) {
      // 27 is the Escape character.
      PressKey(window, 27);
    } else {
      CloseByTitleBar(window);
    }
    EXPECT_FALSE(window.Visible()) << escape;
    Application().ProcessMessages();
    EXPECT_EQ(Screen().FormCount(), 0) << escape;
    EXPECT_EQ(ini::TIniFile(INIConfigFile).ReadString("Units", "esUnits", ""), "0") << escape;
  }
}

TEST_F(AreaTool, OKWritesOnlyTheUnit) {
  root.Write("ini/AI/Scale/Config.ini", "[Units]\nesUnits=2\nOther=kept\n");
  Select(Square(0, 0, 100));
  AI_eScale();
  ASSERT_NE(ScaleFm, nullptr);
  SelectItem(*ScaleFm->esUnits, 1);
  Click(*ScaleFm->Button1);
  const ini::TIniFile settings(INIConfigFile);
  EXPECT_EQ(settings.ReadSections(), (std::vector<std::string>{"Units"}));
  // ReadSection returns key names, so this shows that the other key survived but does not compare
  // its value. The file is read straight after the click, hence saving has to happen within it.
  EXPECT_EQ(settings.ReadSection("Units"), (std::vector<std::string>{"esUnits", "Other"}));
  EXPECT_EQ(settings.ReadString("Units", "esUnits", ""), "1");
}

TEST_F(AreaTool, ASettingsFileThatCannotBeWrittenIsReportedAndTheWindowStays) {
  // A plain file occupies the path of the settings folder, so no Config.ini can be created below
  // it.
  root.Write("ini/AI/Scale", "a file where the folder should be");
  Select(Square(0, 0, 100));
  AI_eScale();
  ASSERT_NE(ScaleFm, nullptr);
  // Queued after the run, since it is the OK click that tries to write and raises the message.
  agent.Then("TDialogFm", [](TForm& dialog) {
    // rfind with position 0 can match at the very start alone, which makes this a prefix test; the
    // rest of the text is left open.
    EXPECT_EQ(Find<TLabel>(dialog, "Label1").Caption().rfind("Unable to write to ", 0), 0u);
    Click(Find<TButton>(dialog, "Button1"));
  });
  Click(*ScaleFm->Button1);
  EXPECT_EQ(agent.PendingSteps(), 0);
  ASSERT_NE(ScaleFm, nullptr);
  EXPECT_TRUE(ScaleFm->Visible());
}

TEST_F(AreaTool, EachRunOpensANewTableAndEarlierOnesStayOpen) {
  Select(Square(0, 0, 100));
  RememberUnit(0);
  AI_eScale();
  // Kept aside because the next run points ScaleFm at its own window.
  TScaleFm* first = ScaleFm;
  Select(Square(200, 0, 10));
  AI_eScale();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(ScaleFm, nullptr);
  EXPECT_NE(ScaleFm, first);
  EXPECT_TRUE(first->Visible());
  EXPECT_EQ(ObjectArea(*first), "10000");
  // The second selection joins the first, 10000 + 10 x 10, while the first window keeps the sum it
  // was opened with.
  EXPECT_EQ(ObjectArea(*ScaleFm), "10100");
}

TEST_F(AreaTool, RowCaptionsComeFromTheCaptionTable) {
  // Entries 001 and 002 are left out on purpose: those rows must keep their built-in captions next
  // to the translated ones.
  root.Write("ini/LangR5.ini", "[ProgressCaptions3]\n000=Площадь\n003=Растр\n");
  // Loading has to come after the file is written and before the run, since the rows take their
  // captions from the loaded table.
  TranslateForm::LoadCaptions();
  Select(Square(0, 0, 100));
  RememberUnit(0);
  AI_eScale();
  ASSERT_NE(ScaleFm, nullptr);
  EXPECT_EQ(Rows(*ScaleFm), (std::vector<std::string>{"Площадь|10000", "", "Outer Area|10000", "Inner Area|0", "",
                                                      "Растр"}));
}

// A subpath of the store with the given nodes.
CollectorForm::TSbpData Outline(bool isCurve, bool isOutside, std::vector<CollectorForm::TNodeData> nodes) {
  CollectorForm::TSbpData subpath;
  subpath.IsCurve = isCurve;
  subpath.IsOutside = isOutside;
  // The count is taken before the vector is moved from, after which its size could no longer be
  // relied on.
  subpath.NodeCount = static_cast<std::int32_t>(nodes.size());
  subpath.Node = std::move(nodes);
  return subpath;
}

TEST(ScaleFormUnit, AreaSumsAddRealOutlinesByKindAndSkipDummies) {
  CollectorForm::TOneShapeData shape;
  shape.Sbp = {
      Outline(true, true, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}),  // 100
      Outline(true, false, {{1, 1}, {1, 5}, {5, 1}}),                     // 8, closed back to its start
      Outline(false, true, {{0, 0}, {50, 0}, {50, 50}, {0, 50}, {0, 0}}),  // dummy rectangle
      Outline(true, true, {}),                                            // no nodes
      Outline(true, true, {{3, 3}, {7, 7}}),                              // a line encloses nothing
  };
  CollectorForm::TOneShapeData hole;
  hole.Sbp = {Outline(true, false, {{0, 0}, {0, 2}, {2, 2}, {2, 0}})};  // 4, clockwise
  // AreaSums takes no argument and reads this global store, so the shapes have to be placed here
  // first.
  CollectorForm::clD.Shape = {shape, hole};
  CollectorForm::clD.count = 2;

  const TAreaSums sums = AreaSums();
  // Of the outer outlines, the 10 x 10 square alone contributes; the dummy's 2500 must not appear.
  EXPECT_EQ(sums.Outer, 100);
  // The triangle with legs of 4 and 4 gives 8 and the 2 x 2 hole of the second shape gives 4.
  // Holes of all shapes go into one positive sum.
  EXPECT_EQ(sums.Inner, 8 + 4);
  // Empties the global store again so that these shapes do not reach a later test.
  CollectorForm::clD = {};
}

TEST(ScaleFormUnit, TheSettingsFileIsTheToolsOwn) { EXPECT_EQ(INIConfigFile, "c:\\Vexa\\ini\\AI\\Scale\\Config.ini"); }

}  // namespace
}  // namespace vexa::ScaleForm
