/*
 * Runs the grid tool from its window to the drawn paths and the saved settings. Most cases script
 * the user's steps, call the entry point, then read the layer or the settings file once the window
 * has closed. Drawn lines are compared in millimetres from the artboard's corner, so a grid placed
 * at the document origin would fail. The design case builds the window directly and sees its
 * values before any run has touched them.
 */
#include "tools/generate/GridForm.h"

#include "platform/widgets/Buttons.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panels.h"
#include "platform/widgets/Screen.h"
#include "tools/generate/GeneratorTestSupport.h"
#include "ui/VexaNumericEdit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vexa::GridForm {
namespace {

using namespace widgets;
using testing::AnchorsOnPage;
using testing::MemberPaths;
using testing::PointsNear;
using testing::TPoint;
using VexaNumericEdit::TVexaNumericEdit;

const char* const kSettingsFile = "ini/AI/Grid/Config.ini";

class GridTool : public testing::GeneratorTest {
 protected:
  // Runs the tool with `steps` acting on its window; the window must be shown.
  void Run(std::function<void(TForm&)> steps) {
    // The steps must be queued before the entry point is called, because the window is shown and
    // closed within that call.
    agent.Then("TGridFm", std::move(steps));
    AI_Grid();
    // A step left over means the window never appeared. Without this check the expectations inside
    // the steps would be skipped in silence.
    EXPECT_EQ(agent.PendingSteps(), 0);
  }

