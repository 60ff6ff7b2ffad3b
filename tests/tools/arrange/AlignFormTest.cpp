/*
 * Checks how selected shapes are aligned and distributed, by calling the processing functions
 * directly and by working the window's controls. Shapes are placed and selected in millimetres;
 * align cases read positions back in points, distribute cases in millimetres. The order of
 * selection matters in both: the first object is the fixed reference when aligning and the start
 * of the row when distributing. The window is not modal, so cases act on it through AlignFm after
 * AI_AlignDistribute returns. Closing it clears FormShown at once, while the form itself is freed
 * when messages are next processed.
 */
#include "tools/arrange/AlignForm.h"

#include "platform/widgets/CheckBoxes.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Panels.h"
#include "platform/widgets/Screen.h"
#include "tools/arrange/ArrangeTestSupport.h"
#include "ui/VexaNumericEdit.h"

#include <fstream>
#include <sstream>

namespace vexa::AlignForm {
namespace {

using namespace widgets;
using IllustratorTLB::PSP;
using testing::BoxOf;
using testing::TBoxMm;
using VexaNumericEdit::TVexaNumericEdit;

class AlignTest : public testing::ArrangeTest {
 protected:
  // The reference R and the moving M of the align examples, in points: R at (0, 100),
  // 100 x 50; M 20 x 10.
  void AddReferenceAndMoving() {
    // AddRectangle takes millimetres and divides by PSP, so multiplying by PSP here gives whole
    // points in the host. R is added first and is therefore the first selected object.
    reference_ = AddRectangle({0 * PSP, 100 * PSP, 100 * PSP, 50 * PSP});
    // Starts well away from R, so no expected position in the table equals the starting one.
    moving_ = AddRectangle({300 * PSP, 400 * PSP, 20 * PSP, 10 * PSP});
  }

