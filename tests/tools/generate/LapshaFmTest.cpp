/*
 * Runs the weeding line tool from its window to the drawn path and the saved settings. Three
 * methods are covered: one continuous snake, a grid, and the grid's horizontal lines alone. Much
 * of the file concerns the link between spacing, count and fill height, where the selected radio
 * button decides which of the last two is typed and which is computed. Restoring settings needs
 * care for the same reason, because the fields must all be in before any of them recomputes
 * another.
 */
#include "tools/generate/LapshaFm.h"

#include "collector/ShapeData.h"
#include "platform/ini/IniFile.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/CheckBoxes.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panels.h"
#include "platform/widgets/Screen.h"
#include "tools/generate/GeneratorTestSupport.h"
#include "tools/generate/LapshaVars.h"
#include "ui/VexaNumericEdit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vexa::LapshaFm {
namespace {

using namespace widgets;
using testing::AnchorsOnPage;
using testing::MemberPaths;
using testing::PointsNear;
using testing::TPoint;
using VexaNumericEdit::TVexaNumericEdit;

const char* const kSettingsFile = "ini/AI/Lapsha/Config.ini";

class WeedingLines : public testing::GeneratorTest {
 protected:
  // Runs the tool with `steps` acting on its window; the window must be shown.
  void Run(std::function<void(TForm&)> steps) {
    // Queued first, because the window opens and closes inside the entry call.
    agent.Then("TLapshFm", std::move(steps));
    AI_Lapsha();
    // Guards against a window that never opened, in which case none of the expectations in the
    // steps would have run.
    EXPECT_EQ(agent.PendingSteps(), 0);
  }
};

TVexaNumericEdit& Field(TForm& window, const char* name) { return Find<TVexaNumericEdit>(window, name); }
void ClickOK(TForm& window) { Click(Find<TButton>(window, "Button2")); }

// The horizontal runs of N spacings of `spacing` over `width`, in the snake's order.
std::vector<TPoint> Snake(double width, double spacing, int N) {
  // Gives 2N + 2 points. For width 1000, spacing 5 and N = 1 they are (0, 0), (1000, 0), (1000,
  // 5), (0, 5).
  std::vector<TPoint> points{{0, 0}};
  for (int i = 0; i <= N; ++i) {
    // Each run ends on the side opposite to its start: even runs end on the right, odd ones on the
    // left.
    const double x = i % 2 == 0 ? width : 0;
    points.push_back({x, i * spacing});
    // The step up to the next run is left out after the last one, so the path ends with a
    // horizontal run.
    if (i < N) points.push_back({x, (i + 1) * spacing});
  }
  return points;
}

TEST_F(WeedingLines, WindowIsDesignedAsAToolWindowWithItsFields) {
  // Built directly rather than through the entry point, so the fields still hold their designed
  // values.
  TLapshFm window(nullptr);
  EXPECT_EQ(window.Caption(), "Vexa");
  EXPECT_EQ(window.ClientWidth(), 267);
  EXPECT_EQ(window.ClientHeight(), 248 + 1);
  EXPECT_EQ(window.BorderStyle(), bsSingle);
  EXPECT_EQ(window.Position(), poScreenCenter);
  EXPECT_EQ(window.FormStyle(), fsStayOnTop);
  EXPECT_TRUE(window.KeyPreview());
  EXPECT_EQ(window.ExStyle() & WS_EX_TOOLWINDOW, WS_EX_TOOLWINDOW);
  EXPECT_EQ(window.GroupBox1->Caption(), "Options");
  for (const TControl* inside : {static_cast<TControl*>(window.Method), static_cast<TControl*>(window.LW),
                                 static_cast<TControl*>(window.LF), static_cast<TControl*>(window.elUnits)}) {
    EXPECT_EQ(inside->Parent(), window.GroupBox1) << inside->Name();
  }

  EXPECT_EQ(window.Method->Items().All(), (std::vector<std::string>{"Snake", "Grid", "Lines"}));
  EXPECT_EQ(window.Method->ItemIndex(), 0);
  EXPECT_EQ(window.Method->Style(), csDropDownList);
  EXPECT_EQ(window.elUnits->Items().All(), (std::vector<std::string>{"mm", "M", "inch"}));
  EXPECT_EQ(window.elUnits->ItemIndex(), 0);
  // Label3 and Label5 are radio buttons in spite of their names. They choose whether the count or
  // the fill height is typed.
  EXPECT_EQ(window.Label3->Caption(), "Quantity");
  EXPECT_TRUE(window.Label3->Checked());
  // The trailing space belongs to the caption and to the comparison.
  EXPECT_EQ(window.Label5->Caption(), "Fill ");
  EXPECT_FALSE(window.Label5->Checked());
  EXPECT_EQ(window.Button2->Caption(), "OK");
  EXPECT_EQ(window.Button2->ModalResult(), mrOk);
  EXPECT_EQ(window.Button1->Caption(), "Cancel");
  EXPECT_EQ(window.Button1->ModalResult(), mrCancel);
  // These captions are searched for among all the window's components, so their position is not
  // checked.
  for (const char* label : {"Method", "Width", "Height", "Units"}) {
    bool found = false;
    for (int i = 0; i < window.ComponentCount(); ++i) {
      if (auto* shown = dynamic_cast<TLabel*>(window.Components(i))) found = found || shown->Caption() == label;
    }
    EXPECT_TRUE(found) << label;
  }

  struct TFieldCase {
    TVexaNumericEdit* field;
    VexaNumericEdit::TVexaValueType valueType;
    bool convertible;
    double minValue, maxValue, value;
    const char* text;
    bool enabled;
  };
  // The fill starts at 1000 with a minimum of 0.01 here, although 50 spacings of 5 make 250; the
  // link between the fields has not been applied yet. It is disabled because the count mode is
  // selected.
  const TFieldCase fields[] = {
      {window.LW, VexaNumericEdit::vtFloat, true, 0, 10000, 1000, "1000.00", true},
      {window.LH, VexaNumericEdit::vtFloat, true, 0.01, 1000, 5, "5.00", true},
      {window.LC, VexaNumericEdit::vtInteger, false, 1, 5000, 50, "50", true},
      {window.LF, VexaNumericEdit::vtFloat, true, 0.01, 10000, 1000, "1000.00", false},
  };
  for (const TFieldCase& c : fields) {
    SCOPED_TRACE(c.field->Name());
    EXPECT_EQ(c.field->ValueType(), c.valueType);
    EXPECT_EQ(c.field->EnableConvert(), c.convertible);
    EXPECT_EQ(c.field->MinValue(), c.minValue);
    EXPECT_EQ(c.field->MaxValue(), c.maxValue);
    EXPECT_EQ(c.field->Value(), c.value);
    EXPECT_EQ(c.field->Text(), c.text);
    EXPECT_EQ(c.field->Enabled(), c.enabled);
  }
}

TEST_F(WeedingLines, DefaultSnakeIsOnePathOf102PointsOnTheArtboardsCorner) {
  Run([](TForm& window) {
    EXPECT_EQ(LapshFm, &window);
    // LHChange ran before showing: the fill follows count x spacing, its minimum the spacing.
    EXPECT_EQ(Field(window, "LF").MinValue(), 5);
    EXPECT_EQ(Field(window, "LF").Value(), 50 * 5);
    ClickOK(window);
  });
  // The pointer is cleared and no form is left once the tool returns.
  EXPECT_EQ(LapshFm, nullptr);
  EXPECT_EQ(Screen().FormCount(), 0);
  ASSERT_EQ(LayerItems().size(), 1u);
  const auto& snake = *LayerItems()[0];
  EXPECT_EQ(snake.Kind(), Illustrator_TLB::aiPathItem);
  // A closed path would add a cut from the last point straight back to the corner.
  EXPECT_FALSE(dynamic_cast<const document::TPathItem&>(snake).IsClosed());
  const std::vector<TPoint> points = AnchorsOnPage(snake);
  EXPECT_EQ(points.size(), 102u);
  EXPECT_TRUE(PointsNear(points, Snake(1000, 5, 50)));
  EXPECT_TRUE(PointsNear({points.back()}, {{1000, 250}}));  // even N ends on the right
  EXPECT_EQ(application->RedrawCount(), 1);
  // The page fields of the store are those of the artboard.
  EXPECT_NEAR(CollectorForm::clD.PageOriginX, testing::kPageLeftMM, 1e-9);
  // The artboard is stored in points and converted back to millimetres, hence the tolerance.
  EXPECT_NEAR(CollectorForm::clD.PageOriginY, testing::kPageBottomMM, 1e-9);
  EXPECT_NEAR(CollectorForm::clD.PageSizeX, 2000, 1e-9);
  EXPECT_NEAR(CollectorForm::clD.PageSizeY, 1000, 1e-9);
}

TEST_F(WeedingLines, NewItemsKeepTheHostsStyleForNewPaths) {
  Run([](TForm& window) { ClickOK(window); });
  ASSERT_EQ(LayerItems().size(), 1u);
  EXPECT_EQ(dynamic_cast<const document::TPathItem&>(*LayerItems()[0]).Style(), document::NewPathStyle());
}

TEST_F(WeedingLines, SnakeOfOneSpacingRunsThereAndBack) {
  Run([](TForm& window) {
    // With N = 1 the snake has two runs joined by a single step.
    TypeText(Field(window, "LC"), "1");
    ClickOK(window);
  });
  ASSERT_EQ(LayerItems().size(), 1u);
  EXPECT_TRUE(PointsNear(AnchorsOnPage(*LayerItems()[0]), {{0, 0}, {1000, 0}, {1000, 5}, {0, 5}}));
}

TEST_F(WeedingLines, GridOfOneSpacingOutlinesTheRectangle) {
  Run([](TForm& window) {
    SelectItem(Find<TComboBox>(window, "Method"), 1);
    TypeText(Field(window, "LC"), "1");
    TypeText(Field(window, "LW"), "300");
    TypeText(Field(window, "LH"), "20");
    ClickOK(window);
  });
  ASSERT_EQ(LayerItems().size(), 1u);
  EXPECT_EQ(LayerItems()[0]->Kind(), Illustrator_TLB::aiCompoundPathItem);
  const auto members = MemberPaths(*LayerItems()[0]);
  // Two horizontal lines and two sides.
  ASSERT_EQ(members.size(), 1u + 3u);
  EXPECT_TRUE(PointsNear(AnchorsOnPage(*members[0]), {{0, 0}, {300, 0}}));    // bottom, left to right
  EXPECT_TRUE(PointsNear(AnchorsOnPage(*members[1]), {{300, 20}, {0, 20}}));  // top, right to left
  EXPECT_TRUE(PointsNear(AnchorsOnPage(*members[2]), {{0, 0}, {0, 20}}));     // left side, upward
  // Both sides run upward, whereas the grid tool alternates the direction of its uprights.
  EXPECT_TRUE(PointsNear(AnchorsOnPage(*members[3]), {{300, 0}, {300, 20}})); // right side, upward
}

TEST_F(WeedingLines, LinesAreTheGridWithoutItsSides) {
  Run([](TForm& window) {
    SelectItem(Find<TComboBox>(window, "Method"), 2);
    TypeText(Field(window, "LC"), "3");
    ClickOK(window);
  });
  ASSERT_EQ(LayerItems().size(), 1u);
  const auto members = MemberPaths(*LayerItems()[0]);
  // Three spacings need four horizontal lines, and no sides follow them. The directions alternate
  // as in the grid.
  ASSERT_EQ(members.size(), 3u + 1u);
  EXPECT_TRUE(PointsNear(AnchorsOnPage(*members[0]), {{0, 0}, {1000, 0}}));
  EXPECT_TRUE(PointsNear(AnchorsOnPage(*members[1]), {{1000, 5}, {0, 5}}));
  EXPECT_TRUE(PointsNear(AnchorsOnPage(*members[2]), {{0, 10}, {1000, 10}}));
  EXPECT_TRUE(PointsNear(AnchorsOnPage(*members[3]), {{1000, 15}, {0, 15}}));
}

TEST_F(WeedingLines, FillingAHeightDrawsTheWholeSpacingsThatFit) {
  Run([](TForm& window) {
    // Fill mode has to be selected first, because the fill field is disabled in count mode and
    // would be computed from the count.
    Click(Find<TRadioButton>(window, "Label5"));
    TypeText(Field(window, "LH"), "3");
    TypeText(Field(window, "LF"), "1000");
    // 1000 / 3 is 333.33, and the fraction is dropped rather than rounded.
    EXPECT_EQ(Field(window, "LC").Value(), 333);
    EXPECT_EQ(Field(window, "LC").Text(), "333");
    ClickOK(window);
  });
  ASSERT_EQ(LayerItems().size(), 1u);
  const std::vector<TPoint> points = AnchorsOnPage(*LayerItems()[0]);
  EXPECT_EQ(points.size(), 2u * 333 + 2);
  // The last line lies at 333 x 3 = 999, so the final millimetre of the requested height stays
  // empty.
  EXPECT_TRUE(PointsNear({points.back()}, {{0, 999}}));  // odd N ends on the left
  // The item's height is in points and is multiplied by PSP to give millimetres.
  EXPECT_NEAR(LayerItems()[0]->Height() * testing::PSP, 999, 1e-9);
}

TEST_F(WeedingLines, QuantityAndFillFollowEachOtherInBothModes) {
  Run([](TForm& window) {
    TVexaNumericEdit& spacing = Field(window, "LH");
    TVexaNumericEdit& count = Field(window, "LC");
    TVexaNumericEdit& fill = Field(window, "LF");
    // Count mode: the fill is count x spacing.
    TypeText(spacing, "4");
    EXPECT_EQ(fill.Value(), 50 * 4);
    // The fill's minimum follows the spacing, so a height typed later cannot be smaller than one
    // spacing.
    EXPECT_EQ(fill.MinValue(), 4);
    TypeText(count, "10");
    EXPECT_EQ(fill.Value(), 10 * 4);
    EXPECT_EQ(fill.Text(), "40.00");

    // Fill mode: the count is the truncated quotient.
    Click(Find<TRadioButton>(window, "Label5"));
    // Only the field that drives the calculation can be edited; the other one shows the result.
    EXPECT_FALSE(count.Enabled());
    EXPECT_TRUE(fill.Enabled());
    TypeText(fill, "100");
    EXPECT_EQ(count.Value(), 25);
    // A new spacing in fill mode changes the count and leaves the fill at 100, the reverse of what
    // happens in count mode.
    TypeText(spacing, "3");
    EXPECT_EQ(count.Value(), 33);  // 100 / 3
    EXPECT_EQ(fill.MinValue(), 3);
    EXPECT_EQ(fill.Value(), 100);

    // Back to count mode: the fill is recomputed from the count.
    Click(Find<TRadioButton>(window, "Label3"));
    EXPECT_TRUE(count.Enabled());
    EXPECT_FALSE(fill.Enabled());
    // The count of 33 was truncated from 100 / 3, so returning to count mode gives 99 and the
    // typed 100 is lost.
    EXPECT_EQ(fill.Value(), 33 * 3);
    Click(Find<TButton>(window, "Button1"));
  });
}

TEST_F(WeedingLines, UnitsChangeOnlyWhatTheFieldsShow) {
  Run([](TForm& window) {
    SelectItem(Find<TComboBox>(window, "elUnits"), 2);  // inch, 2 + 2 digits
    // 1000 / 25.4 is 39.3701, and the computed fill of 250 becomes 9.8425. The conversion covers
    // the disabled field too, while the count keeps its text.
    EXPECT_EQ(Field(window, "LW").Text(), "39.3701");
    EXPECT_EQ(Field(window, "LH").Text(), "0.1969");
    EXPECT_EQ(Field(window, "LF").Text(), "9.8425");
    EXPECT_EQ(Field(window, "LC").Text(), "50");
    // The value behind the text remains in millimetres, so the drawing below is the same as the
    // default one.
    EXPECT_EQ(Field(window, "LW").Value(), 1000);
    SelectItem(Find<TComboBox>(window, "elUnits"), 1);  // metres, 2 + 3 digits
    EXPECT_EQ(Field(window, "LW").Text(), "1.00000");
    ClickOK(window);
  });
  ASSERT_EQ(LayerItems().size(), 1u);
  EXPECT_TRUE(PointsNear(AnchorsOnPage(*LayerItems()[0]), Snake(1000, 5, 50)));
}


TEST_F(WeedingLines, OKSavesTheSettingsThatTheNextRunShows) {
  Run([](TForm& window) {
    SelectItem(Find<TComboBox>(window, "Method"), 1);
    TypeText(Field(window, "LW"), "500");
    ClickOK(window);
  });
  const std::string saved = ReadSettings(kSettingsFile);
  // LF=250 was never typed: it is the computed 50 x 5, saved along with the rest. Both radio
  // buttons are stored, each under its own key.
  for (const char* line : {"[Main]", "LW=500", "LH=5", "LC=50", "LF=250", "Method=1", "elUnits=0", "Label3=1",
                           "Label5=0"}) {
    EXPECT_NE(saved.find(line), std::string::npos) << line;
  }
  // A cancelled run in between leaves the saved values.
  Run([](TForm& window) {
    TypeText(Field(window, "LW"), "700");
    // Cancel must discard the typed 700, so the third run still finds 500.
    Click(Find<TButton>(window, "Button1"));
  });
  Run([](TForm& window) {
    EXPECT_EQ(Field(window, "LW").Value(), 500);
    EXPECT_EQ(Find<TComboBox>(window, "Method").ItemIndex(), 1);
    Click(Find<TButton>(window, "Button1"));
  });
  // Three runs took place, but only the first was confirmed with OK.
  EXPECT_EQ(LayerItems().size(), 1u);
}

TEST_F(WeedingLines, SettingsThatCannotBeSavedStopTheToolBeforeItDraws) {
  // A plain file takes the folder's name, so the folder for the settings file cannot be created
  // and saving fails.
  root.Write("ini/AI/Lapsha", "a file where the folder should be");
  // The step is queued by hand because the entry call is expected to throw and needs its own
  // check.
  agent.Then("TLapshFm", [](TForm& window) { ClickOK(window); });
  EXPECT_THROW(AI_Lapsha(), ini::EIniFileException);
  // Saving comes before drawing, so a failed save leaves the layer empty.
  EXPECT_TRUE(LayerItems().empty());
  // The window has to be released on the way out of the exception as well as after a normal
  // return.
  EXPECT_EQ(LapshFm, nullptr);
  EXPECT_EQ(Screen().FormCount(), 0);
}

TEST_F(WeedingLines, RestoredFillModeRecomputesTheCountOnceAllFieldsAreIn) {
  // The saved count of 7 deliberately disagrees with 1000 / 3. It must be replaced by 333, which
  // shows that the count is recomputed after the restore instead of being taken from the file.
  root.Write(kSettingsFile, "[Main]\nLC=7\nLH=3\nLF=1000\nLabel3=0\nLabel5=1\nelUnits=1\n");
  Run([](TForm& window) {
    EXPECT_TRUE(Find<TRadioButton>(window, "Label5").Checked());
    EXPECT_FALSE(Field(window, "LC").Enabled());
    EXPECT_TRUE(Field(window, "LF").Enabled());
    EXPECT_EQ(Field(window, "LF").Value(), 1000);
    EXPECT_EQ(Field(window, "LF").MinValue(), 3);
    EXPECT_EQ(Field(window, "LC").Value(), 333);
    EXPECT_EQ(Field(window, "LF").Text(), "1.00000");  // the restored unit is shown
    // The lock must be off by the time the user can type, or edits would no longer update the
    // linked field.
    EXPECT_FALSE(FilterLock);
    Click(Find<TButton>(window, "Button1"));
  });
}

TEST_F(WeedingLines, RestoredFieldsDoNotRecomputeEachOtherWhileTheyComeIn) {
  // Saved in fill mode after the spacing grew past the fill: the fill stays below its
  // new minimum. Restored field by field without the lock, the spacing would first
  // recompute the fill in count mode, and the saved fill would then be clamped to 50.
  root.Write(kSettingsFile, "[Main]\nLC=1\nLH=50\nLF=20\nLabel3=0\nLabel5=1\n");
  Run([](TForm& window) {
    EXPECT_EQ(Field(window, "LF").Value(), 20);
    // The minimum is raised to the spacing of 50 without pulling the restored 20 up to it.
    EXPECT_EQ(Field(window, "LF").MinValue(), 50);
    // 20 / 50 truncates to 0, but the count reads 1, the lowest value its field is designed to
    // hold.
    EXPECT_EQ(Field(window, "LC").Value(), 1);
    Click(Find<TButton>(window, "Button1"));
  });
}




}  // namespace
}  // namespace vexa::LapshaFm