  // The member paths of the one compound path the tool drew, as page millimetres.
  std::vector<std::vector<TPoint>> DrawnLines() const {
    std::vector<std::vector<TPoint>> lines;
    // Anything but exactly one item gives an empty list, which the callers' size assertions turn
    // into a failure before they index into it.
    if (LayerItems().size() != 1u) return lines;
    for (const auto& member : MemberPaths(*LayerItems()[0])) lines.push_back(AnchorsOnPage(*member));
    return lines;
  }
};

TVexaNumericEdit& Field(TForm& window, const char* name) { return Find<TVexaNumericEdit>(window, name); }
void ClickOK(TForm& window) { Click(Find<TButton>(window, "Button2")); }

TEST_F(GridTool, WindowIsDesignedAsAToolWindowWithItsFields) {
  TGridFm window(nullptr);
  EXPECT_EQ(window.Caption(), "Vexa");
  EXPECT_EQ(window.ClientWidth(), 262);
  EXPECT_EQ(window.ClientHeight(), 265 + 1);
  EXPECT_EQ(window.BorderStyle(), bsSingle);
  EXPECT_EQ(window.Position(), poScreenCenter);
  EXPECT_EQ(window.FormStyle(), fsStayOnTop);
  EXPECT_TRUE(window.KeyPreview());
  // Only the tool window bit is compared, so other extended style bits may be set.
  EXPECT_EQ(window.ExStyle() & WS_EX_TOOLWINDOW, WS_EX_TOOLWINDOW);
  EXPECT_EQ(window.GroupBox1->Caption(), "Grid");
  EXPECT_EQ(window.Bevel1->Parent(), window.GroupBox1);
  EXPECT_EQ(window.Bevel2->Parent(), window.GroupBox1);
  EXPECT_EQ(window.egUnits->Items().All(), (std::vector<std::string>{"mm", "M", "inch"}));
  EXPECT_EQ(window.egUnits->ItemIndex(), 0);
  EXPECT_EQ(window.egUnits->Style(), csDropDownList);
  EXPECT_EQ(window.Button2->Caption(), "OK");
  EXPECT_EQ(window.Button2->ModalResult(), mrOk);
  EXPECT_EQ(window.Button1->Caption(), "Cancel");
  EXPECT_EQ(window.Button1->ModalResult(), mrCancel);

  struct TFieldCase {
    TVexaNumericEdit* field;
    const char* label;
    VexaNumericEdit::TVexaValueType valueType;
    bool convertible;
    double value;
    const char* text;
  };
  // Sizes are convertible lengths, while the two counts are integers that a change of unit must
  // leave alone.
  const TFieldCase fields[] = {
      {window.GW, "Cell width", VexaNumericEdit::vtFloat, true, 50, "50"},
      {window.GH, "Cell height", VexaNumericEdit::vtFloat, true, 50, "50"},
      {window.GC, "Columns count", VexaNumericEdit::vtInteger, false, 10, "10"},
      {window.GR, "Rows count", VexaNumericEdit::vtInteger, false, 10, "10"},
  };
  for (const TFieldCase& c : fields) {
    SCOPED_TRACE(c.field->Name());
    EXPECT_EQ(c.field->Parent(), window.GroupBox1);
    EXPECT_EQ(c.field->ValueType(), c.valueType);
    EXPECT_EQ(c.field->EnableConvert(), c.convertible);
    EXPECT_EQ(c.field->MinValue(), 1);
    EXPECT_EQ(c.field->MaxValue(), 10000);
    EXPECT_EQ(c.field->Value(), c.value);
    EXPECT_EQ(c.field->Text(), c.text);
    bool labelled = false;  // a label on the field's row
    for (int i = 0; i < window.ComponentCount(); ++i) {
      if (auto* label = dynamic_cast<TLabel*>(window.Components(i))) {
        // Captions are matched by position as well as text: the label's top must lie between 5
        // pixels above the field and the field's lower edge, so swapped labels fail.
        labelled = labelled || (label->Caption() == c.label && label->Top() > c.field->Top() - 5 &&
                                label->Top() < c.field->Top() + c.field->Height());
      }
    }
    EXPECT_TRUE(labelled) << c.label;
  }
}

TEST_F(GridTool, DefaultIsTenByTenCellsOf50InTwentyTwoLinesOnTheArtboardsCorner) {
  Run([](TForm& window) {
    // The global pointer refers to the window while it is shown and must be null again after the
    // run.
    EXPECT_EQ(GridFm, &window);
    ClickOK(window);
  });
  EXPECT_EQ(GridFm, nullptr);
  EXPECT_EQ(Screen().FormCount(), 0);
  ASSERT_EQ(LayerItems().size(), 1u);
  EXPECT_EQ(LayerItems()[0]->Kind(), Illustrator_TLB::aiCompoundPathItem);
  const auto lines = DrawnLines();
  // Ten cells need eleven lines in each direction. This has to be an assertion that stops the
  // case, since the loops below index up to 21.
  ASSERT_EQ(lines.size(), 22u);
  for (int i = 0; i <= 10; ++i) {  // horizontal, from the bottom up
    const double y = i * 50;
    EXPECT_TRUE(PointsNear(lines[i], i % 2 == 0 ? std::vector<TPoint>{{0, y}, {500, y}}
                                                : std::vector<TPoint>{{500, y}, {0, y}}))
        << "row line " << i;
  }
  for (int j = 0; j <= 10; ++j) {  // vertical, from the left
    const double x = j * 50;
    // Columns follow the eleven row lines, so column j is at index 11 + j. The alternation
    // restarts here: column 0 runs upward and column 1, at x = 50, downward.
    EXPECT_TRUE(PointsNear(lines[11 + j], j % 2 == 0 ? std::vector<TPoint>{{x, 0}, {x, 500}}
                                                     : std::vector<TPoint>{{x, 500}, {x, 0}}))
        << "column line " << j;
  }
  EXPECT_EQ(application->RedrawCount(), 1);
  EXPECT_EQ(dynamic_cast<const document::TCompoundPathItem&>(*LayerItems()[0]).Style(), document::NewPathStyle());
}

TEST_F(GridTool, OneCellIsItsOutlineInCuttingOrder) {
  Run([](TForm& window) {
    // One is the lowest count the fields accept, so this is the smallest grid the window can
    // produce.
    TypeText(Field(window, "GC"), "1");
    TypeText(Field(window, "GR"), "1");
    TypeText(Field(window, "GW"), "80");
    TypeText(Field(window, "GH"), "30");
    ClickOK(window);
  });
  const auto lines = DrawnLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_TRUE(PointsNear(lines[0], {{0, 0}, {80, 0}}));    // bottom, left to right
  EXPECT_TRUE(PointsNear(lines[1], {{80, 30}, {0, 30}}));  // top, right to left
  EXPECT_TRUE(PointsNear(lines[2], {{0, 0}, {0, 30}}));    // left, upward
  EXPECT_TRUE(PointsNear(lines[3], {{80, 30}, {80, 0}}));  // right, downward
}

TEST_F(GridTool, UnitsChangeOnlyWhatTheSizeFieldsShow) {
  Run([](TForm& window) {
    TComboBox& units = Find<TComboBox>(window, "egUnits");
    // 50 mm is 0.050 m and about 1.9685 inches, shown as 1.97. Going back to millimetres last
    // shows that the rounded text was not read back into the value.
    const struct {
      int item;
      const char* shown;
    } cases[] = {{1, "0.050"}, {2, "1.97"}, {0, "50"}};
    for (const auto& c : cases) {
      SelectItem(units, c.item);
      EXPECT_EQ(Field(window, "GW").Text(), c.shown) << c.item;
      EXPECT_EQ(Field(window, "GH").Text(), c.shown) << c.item;
      EXPECT_EQ(Field(window, "GC").Text(), "10") << c.item;
      // The value stays in millimetres whatever unit is displayed.
      EXPECT_EQ(Field(window, "GW").Value(), 50) << c.item;
    }
    // OK is pressed with inches selected, yet the first line must still be 10 x 50 = 500 mm long.
    SelectItem(units, 2);
    ClickOK(window);
  });
  const auto lines = DrawnLines();
  ASSERT_EQ(lines.size(), 22u);
  EXPECT_TRUE(PointsNear(lines[0], {{0, 0}, {500, 0}}));
}


TEST_F(GridTool, OKSavesTheSettingsThatTheNextRunShows) {
  Run([](TForm& window) {
    // The numbers are typed while millimetres are still selected; the unit changes only
    // afterwards.
    TypeText(Field(window, "GC"), "3");
    TypeText(Field(window, "GH"), "12");
    SelectItem(Find<TComboBox>(window, "egUnits"), 1);
    ClickOK(window);
  });
  const std::string saved = ReadSettings(kSettingsFile);
  // Lengths are stored in millimetres even with metres selected: GH stays 12 beside egUnits=1.
  // Fields that were not touched are written too.
  for (const char* line : {"[Main]", "GW=50", "GH=12", "GC=3", "GR=10", "egUnits=1"}) {
    EXPECT_NE(saved.find(line), std::string::npos) << line;
  }
  Run([](TForm& window) {
    EXPECT_EQ(Field(window, "GC").Value(), 3);
    EXPECT_EQ(Field(window, "GH").Value(), 12);
    EXPECT_EQ(Field(window, "GW").Text(), "0.050");  // the restored unit is shown
    Click(Find<TButton>(window, "Button1"));
  });
}




}  // namespace
}  // namespace vexa::GridForm