  // Gives an empty string when the file does not exist, so the searches for saved keys then fail
  // in the calling case.
  std::string SettingsFile() const {
    std::ifstream file(root_.Root() / "ini" / "AI" / "Align" / "Config.ini", std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
  }

  std::shared_ptr<document::TPathItem> reference_;
  std::shared_ptr<document::TPathItem> moving_;
};

// A path that refuses to move.
class TPinnedPath : public document::TPathItem {
 public:
  // Throws before anything changes, so the old position remains. AddRectangle sets anchors instead
  // of calling this, which is why a pinned path can still be placed.
  void SetPosition(Illustrator_TLB::TPoint) override { throw Illustrator_TLB::EHostError("Position: pinned"); }
};

struct TAlignCase {
  // Doubles as the argument of Process_T_Align and as the label in failure messages.
  int button;
  double left, top;  // M's new Position, points
};

TEST_F(AlignTest, EveryKindOfButtonPutsTheMovingObjectWhereItsTableSays) {
  // R's centre is (50, 75); M's position is its centre less (10, -5).
  const TAlignCase cases[] = {
      {13, 50 - 10, 75 + 5},             // centres
      {5, 110 - 10, 105 + 5},            // outside the top-right corner
      {21, -10 - 10, 45 + 5},            // outside the bottom-left corner
      {33, 100 - 10, 50 + 5},            // centred on the bottom-right corner
      {1, -10 - 10, 105 + 5},            // outside the top-left corner
      {7, 10 - 10, 95 + 5},              // top-left corners flush
      {8, 50 - 10, 95 + 5},              // top edges flush, centred
      {19, 90 - 10, 55 + 5},             // bottom-right corners flush
      {15, 110 - 10, 75 + 5},            // outside the right edge, centred
      {26, 0 - 10, 100 + 5},             // centred on the top-left corner
      {27, 50 - 10, 100 + 5},            // centred on the middle of the top edge
      {28, 100 - 10, 100 + 5},           // centred on the top-right corner
      {29, 0 - 10, 75 + 5},              // centred on the middle of the left edge
      {30, 100 - 10, 75 + 5},            // centred on the middle of the right edge
      {31, 0 - 10, 50 + 5},              // centred on the bottom-left corner
      {32, 50 - 10, 50 + 5},             // centred on the middle of the bottom edge
  };
  // One pair serves all cases: M starts each one where the previous button left it, so a result
  // that depended on M's old position would show up.
  AddReferenceAndMoving();
  for (const TAlignCase& c : cases) {
    // For button 5 M's centre goes to (100 + 10, 100 + 5) = (110, 105), which puts its top-left
    // corner at (100, 110), since y grows upward.
    Process_T_Align(c.button);
    const Illustrator_TLB::TPoint position = moving_->Position();
    EXPECT_NEAR(position.x, c.left, 1e-9) << "button " << c.button;
    EXPECT_NEAR(position.y, c.top, 1e-9) << "button " << c.button;
    EXPECT_NEAR(moving_->Width(), 20, 1e-9);
    EXPECT_NEAR(moving_->Height(), 10, 1e-9);
  }
  EXPECT_EQ(reference_->Position(), (Illustrator_TLB::TPoint{0, 100}));
  // One redraw for each successful call, 16 for this table.
  EXPECT_EQ(application_->RedrawCount(), static_cast<int>(std::size(cases)));
  EXPECT_TRUE(messages_.empty());
}

TEST_F(AlignTest, TheSecondSelectedObjectMovesWhateverItsSize) {
  // Selected M first: the large R is the one that moves.
  moving_ = AddRectangle({300 * PSP, 400 * PSP, 20 * PSP, 10 * PSP});
  // The roles are swapped by the order of these two calls alone, as each new rectangle is added to
  // the selection.
  reference_ = AddRectangle({0, 100 * PSP, 100 * PSP, 50 * PSP});
  Process_T_Align(13);
  // M's centre is (310, 395): R goes to (310 - 50, 395 + 25).
  EXPECT_NEAR(reference_->Position().x, 260, 1e-9);
  EXPECT_NEAR(reference_->Position().y, 420, 1e-9);
  EXPECT_EQ(moving_->Position(), (Illustrator_TLB::TPoint{300, 400}));
}

TEST_F(AlignTest, AnythingButTwoSelectedObjectsIsRefused) {
  AddReferenceAndMoving();
  // Three selected objects are refused here, one object and a closed document further down. Each
  // refusal shows a message, so its answer has to be queued before the call.
  AddRectangle({10, 10, 5, 5});
  AnswerMessage();
  Process_T_Align(13);

  document_->ClearSelection();
  document_->Select(reference_);
  AnswerMessage();
  Process_T_Align(13);

  // The fixture keeps its own pointer to the document, so the checks below can still query it
  // after the close.
  application_->Close();
  AnswerMessage();
  Process_T_Align(13);

  EXPECT_EQ(messages_, (std::vector<std::string>(3, "Select two shapes!")));
  EXPECT_EQ(agent_.PendingSteps(), 0);
  // Shapes placed by AddRectangle are not listed as changed, so an entry here would come from the
  // tool.
  EXPECT_TRUE(document_->ChangedItems().empty());
  EXPECT_EQ(application_->RedrawCount(), 0);
}

TEST_F(AlignTest, AHostErrorLeavesBothObjectsAndShowsNothing) {
  reference_ = AddRectangle({0, 100 * PSP, 100 * PSP, 50 * PSP});
  // Selected second, so this is the object the tool tries to move.
  auto pinned = AddRectangle<TPinnedPath>({300 * PSP, 400 * PSP, 20 * PSP, 10 * PSP});
  Process_T_Align(13);
  EXPECT_EQ(pinned->Position(), (Illustrator_TLB::TPoint{300, 400}));
  EXPECT_TRUE(document_->ChangedItems().empty());
  EXPECT_EQ(application_->RedrawCount(), 0);
  EXPECT_TRUE(agent_.ShownWindows().empty());
}

TEST_F(AlignTest, ANumberOutsideTheButtonsMovesNothing) {
  AddReferenceAndMoving();
  // 0 and 34 lie directly beside the valid range of 1 to 33. No message is expected, although two
  // objects are selected.
  for (int Vnt : {0, 34, -1}) Process_T_Align(Vnt);
  EXPECT_TRUE(document_->ChangedItems().empty());
}

TEST_F(AlignTest, TheWindowIsDesignedWithItsButtonsInPlace) {
  TAlignFm window(nullptr);
  EXPECT_EQ(window.Caption(), "Vexa");
  EXPECT_EQ(window.BorderStyle(), bsSingle);
  EXPECT_EQ(window.FormStyle(), fsStayOnTop);
  EXPECT_EQ(window.Position(), poScreenCenter);
  EXPECT_EQ(window.Font().Name, "Tahoma");
  EXPECT_TRUE(window.KeyPreview());
  EXPECT_EQ(window.ExStyle() & WS_EX_TOOLWINDOW, WS_EX_TOOLWINDOW);
  EXPECT_EQ(window.ClientWidth(), 306);
  EXPECT_EQ(window.ClientHeight(), 195 + 1);

  ASSERT_EQ(window.PageControl1->PageCount(), 2);
  EXPECT_EQ(window.PageControl1->Pages(0)->Caption(), "Align");
  EXPECT_EQ(window.PageControl1->Pages(1)->Caption(), "Distribute");
  EXPECT_EQ(window.T_PanelBar1->BoundsRect(), (TRect{30, 31, 30 + 64, 31 + 64}));
  EXPECT_EQ(window.T_PanelBar2->BoundsRect(), (TRect{160, 31, 160 + 64, 31 + 64}));

  // Buttons 1 to 25 form a grid of five per row. Button 14, for example, has column index 13 % 5 =
  // 3 and row index 13 / 5 = 2, which gives (75, 56).
  const int columns[] = {10, 35, 55, 75, 100};
  const int rows[] = {11, 36, 56, 76, 101};
  for (int number = 1; number <= 33; ++number) {
    auto& button = Find<TSpeedButton>(window, "T_PanelSB" + std::to_string(number));
    // The array counts from 0, while names and tags count from 1.
    EXPECT_EQ(&button, window.T_PanelSB[number - 1]);
    EXPECT_EQ(button.Tag(), number);
    EXPECT_EQ(button.Parent(), window.TabSheet1);
    EXPECT_EQ(button.Width(), 15);
    EXPECT_EQ(button.Height(), 15);
    EXPECT_EQ(button.Caption(), "");
    // Buttons 1 and 7 sit one pixel above their grid rows, at tops 10 and 35 instead of 11 and 36,
    // and are checked separately below.
    if (number <= 25 && number != 1 && number != 7) {
      EXPECT_EQ(button.Left(), columns[(number - 1) % 5]) << number;
      EXPECT_EQ(button.Top(), rows[(number - 1) / 5]) << number;
    }
  }
  const auto at = [&](int number) {
    const TSpeedButton* button = window.T_PanelSB[number - 1];
    return TPoint{button->Left(), button->Top()};
  };
  EXPECT_EQ(at(1), (TPoint{10, 10}));
  EXPECT_EQ(at(7), (TPoint{35, 35}));
  // Buttons 26 to 33 straddle the outline of T_PanelBar2. A button 15 wide at left 153 has its
  // middle at 160.5, next to the bar's left edge at 160; at left 217 the middle is 224.5, next to
  // the right edge at 224.
  EXPECT_EQ(at(26), (TPoint{153, 23}));
  EXPECT_EQ(at(27), (TPoint{186, 23}));
  EXPECT_EQ(at(28), (TPoint{217, 23}));
  EXPECT_EQ(at(29), (TPoint{153, 56}));
  EXPECT_EQ(at(30), (TPoint{217, 56}));
  EXPECT_EQ(at(31), (TPoint{154, 88}));
  EXPECT_EQ(at(32), (TPoint{186, 88}));
  EXPECT_EQ(at(33), (TPoint{217, 88}));

  EXPECT_EQ(window.T_PanelDistrLabel1->Caption(), "Distance");
  EXPECT_EQ(window.T_PanelDistrOffset->ValueType(), VexaNumericEdit::vtFloat);
  EXPECT_TRUE(window.T_PanelDistrOffset->EnableConvert());
  EXPECT_EQ(window.T_PanelDistrOffset->MinValue(), -40000);
  EXPECT_EQ(window.T_PanelDistrOffset->MaxValue(), 40000);
  EXPECT_EQ(window.T_PanelDistrOffset->Value(), 0);
  // The tags equal the direction numbers that Process_T_Distribute takes: 1 for horizontal, 2 for
  // vertical.
  EXPECT_EQ(window.T_PanelDistrBH->Tag(), 1);
  EXPECT_EQ(window.T_PanelDistrBV->Tag(), 2);
  for (TSpeedButton* button : {window.T_PanelDistrBH, window.T_PanelDistrBV}) {
    EXPECT_EQ(button->Parent(), window.TabSheet2);
    EXPECT_EQ(button->Width(), 60);
    EXPECT_EQ(button->Height(), 25);
    EXPECT_FALSE(button->Glyph().Empty());
  }
  EXPECT_FALSE(window.T_PanelDistrOutline->Visible());
  EXPECT_EQ(window.T_PanelDistrOutline->Caption(), "(Disabled )Outline");
  EXPECT_EQ(window.Label1->Caption(), "Units");
  EXPECT_EQ(window.ecUnits->Items().All(), (std::vector<std::string>{"mm", "M", "inch"}));
  EXPECT_EQ(window.ecUnits->ItemIndex(), 0);
  EXPECT_EQ(window.Button1->Caption(), "Close");
}

TEST_F(AlignTest, TheButtonsOfTheOpenWindowAlignTheSelection) {
  AddReferenceAndMoving();
  AI_AlignDistribute();
  ASSERT_NE(AlignFm, nullptr);
  EXPECT_TRUE(AlignFm->Visible());
  // Being non-modal, the window needs no queued steps: the case clicks its buttons itself.
  EXPECT_FALSE(AlignFm->IsModal());
  Click(Find<TSpeedButton>(*AlignFm, "T_PanelSB13"));
  EXPECT_EQ(moving_->Position(), (Illustrator_TLB::TPoint{40, 80}));
  Click(Find<TSpeedButton>(*AlignFm, "T_PanelSB5"));
  // The second click starts from the result of the first. The selection has not changed, so R is
  // still the reference.
  EXPECT_EQ(moving_->Position(), (Illustrator_TLB::TPoint{100, 110}));
}

TEST_F(AlignTest, OnlyOneWindowOpensAtATime) {
  AI_AlignDistribute();
  TAlignFm* first = AlignFm;
  EXPECT_TRUE(FormShown);
  // While FormShown is set, a second call keeps the existing window and creates no other.
  AI_AlignDistribute();
  EXPECT_EQ(AlignFm, first);
  EXPECT_EQ(Screen().FormCount(), 1);

  // The pointer in first is valid up to the message processing below, which frees the form.
  Click(*first->Button1);
  EXPECT_FALSE(FormShown);
  Application().ProcessMessages();  // the closed window is freed
  EXPECT_EQ(AlignFm, nullptr);
  EXPECT_EQ(Screen().FormCount(), 0);
  AI_AlignDistribute();
  EXPECT_NE(AlignFm, nullptr);
  EXPECT_EQ(Screen().FormCount(), 1);
}

TEST_F(AlignTest, EscapeClosesTheWindow) {
  AI_AlignDistribute();
  // Escape has to work from inside the number field too, not just when a button has the focus.
  Focus(*AlignFm->T_PanelDistrOffset);
  PressKey(*AlignFm, 27);
  EXPECT_FALSE(FormShown);
}

TEST_F(AlignTest, ClosingSavesTheDistanceAndUnitAndTheNextWindowRestoresThem) {
  AI_AlignDistribute();
  // Typed while the unit is still mm, so the stored distance is 5 mm and remains 5 after the
  // switch to metres.
  TypeText(*AlignFm->T_PanelDistrOffset, "5");
  SelectItem(*AlignFm->ecUnits, 1);
  CloseByTitleBar(*AlignFm);
  // Read before any messages are processed, which shows that closing does the saving, not the
  // later destruction of the form.
  const std::string saved = SettingsFile();
  EXPECT_NE(saved.find("[Main]"), std::string::npos);
  EXPECT_NE(saved.find("T_PanelDistrOffset=5"), std::string::npos);
  EXPECT_NE(saved.find("ecUnits=1"), std::string::npos);
  EXPECT_NE(saved.find("T_PanelDistrOutline=0"), std::string::npos);

  // Frees the closed window and resets AlignFm, so the values checked below come from a new form
  // and not from the old one.
  Application().ProcessMessages();
  AI_AlignDistribute();
  ASSERT_NE(AlignFm, nullptr);
  EXPECT_EQ(AlignFm->T_PanelDistrOffset->Value(), 5);
  EXPECT_EQ(AlignFm->ecUnits->ItemIndex(), 1);
  // The unit handler ran after the restore: metres with 2 + 3 digits.
  EXPECT_EQ(AlignFm->T_PanelDistrOffset->Text(), "0.00500");
}

TEST_F(AlignTest, ChangingTheUnitChangesOnlyHowTheDistanceIsShown) {
  AI_AlignDistribute();
  TVexaNumericEdit& distance = *AlignFm->T_PanelDistrOffset;
  // 25.4 mm is exactly one inch. The text shows two decimals in mm, four in inches and five in
  // metres, while Value stays in millimetres throughout.
  TypeText(distance, "25.4");
  SelectItem(*AlignFm->ecUnits, 2);
  EXPECT_EQ(distance.Text(), "1.0000");
  EXPECT_DOUBLE_EQ(distance.Value(), 25.4);
  SelectItem(*AlignFm->ecUnits, 1);
  EXPECT_EQ(distance.Text(), "0.02540");
  EXPECT_DOUBLE_EQ(distance.Value(), 25.4);
  SelectItem(*AlignFm->ecUnits, 0);
  EXPECT_EQ(distance.Text(), "25.40");
  // Typed in metres, stored in millimetres.
  SelectItem(*AlignFm->ecUnits, 1);
  // The reverse direction: text is read in the unit shown, so 0.005 m becomes a Value of 5.
  TypeText(distance, "0.005");
  EXPECT_DOUBLE_EQ(distance.Value(), 5);
}

TEST_F(AlignTest, AnUnwritableSettingsFileIsReportedAndTheWindowStillCloses) {
  AI_AlignDistribute();
  // The folder of the settings file is a regular file: nothing can be written into it.
  std::filesystem::remove_all(root_.Root() / "ini" / "AI" / "Align");
  root_.Write("ini/AI/Align", "not a folder");
  // The failure is reported in a modal dialog during the click, so the answer must be waiting
  // beforehand.
  AnswerMessage();
  Click(*AlignFm->Button1);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].find("Unable to write to"), std::string::npos);
  // A failed save must not keep the window open or leave the flag set, as that would block the
  // next opening.
  EXPECT_FALSE(FormShown);
}

TEST_F(AlignTest, TheWindowIsTranslated) {
  root_.Write("ini/LangR5.ini", "[TAlignFm]\n-1=Выравнивание\n" + TranslateForm::ConvertComponentName("Button1") +
                                    "=Закрыть\n");
  AI_AlignDistribute();
  EXPECT_EQ(AlignFm->Caption(), "Выравнивание");
  EXPECT_EQ(AlignFm->Button1->Caption(), "Закрыть");
}

TEST_F(AlignTest, InitializationClearsTheFlag) {
  // Sets the flag with no window open, the state in which AI_AlignDistribute would otherwise
  // refuse to open one.
  FormShown = true;
  Initialization();
  EXPECT_FALSE(FormShown);
}

// Distribution works from the collected bounding boxes, in millimetres.
class DistributeTest : public AlignTest {};

TEST_F(DistributeTest, HorizontallyEachLeftEdgeFollowsThePreviousObjectAndTheDistance) {
  auto a = AddRectangle({50, 80, 10, 10});
  auto b = AddRectangle({0, 40, 20, 5});
  auto c = AddRectangle({100, 20, 30, 15});
  // The row starts at the left edge of the common box, 0, which belongs to b, yet a comes first
  // because it was selected first. So a spans 0 to 10, b 15 to 35, and c starts at 40.
  Process_T_Distribute(5, false, 1);
  // B.Left is 0 (b's left edge); tops stay.
  EXPECT_BOX_MM(*a, 0, 80, 10, 10);
  EXPECT_BOX_MM(*b, 0 + 10 + 5, 40, 20, 5);
  EXPECT_BOX_MM(*c, 0 + 10 + 5 + 20 + 5, 20, 30, 15);
  EXPECT_EQ(application_->RedrawCount(), 1);
}

TEST_F(DistributeTest, TheSelectionOrderDecidesNotThePage) {
  auto c = AddRectangle({100, 20, 30, 15});
  auto a = AddRectangle({50, 80, 10, 10});
  auto b = AddRectangle({0, 40, 20, 5});
  // The same three shapes as above with c selected first: c spans 0 to 30, a 35 to 45, and b
  // starts at 50.
  Process_T_Distribute(5, false, 1);
  EXPECT_BOX_MM(*c, 0, 20, 30, 15);
  EXPECT_BOX_MM(*a, 30 + 5, 80, 10, 10);
  EXPECT_BOX_MM(*b, 30 + 5 + 10 + 5, 40, 20, 5);
}

TEST_F(DistributeTest, VerticallyEachBottomEdgeFollowsThePreviousTopAndTheDistance) {
  auto a = AddRectangle({50, 80, 10, 10});
  auto b = AddRectangle({0, 40, 20, 5});
  auto c = AddRectangle({100, 20, 30, 15});
  Process_T_Distribute(3, false, 2);
  // B.Bottom is 5 (c's bottom edge); left edges stay.
  const double bottom = 20 - 15;
  // Boxes are given by their top edge, so each height is added to the bottom edge. From bottom 5,
  // a reaches 15, b runs from 18 to 23, and c from 26 to 41.
  EXPECT_BOX_MM(*a, 50, bottom + 10, 10, 10);
  EXPECT_BOX_MM(*b, 0, bottom + 10 + 3 + 5, 20, 5);
  EXPECT_BOX_MM(*c, 100, bottom + 10 + 3 + 5 + 3 + 15, 30, 15);
  // Exactly the distance between one top edge and the next bottom edge.
  EXPECT_NEAR(BoxOf(*b).top - BoxOf(*b).height - BoxOf(*a).top, 3, 1e-9);
  EXPECT_NEAR(BoxOf(*c).top - BoxOf(*c).height - BoxOf(*b).top, 3, 1e-9);
}

TEST_F(DistributeTest, ANegativeDistanceMakesNeighboursOverlap) {
  auto a = AddRectangle({0, 50, 10, 10});
  auto b = AddRectangle({40, 50, 20, 10});
  // The next left edge is 0 + 10 - 4 = 6, so b covers the last 4 mm of a.
  Process_T_Distribute(-4, false, 1);
  EXPECT_BOX_MM(*a, 0, 50, 10, 10);
  EXPECT_BOX_MM(*b, 10 - 4, 50, 20, 10);
}

TEST_F(DistributeTest, FewerThanTwoObjectsDoNothingAndSayNothing) {
  AddRectangle({30, 50, 10, 10});
  // One object here and none further down. Unlike aligning, distributing shows no message for too
  // small a selection.
  Process_T_Distribute(5, false, 1);
  document_->ClearSelection();
  Process_T_Distribute(5, false, 2);
  EXPECT_TRUE(document_->ChangedItems().empty());
  EXPECT_TRUE(agent_.ShownWindows().empty());
  EXPECT_EQ(application_->RedrawCount(), 0);
}

TEST_F(DistributeTest, AHostErrorStopsButWhatWasMovedStaysMoved) {
  auto a = AddRectangle({40, 80, 10, 10});
  auto pinned = AddRectangle<TPinnedPath>({70, 40, 20, 5});
  auto c = AddRectangle({5, 20, 30, 15});
  // The common left edge is c's, 5. First a moves there, then the pinned path would have to go to
  // 5 + 10 + 5 = 20 and throws, so c is never reached and no redraw follows.
  Process_T_Distribute(5, false, 1);
  EXPECT_BOX_MM(*a, 5, 80, 10, 10);  // moved to B.Left before the failure
  EXPECT_BOX_MM(*pinned, 70, 40, 20, 5);
  EXPECT_BOX_MM(*c, 5, 20, 30, 15);  // not moved on to 5 + 10 + 5 + 20 + 5
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(application_->RedrawCount(), 0);
}

TEST_F(DistributeTest, TheButtonsUseTheDistanceOfTheWindowInMillimetres) {
  auto a = AddRectangle({0, 50, 10, 10});
  auto b = AddRectangle({40, 30, 20, 10});
  auto c = AddRectangle({80, 60, 30, 10});
  AI_AlignDistribute();
  SelectItem(*AlignFm->ecUnits, 2);
  // The unit is chosen before typing, so 0.5 is read as inches and stored as 12.7 mm.
  TypeText(*AlignFm->T_PanelDistrOffset, "0.5");  // inches
  Click(*AlignFm->T_PanelDistrBH);
  EXPECT_BOX_MM(*b, 10 + 12.7, 30, 20, 10);
  EXPECT_BOX_MM(*c, 10 + 12.7 + 20 + 12.7, 60, 30, 10);
  // Works on the positions left by the horizontal pass. From bottom 20, a reaches 30, and b's
  // bottom edge lies at 42.7 with its top at 52.7.
  Click(*AlignFm->T_PanelDistrBV);
  // B.Bottom is 20 (b's bottom edge).
  EXPECT_BOX_MM(*a, 0, 20 + 10, 10, 10);
  EXPECT_BOX_MM(*b, 10 + 12.7, 20 + 10 + 12.7 + 10, 20, 10);
  EXPECT_EQ(application_->RedrawCount(), 2);
}

}  // namespace
}  // namespace vexa::AlignForm
