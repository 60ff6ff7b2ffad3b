/*
 * Runs the crop mark tool against a document held in memory and inspects what it draws, saves and
 * shows. A test queues actions for the tool's window, starts `AI_CropMark`, and then reads the
 * layer, where the selection is the first item and the drawings follow it. Expected positions are
 * in millimetres, and `PSP` converts between them and document units. Settings live in a file
 * under the test's root, so a confirmed run influences the next run of the same test.
 */
#include "tools/generate/CropForm.h"

#include "host/HostClassIds.h"
#include "host/document/Color.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panels.h"
#include "platform/widgets/Screen.h"
#include "tools/generate/GeneratorTestSupport.h"
#include "ui/VexaNumericEdit.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace vexa::CropForm {
namespace {

using namespace widgets;
using document::TColor;
using document::TCompoundPathItem;
using document::TPathItem;
using testing::Anchors;
using testing::MemberPaths;
using testing::PointsNear;
using testing::PSP;
using testing::TPoint;
using VexaNumericEdit::TVexaNumericEdit;

// The path is relative to the test's settings root, for writing settings before a run as well as
// for reading them afterwards.
const char* const kSettingsFile = "ini/AI/CropMark/Config.ini";

// A box in document millimetres.
struct TBox {
  double left, bottom, right, top;
};

// The marks come in a fixed order that the expected tables rely on: bottom left, top left, bottom
// right, top right.
class CropMarks : public testing::GeneratorTest {
 protected:
  // The selection of the cases: a closed 100 x 50 mm rectangle with its corner at (0, 0).
  CropMarks() { SelectRectangle({0, 0, 100, 50}); }

  void SelectRectangle(const TBox& box) {
    std::vector<document::TAnchor> corners;
    for (const TPoint& p : std::vector<TPoint>{
             {box.left, box.bottom}, {box.right, box.bottom}, {box.right, box.top}, {box.left, box.top}}) {
      // The box is given in millimetres, so each corner is divided by `PSP` to get document units.
      corners.push_back(document::CornerAnchor({p.x / PSP, p.y / PSP}));
    }
    auto rectangle = document::NewPath(corners, true);
    // The rectangle is appended to the layer before it is selected, which makes it item 0 of the
    // layer.
    layer->Append(rectangle);
    document->Select(rectangle);
  }

  // Runs the tool with `steps` acting on its window; the window must be shown.
  void Run(std::function<void(TForm&)> steps) {
    // The steps are queued before the tool starts, because the call returns only after its window
    // has closed. No pending step afterwards means that the window did appear and the steps ran.
    agent.Then("TCropFm", std::move(steps));
    AI_CropMark();
    EXPECT_EQ(agent.PendingSteps(), 0);
  }

  // The compound paths the tool added above the selection.
  std::vector<const TCompoundPathItem*> Drawn() const {
    std::vector<const TCompoundPathItem*> drawn;
    // Item 0 is the selected rectangle. An item that is not a compound path becomes a null pointer
    // in the list, so it still counts and the tests check for null before using it.
    for (std::size_t i = 1; i < LayerItems().size(); ++i) {
      drawn.push_back(dynamic_cast<const TCompoundPathItem*>(LayerItems()[i].get()));
    }
    return drawn;
  }

  // The marks' vertices (the middle points), in drawing order.
  std::vector<TPoint> Vertices() const {
    std::vector<TPoint> vertices;
    if (Drawn().empty()) return vertices;
    for (const auto& mark : MemberPaths(*Drawn()[0])) {
      const auto points = Anchors(*mark);
      // A mark is an open path of arm end, vertex, arm end. One with another number of points adds
      // nothing, so the list comes out short and the comparison with the expected vertices fails.
      if (points.size() == 3) vertices.push_back(points[1]);
    }
    return vertices;
  }

  // Whether a modal window of the class was shown.
  bool WasShown(const std::string& className) const {
    // The agent's list covers the whole test, so with several runs a match may come from any of
    // them.
    for (const auto& shown : agent.ShownWindows()) {
      if (shown.ClassName == className) return true;
    }
    return false;
  }
};

// Finds a numeric field of the window by its component name.
TVexaNumericEdit& Field(TForm& window, const char* name) { return Find<TVexaNumericEdit>(window, name); }
// `Button2` is the OK button; `Button1` cancels.
void ClickOK(TForm& window) { Click(Find<TButton>(window, "Button2")); }

// The circle's box in document millimetres.
TBox BoxOf(const document::TItem& item) {
  const auto bounds = item.Bounds();
  // An item without bounds gives a box of zero size, which matches none of the expected circles.
  if (!bounds) return {0, 0, 0, 0};
  return {bounds->left * PSP, bounds->bottom * PSP, bounds->right * PSP, bounds->top * PSP};
}

::testing::AssertionResult BoxNear(const TBox& actual, const TBox& expected) {
  // Positions go through a division and a multiplication by `PSP`, so they are compared with a
  // small tolerance in millimetres.
  const double tolerance = 1e-9;
  if (std::abs(actual.left - expected.left) > tolerance || std::abs(actual.bottom - expected.bottom) > tolerance ||
      std::abs(actual.right - expected.right) > tolerance || std::abs(actual.top - expected.top) > tolerance) {
    return ::testing::AssertionFailure() << "box [" << actual.left << ", " << actual.right << "] x ["
                                         << actual.bottom << ", " << actual.top << "]";
  }
  return ::testing::AssertionSuccess();
}

TEST_F(CropMarks, WindowIsDesignedAsAToolWindowWithItsFields) {
  TCropFm window(nullptr);
  EXPECT_EQ(window.Caption(), "Vexa");
  EXPECT_EQ(window.ClientWidth(), 267);
  EXPECT_EQ(window.ClientHeight(), 375 + 1);
  EXPECT_EQ(window.BorderStyle(), bsSingle);
  EXPECT_EQ(window.Position(), poScreenCenter);
  EXPECT_EQ(window.FormStyle(), fsStayOnTop);
  EXPECT_TRUE(window.KeyPreview());
  // The style is masked first, so other extended style bits may be set as well.
  EXPECT_EQ(window.ExStyle() & WS_EX_TOOLWINDOW, WS_EX_TOOLWINDOW);
  EXPECT_EQ(window.GroupBox1->Caption(), "Options");
  EXPECT_EQ(window.GroupBox2->Caption(), "Gap");
  EXPECT_EQ(window.GroupBox3->Caption(), "Cross length");
  EXPECT_EQ(window.Method->Parent(), window.GroupBox1);
  EXPECT_EQ(window.Method->Items().All(), (std::vector<std::string>{"Standart", "Roland"}));
  EXPECT_EQ(window.Method->ItemIndex(), 0);
  EXPECT_EQ(window.Method->Style(), csDropDownList);
  EXPECT_EQ(window.Units->Items().All(), (std::vector<std::string>{"mm", "M", "inch"}));
  EXPECT_EQ(window.Units->ItemIndex(), 0);
  EXPECT_EQ(window.Button2->Caption(), "OK");
  EXPECT_EQ(window.Button2->ModalResult(), mrOk);
  EXPECT_EQ(window.Button1->Caption(), "Cancel");
  EXPECT_EQ(window.Button1->ModalResult(), mrCancel);

  struct TFieldCase {
    TVexaNumericEdit* field;
    TGroupBox* group;
    const char* label;
    double minValue, maxValue, value;
    const char* text;
  };
  // The gaps may be 0 and start there, whereas an arm is at least 1 and starts at 10.
  const TFieldCase fields[] = {
      {window.PL, window.GroupBox2, "Left", 0, 10000, 0, "0"},
      {window.PR, window.GroupBox2, "Right", 0, 10000, 0, "0"},
      {window.PB, window.GroupBox2, "Bottom", 0, 10000, 0, "0"},
      {window.PT, window.GroupBox2, "Top", 0, 10000, 0, "0"},
      {window.PW, window.GroupBox3, "Width", 1, 100, 10, "10"},
      {window.PH, window.GroupBox3, "Height", 1, 100, 10, "10"},
  };
  for (const TFieldCase& c : fields) {
    SCOPED_TRACE(c.field->Name());
    EXPECT_EQ(c.field->Parent(), c.group);
    EXPECT_EQ(c.field->ValueType(), VexaNumericEdit::vtFloat);
    EXPECT_TRUE(c.field->EnableConvert());
    EXPECT_EQ(c.field->MinValue(), c.minValue);
    EXPECT_EQ(c.field->MaxValue(), c.maxValue);
    EXPECT_EQ(c.field->Value(), c.value);
    EXPECT_EQ(c.field->Text(), c.text);
    // Labels are found by caption, group and height rather than by name. The top of a label may
    // lie up to 5 pixels above the field's top, but not below the field's bottom.
    bool labelled = false;  // a label of the group on the field's row
    for (int i = 0; i < window.ComponentCount(); ++i) {
      if (auto* label = dynamic_cast<TLabel*>(window.Components(i))) {
        labelled = labelled || (label->Caption() == c.label && label->Parent() == c.group &&
                                label->Top() > c.field->Top() - 5 && label->Top() < c.field->Top() + c.field->Height());
      }
    }
    EXPECT_TRUE(labelled) << c.label;
  }
}

TEST_F(CropMarks, StandartPutsFourStrokedMarksOnTheSelectionsCorners) {
  Run([](TForm& window) {
    // The global `CropFm` points to the window while it is open and has to be null again once the
    // tool returns.
    EXPECT_EQ(CropFm, &window);
    EXPECT_TRUE(Field(window, "PW").Enabled());
    ClickOK(window);
  });
  EXPECT_EQ(CropFm, nullptr);
  EXPECT_EQ(Screen().FormCount(), 0);
  ASSERT_EQ(Drawn().size(), 1u);
  ASSERT_NE(Drawn()[0], nullptr);
  const auto marks = MemberPaths(*Drawn()[0]);
  ASSERT_EQ(marks.size(), 4u);
  // Each row is the end of the horizontal arm, the vertex, and the end of the vertical arm. Both
  // arms point away from the selection: the second mark sits at (0, 50) and reaches 10 left to
  // (-10, 50) and 10 up to (0, 60).
  const std::array<std::vector<TPoint>, 4> expected{{
      {{-10, 0}, {0, 0}, {0, -10}},
      {{-10, 50}, {0, 50}, {0, 60}},
      {{110, 0}, {100, 0}, {100, -10}},
      {{110, 50}, {100, 50}, {100, 60}},
  }};
  for (std::size_t k = 0; k < marks.size(); ++k) {
    EXPECT_TRUE(PointsNear(Anchors(*marks[k]), expected[k])) << "mark " << k + 1;
    // A closed path would add a third side and turn the mark into a triangle.
    EXPECT_FALSE(dynamic_cast<const TPathItem&>(*marks[k]).IsClosed());
  }
  const document::TStyle style = Drawn()[0]->Style();
  EXPECT_FALSE(style.filled);
  EXPECT_TRUE(style.stroked);
  EXPECT_EQ(style.strokeColor, TColor::RGB(0, 0, 0));
  // The stroke is 0.5 mm wide, stored in document units.
  EXPECT_DOUBLE_EQ(style.strokeWidth, 0.5 / PSP);
  EXPECT_EQ(application->RedrawCount(), 0);  // the tool asks for no redraw
}

TEST_F(CropMarks, RolandMarksTheGrownBoxAndPutsABlackCircleInEachCorner) {
  Run([](TForm& window) {
    // Choosing the item also triggers the window's handler for the method, which disables the two
    // arm fields.
    SelectItem(Find<TComboBox>(window, "Method"), 1);
    EXPECT_FALSE(Field(window, "PW").Enabled());
    EXPECT_FALSE(Field(window, "PH").Enabled());
    EXPECT_TRUE(Field(window, "PL").Enabled());
    ClickOK(window);
  });
  ASSERT_EQ(Drawn().size(), 2u);
  ASSERT_NE(Drawn()[1], nullptr);
  // Even with all gaps at 0 this method moves the vertices out by 10 mm on every side, so the
  // corner (100, 50) is marked at (110, 60).
  EXPECT_TRUE(PointsNear(Vertices(), {{-10, -10}, {-10, 60}, {110, -10}, {110, 60}}));
  EXPECT_TRUE(PointsNear(Anchors(*MemberPaths(*Drawn()[0])[0]), {{-20, -10}, {-10, -10}, {-10, -20}}));

  const auto circles = MemberPaths(*Drawn()[1]);
  ASSERT_EQ(circles.size(), 4u);
  // Each circle is 10 mm across and fills the space between a vertex and the selection's corner:
  // the first reaches from (-10, -10) to (0, 0).
  const TBox expected[] = {{-10, -10, 0, 0}, {-10, 50, 0, 60}, {100, -10, 110, 0}, {100, 50, 110, 60}};
  for (std::size_t k = 0; k < circles.size(); ++k) {
    EXPECT_TRUE(BoxNear(BoxOf(*circles[k]), expected[k])) << "circle " << k + 1;
    EXPECT_TRUE(dynamic_cast<const TPathItem&>(*circles[k]).IsClosed());
  }
  const document::TStyle style = Drawn()[1]->Style();
  EXPECT_TRUE(style.filled);
  EXPECT_EQ(style.fillColor, TColor::RGB(0, 0, 0));
  EXPECT_FALSE(style.stroked);
  // The circles have a fill and no stroke, and the marks beside them keep their stroke.
  EXPECT_TRUE(Drawn()[0]->Style().stroked);
}

TEST_F(CropMarks, EachGapMovesOnlyTheVerticesOnItsSide) {
  // `dx` and `dy` list the shift of each vertex in drawing order. A left gap of 5 moves the first
  // two vertices to x = -5, and a bottom gap of 5 moves the first and third to y = -5.
  const struct {
    const char* field;
    double dx[4], dy[4];
  } cases[] = {
      {"PL", {-5, -5, 0, 0}, {0, 0, 0, 0}},
      {"PR", {0, 0, 5, 5}, {0, 0, 0, 0}},
      {"PB", {0, 0, 0, 0}, {-5, 0, -5, 0}},
      {"PT", {0, 0, 0, 0}, {0, 5, 0, 5}},
  };
  const TPoint corners[] = {{0, 0}, {0, 50}, {100, 0}, {100, 50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    Run([&](TForm& window) {
      // All gaps are reset first, because OK saved the previous case's value and the window opens
      // with it again.
      for (const char* gap : {"PL", "PR", "PB", "PT"}) TypeText(Field(window, gap), "0");
      TypeText(Field(window, c.field), "5");
      ClickOK(window);
    });
    std::vector<TPoint> expected;
    for (int k = 0; k < 4; ++k) expected.push_back({corners[k].x + c.dx[k], corners[k].y + c.dy[k]});
    EXPECT_TRUE(PointsNear(Vertices(), expected));
    // The marks of this case are removed so that `Drawn()[0]` is the new drawing next time; the
    // rectangle stays at index 0 and remains selected.
    layer->Items().Remove(*layer->Items().At(1));  // the next case draws afresh
  }
}

TEST_F(CropMarks, RolandCirclesMoveWithTheirMarksGaps) {
  Run([](TForm& window) {
    SelectItem(Find<TComboBox>(window, "Method"), 1);
    TypeText(Field(window, "PL"), "5");
    ClickOK(window);
  });
  ASSERT_EQ(Drawn().size(), 2u);
  EXPECT_TRUE(PointsNear(Vertices(), {{-15, -10}, {-15, 60}, {110, -10}, {110, 60}}));
  const auto circles = MemberPaths(*Drawn()[1]);
  ASSERT_EQ(circles.size(), 4u);
  // The circle keeps its size and shifts with the vertex: the left gap of 5 turns -10 to 0 into
  // -15 to -5. The circles on the right stay where they were.
  EXPECT_TRUE(BoxNear(BoxOf(*circles[0]), {-15, -10, -5, 0}));
  EXPECT_TRUE(BoxNear(BoxOf(*circles[1]), {-15, 50, -5, 60}));
  EXPECT_TRUE(BoxNear(BoxOf(*circles[2]), {100, -10, 110, 0}));
}

TEST_F(CropMarks, DisabledArmFieldsStillSetTheRolandArms) {
  // The file has to exist before the run, since the window takes its values from it on opening.
  root.Write(kSettingsFile, "[Main]\nMethod=1\nPW=20\nPH=30\n");
  Run([](TForm& window) {
    EXPECT_FALSE(Field(window, "PW").Enabled());
    EXPECT_EQ(Field(window, "PW").Value(), 20);
    ClickOK(window);
  });
  ASSERT_EQ(Drawn().size(), 2u);
  const auto marks = MemberPaths(*Drawn()[0]);
  ASSERT_EQ(marks.size(), 4u);
  // The vertex is at (-10, -10) as before, and the saved arms of 20 and 30 take its ends to x =
  // -30 and y = -40.
  EXPECT_TRUE(PointsNear(Anchors(*marks[0]), {{-10 - 20, -10}, {-10, -10}, {-10, -10 - 30}}));
  EXPECT_TRUE(PointsNear(Anchors(*marks[3]), {{110 + 20, 60}, {110, 60}, {110, 60 + 30}}));
}

TEST_F(CropMarks, UnitsChangeOnlyWhatTheFieldsShow) {
  Run([](TForm& window) {
    const struct {
      int item;
      const char* arm;
      const char* gap;
    } cases[] = {{1, "0.010", "0.000"}, {2, "0.39", "0.00"}, {0, "10", "0"}};
    for (const auto& c : cases) {
      SelectItem(Find<TComboBox>(window, "Units"), c.item);
      EXPECT_EQ(Field(window, "PW").Text(), c.arm) << c.item;
      EXPECT_EQ(Field(window, "PH").Text(), c.arm) << c.item;
      EXPECT_EQ(Field(window, "PT").Text(), c.gap) << c.item;
      EXPECT_EQ(Field(window, "PW").Value(), 10) << c.item;
    }
    // OK is pressed with inches on display, yet the arms drawn must still be 10 mm long.
    SelectItem(Find<TComboBox>(window, "Units"), 2);
    ClickOK(window);
  });
  EXPECT_TRUE(PointsNear(Vertices(), {{0, 0}, {0, 50}, {100, 0}, {100, 50}}));
  EXPECT_TRUE(PointsNear(Anchors(*MemberPaths(*Drawn()[0])[0]), {{-10, 0}, {0, 0}, {0, -10}}));
}

TEST_F(CropMarks, CancelAndEscapeDrawNothingAndSaveNothing) {
  // The second closer sends key code 27, which is Escape, to the window itself rather than to a
  // button.
  const std::function<void(TForm&)> closers[] = {
      [](TForm& window) { Click(Find<TButton>(window, "Button1")); },
      [](TForm& window) { PressKey(window, 27); },
  };
  for (const auto& close : closers) {
    Run([&](TForm& window) {
      // A changed gap gives the window something to lose, so an untouched settings root really
      // shows that closing this way discards it.
      TypeText(Field(window, "PL"), "3");
      close(window);
    });
  }
  EXPECT_TRUE(Drawn().empty());
  EXPECT_TRUE(root.Files().empty());
}

TEST_F(CropMarks, OKSavesTheSettingsThatTheNextRunShows) {
  Run([](TForm& window) {
    SelectItem(Find<TComboBox>(window, "Method"), 1);
    SelectItem(Find<TComboBox>(window, "Units"), 1);
    ClickOK(window);
  });
  const std::string saved = ReadSettings(kSettingsFile);
  // The arms are saved as 10 although metres were selected, because the file holds the millimetre
  // values and keeps the unit separately.
  for (const char* line : {"[Main]", "Method=1", "Units=1", "PL=0", "PR=0", "PB=0", "PT=0", "PW=10", "PH=10"}) {
    EXPECT_NE(saved.find(line), std::string::npos) << line;
  }
  Run([](TForm& window) {
    EXPECT_EQ(Find<TComboBox>(window, "Method").ItemIndex(), 1);
    EXPECT_FALSE(Field(window, "PW").Enabled());  // the method handler ran on the restored method
    // The text in metres shows that the restored unit was applied to the fields and not just to
    // the list.
    EXPECT_EQ(Field(window, "PW").Text(), "0.010");
    Click(Find<TButton>(window, "Button1"));
  });
}

TEST_F(CropMarks, NothingSelectedOrNoDocumentGivesSelectObjects) {
  // The order matters: the selection is cleared while the document is still open, and only then is
  // the document closed.
  const std::function<void()> setups[] = {
      [this] { document->ClearSelection(); },
      [this] { application->Close(); },
  };
  for (const auto& setup : setups) {
    setup();
    agent.Then("TDialogFm", [](TForm& dialog) {
      EXPECT_EQ(Find<TLabel>(dialog, "Label1").Caption(), "Select objects!");
      Click(Find<TButton>(dialog, "Button1"));
    });
    AI_CropMark();
    EXPECT_EQ(agent.PendingSteps(), 0);
  }
  // The message comes before any collecting, so neither the tool's window nor the collector's may
  // have appeared.
  EXPECT_FALSE(WasShown("TCropFm"));
  EXPECT_FALSE(WasShown("TCollectorFm"));
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(CropMarks, SelectionThatCannotBeCollectedEndsWithoutWindow) {
  // Without an artboard the collector brings back no shapes, and so no box to mark.
  auto noArtboard = std::make_shared<document::TDocument>();
  auto onlyLayer = noArtboard->AddLayer("Layer 1");
  // A selected item is needed to get past the message about an empty selection and reach the
  // collector.
  auto item = document::NewPath({document::CornerAnchor({0, 0}), document::CornerAnchor({10, 10})}, false);
  onlyLayer->Append(item);
  noArtboard->Select(item);
  // The new document becomes the one the tool works on, in place of the fixture's.
  application->Open(noArtboard);
  AI_CropMark();
  // The collector's window did appear, so the tool stopped after collecting and not at the
  // selection check.
  EXPECT_TRUE(WasShown("TCollectorFm"));
  EXPECT_FALSE(WasShown("TCropFm"));
  EXPECT_FALSE(WasShown("TDialogFm"));
  // The layer still holds just the item added above, so nothing was drawn.
  EXPECT_EQ(onlyLayer->Items().Count(), 1u);
}

TEST_F(CropMarks, TheBlackIsMadeThroughTheRGBColourClass) {
  // A colour class whose objects start red: the marks come out black only if the tool
  // sets all three channels.
  int created = 0;
  // The registered class now hands out objects that start white and counts them. A channel the
  // tool left unset would stay at 255, and the comparison with black would fail.
  ClassRegistry::Register(Illustrator_TLB::HostClassIds().RGBColor, [&created] {
    ++created;
    return std::make_shared<document::THostColor>(TColor::RGB(255, 255, 255));
  });
  Run([](TForm& window) {
    SelectItem(Find<TComboBox>(window, "Method"), 1);
    ClickOK(window);
  });
  // One colour object serves both the stroke of the marks and the fill of the circles.
  EXPECT_EQ(created, 1);
  ASSERT_EQ(Drawn().size(), 2u);
  EXPECT_EQ(Drawn()[0]->Style().strokeColor, TColor::RGB(0, 0, 0));
  EXPECT_EQ(Drawn()[1]->Style().fillColor, TColor::RGB(0, 0, 0));
}

TEST_F(CropMarks, HostErrorWhileDrawingIsDroppedSilently) {
  // Without the colour class the colour cannot be made: nothing is drawn, no message.
  ClassRegistry::Unregister(Illustrator_TLB::HostClassIds().RGBColor);
  Run([](TForm& window) { ClickOK(window); });
  EXPECT_TRUE(Drawn().empty());
  EXPECT_FALSE(WasShown("TDialogFm"));
  // The file is there although nothing was drawn, which fixes the order: settings first, drawing
  // second. A failed drawing therefore does not lose the user's values.
  EXPECT_NE(ReadSettings(kSettingsFile), "");  // saved before drawing
}

}  // namespace
}  // namespace vexa::CropForm
