/*
 * Drives the cost report end to end against a host document built in the test: rectangles are
 * drawn and selected, AI_eCost runs, and the checks read the window it leaves in the global
 * eCostFm. Prices and parameters come from ini files in a temporary settings root, so a test
 * writes them before opening the report. Modal windows are answered by steps queued on a scripted
 * agent ahead of the action that opens them. Repricing, clipboard and CSV output, cancelling,
 * window snapping and release are covered along with the table itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "collector/CollectorForm.h"
#include "host/ClassRegistry.h"
#include "host/IllustratorTLB.h"
#include "host/document/Application.h"
#include "host/document/BoxItem.h"
#include "host/document/Document.h"
#include "host/document/Layer.h"
#include "host/document/PathItem.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/Clipboard.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Headless.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/Menus.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/ScriptedAgent.h"
#include "tools/cost/CostEditForm.h"
#include "tools/cost/CostForm.h"
#include "tools/cost/CostProcedures.h"
#include "tools/cost/CostProgressForm.h"
#include "ui/TranslateForm.h"
#include "ui/UiTestSupport.h"
#include "ui/VexaNumericEdit.h"

namespace vexa::CostForm {
namespace {

using namespace widgets;
using IllustratorTLB::PSP;

constexpr TColor kRed = 200;  // RGB 255, 0, 0 as collected (channels capped at 200)
// The flattening pass measures on a grid of 1/10000 mm, cutting toward zero; fixture
// rectangles are this much larger, so that their measured size is not below the nominal
// one and the report's truncated figures are those of the nominal size.
constexpr double kGridSlack = 0.0005;

// The cells of a report row: caption, then the sub-items, joined by "|".
std::string RowText(const TListView& list, int row) {
  const TListItem& item = *list.Items()[row];
  std::string text = item.Caption();
  for (const std::string& cell : item.SubItems().All()) text += "|" + cell;
  return text;
}

class CostReport : public ::testing::Test {
 protected:
  // Members are constructed before this body runs, so application and agent already exist here.
  // The registry is cleared before the host classes go in, and the clipboard is emptied so that
  // text left by an earlier test cannot satisfy a clipboard check.
  CostReport() {
    TranslateForm::LoadCaptions();
    ClassRegistry::Clear();
    IllustratorTLB::Initialization();
    document::RegisterHostClasses(application);
    agent.SetUnstickPolicy([](TForm&) { return false; });
    Clipboard().Clear();
  }
  // Forms are destroyed first, while the agent, its scope and the host application still exist,
  // because members are destroyed after this body. The message handler is reset since a test may
  // have installed a lambda that refers to its own locals.
  ~CostReport() override {
    DestroyAllForms();
    Application().SetOnProcessMessages(nullptr);
    CollectorForm::Finalization();
    IllustratorTLB::Finalization();
    ClassRegistry::Clear();
  }

  // An open document with one layer; `select` rectangles (left, bottom, width, height in
  // millimetres) are drawn filled in `fill` and selected.
  void Document() {
    document = std::make_shared<document::TDocument>("c:\\work\\sign.svg");
    document->AddArtboard({0, 842, 595, 0});
    layer = document->AddLayer("Layer 1");
    application->Open(document);
  }
  // Opens the document on first use, so a test calls Document itself only when it wants no
  // rectangles. Dividing by PSP turns millimetres into host units. The slack enlarges width and
  // height but leaves the left bottom corner in place. Repeated calls add to the selection, which
  // is how a report gets several lines.
  void SelectRectangle(double left, double bottom, double width, double height, document::TColor fill) {
    if (!document) Document();
    const auto pt = [](double x, double y) { return document::CornerAnchor({x / PSP, y / PSP}); };
    width += kGridSlack;
    height += kGridSlack;
    document::TStyle style;
    style.fillColor = fill;
    auto path = document::NewPath(
        {pt(left, bottom), pt(left + width, bottom), pt(left + width, bottom + height), pt(left, bottom + height)},
        true, style);
    layer->Append(path);
    document->Select(path);
  }

  // Runs command 4 and returns the report window it left open (null when none).
  TeCostFm* OpenReport() {
    // A later run points eCostFm at a newer window, so a test that opens two reports must keep the
    // first pointer itself.
    AI_eCost();
    return eCostFm;
  }

  std::string Read(const std::filesystem::path& path) const {
    // Binary mode keeps the byte order mark and the CRLF line ends as they were written, which the
    // CSV comparison depends on.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Queues the answer to one message box, so a test expecting one message calls it once. The
  // lambda holds the vector by reference; the vector must therefore outlive the queued step.
  void AnswerMessage(std::vector<std::string>& messages) {
    agent.Then("TDialogFm", [&messages](TForm& dialog) {
      messages.push_back(Find<TLabel>(dialog, "Label1").Caption());
      Click(Find<TButton>(dialog, "Button1"));
    });
  }

  testing::TempSettingsRoot root;
  testing::DecimalSeparatorScope point{'.'};
  TScriptedAgent agent;
  // Declared after agent because it is initialised from it; destruction in reverse order then ends
  // the scope before the agent goes away.
  TUserAgentScope agentScope{agent};
  std::shared_ptr<document::TApplication> application = std::make_shared<document::TApplication>();
  std::shared_ptr<document::TDocument> document;
  std::shared_ptr<document::TLayer> layer;
};

TEST_F(CostReport, TwoObjectsGiveTwoLinesAnEmptyRowAndTheTotals) {
  root.Write("ini/AI/Cost/Sheet.ini", "[Banner]\nCost=0.012\n[Film]\nCost=0.02\n");
  root.Write("ini/AI/Cost/Cut.ini", "[Plotter]\nCost=0.005\n");
  SelectRectangle(0, 0, 100, 200, document::TColor::RGB(255, 0, 0));
  SelectRectangle(300, 0, 400, 250, document::TColor::RGB(0, 0, 255));
  TeCostFm* report = OpenReport();
  ASSERT_NE(report, nullptr);
  EXPECT_TRUE(report->Visible());
  EXPECT_FALSE(report->IsModal());
  EXPECT_EQ(agent.ShownWindows().size(), 1u);  // only the collector's progress window

  const TListView& list = *report->ListView1;
  ASSERT_EQ(list.Columns().Count(), 10);
  EXPECT_EQ(list.Columns().Items(0)->Caption(), "№");
  EXPECT_EQ(list.Columns().Items(9)->Caption(), "Common");
  EXPECT_EQ(report->ClientWidth(), 40 + 100 + 60 + 100 + 60 + 60 + 60 + 100 + 60 + 60 + 10 * list.BevelWidth());
  ASSERT_EQ(list.Items().Count(), 4);
  EXPECT_EQ(report->ClientHeight(), (4 + 1) * list.RowHeight() + 60);
  // For 100 x 200 mm the sheet quantity is the height, 0.2 m, at 0.012 * 1000 = 12 per metre,
  // giving 2.4. Cutting is charged on the area, 0.02 square metres at 5, giving 0.1, and the line
  // total is 2.5.
  EXPECT_EQ(RowText(list, 0), "1|---|0.2|12 | Banner|2.4|0.02|0|5 | Plotter|0.1|2.5");
  EXPECT_EQ(RowText(list, 1), "2|---|0.25|12 | Banner|3|0.1|0|5 | Plotter|0.5|3.5");
  EXPECT_EQ(RowText(list, 2), "");
  // The totals add up quantities and costs: 0.2 + 0.25 = 0.45, 2.4 + 3 = 5.4 and 2.5 + 3.5 = 6.
  // Unit price cells stay blank, since a sum of prices would mean nothing.
  EXPECT_EQ(RowText(list, 3), "|Common|0.45||5.4|0.12|||0.6|6");
  EXPECT_EQ(list.Items()[0]->ImageIndex(), 0);
  EXPECT_EQ(list.Items()[1]->ImageIndex(), 1);
  EXPECT_EQ(list.Items()[2]->ImageIndex(), -1);
  EXPECT_EQ(list.Items()[3]->ImageIndex(), -1);
  ASSERT_EQ(report->ImageList1->Count(), 2);
  EXPECT_NE(report->D.Item[1].Color, report->D.Item[2].Color);
  // Without a parameter file the material width is 0, so every object is marked.
  EXPECT_EQ(report->ImageList1->Bitmap(0), ColorIcon(report->D.Item[1].Color, true));
  EXPECT_EQ(report->ImageList1->Bitmap(1), ColorIcon(report->D.Item[2].Color, true));
  EXPECT_EQ(report->P.CDRFileName, "c:\\work\\sign.svg");
}

TEST_F(CostReport, ObjectsWiderThanTheMaterialAreMarked) {
  root.Write("ini/AI/Cost/Config.ini", "[eCOST]\necMW=100\n");
  SelectRectangle(0, 0, 50, 10, document::TColor::RGB(255, 0, 0));
  SelectRectangle(100, 0, 150, 10, document::TColor::RGB(255, 0, 0));
  TeCostFm* report = OpenReport();
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->ImageList1->Bitmap(0), ColorIcon(report->D.Item[1].Color, false));
  EXPECT_EQ(report->ImageList1->Bitmap(1), ColorIcon(report->D.Item[2].Color, true));
}

TEST_F(CostReport, AnObjectOfExactlyTheMaterialWidthIsNotMarked) {
  SelectRectangle(0, 0, 100, 10, document::TColor::RGB(255, 0, 0));
  // The width as the collection measures it, then a report whose material is that wide.
  eCostFm = new TeCostFm(nullptr);
  // The form is created and filled by hand here instead of through AI_eCost, so that the material
  // width can be set from the measured object width. PrepareForm takes its data from the global
  // eCostFm, which must be set first.
  ASSERT_TRUE(CostProcedures::CollectCostData(eCostFm->D, eCostFm->P));
  const double width = eCostFm->D.Item[1].Width;
  eCostFm->P.MediaWidth = width;
  ASSERT_TRUE(PrepareForm());
  const TColor color = eCostFm->D.Item[1].Color;
  EXPECT_EQ(eCostFm->ImageList1->Bitmap(0), ColorIcon(color, false));
  // The closest double below the measured width is enough to mark the object, so the comparison is
  // strict and has no tolerance. The second PrepareForm also has to replace the icon in slot 0;
  // appending a new one would leave the unmarked icon there.
  eCostFm->P.MediaWidth = std::nextafter(width, 0.0);
  ASSERT_TRUE(PrepareForm());
  EXPECT_EQ(eCostFm->ImageList1->Bitmap(0), ColorIcon(color, true));
}

// Sampled along the diagonal of a 16 pixel icon: pixel 0 is white margin, pixel 1 black frame,
// then the fill. The mark covers pixels 4 to 11, and 3 and 12 still show the fill, which pins its
// edges. Inversion is 0xFFFFFF minus the colour.
TEST(ColorIcon, AColourSquareInAWhiteMarginWithTheInvertedMark) {
  const TBitmap plain = ColorIcon(kRed, false);
  const TBitmap marked = ColorIcon(kRed, true);
  EXPECT_EQ(plain.Width(), 16);
  EXPECT_EQ(plain.Pixel(0, 0), clWhite);
  EXPECT_EQ(plain.Pixel(15, 15), clWhite);
  EXPECT_EQ(plain.Pixel(1, 1), clBlack);
  EXPECT_EQ(plain.Pixel(14, 14), clBlack);
  EXPECT_EQ(plain.Pixel(8, 8), kRed);
  EXPECT_EQ(marked.Pixel(4, 4), 0xFFFFFF - kRed);
  EXPECT_EQ(marked.Pixel(11, 11), 0xFFFFFF - kRed);
  EXPECT_EQ(marked.Pixel(12, 12), kRed);
  EXPECT_EQ(marked.Pixel(3, 3), kRed);
}

TEST_F(CostReport, HiddenColumnsLeaveTheTableAndTheWidth) {
  // Switches off columns 6, 3 and 0, but the request for column 0 has no effect, so 10 - 2 = 8
  // columns remain. The expected client width lacks the 100 and the 60 of the two hidden columns
  // as well as their bevels.
  root.Write("ini/AI/Cost/Config.ini", "[eCOST]\necOutput6=0\necOutput3=0\necOutput0=0\n");
  SelectRectangle(0, 0, 100, 200, document::TColor::RGB(255, 0, 0));
  TeCostFm* report = OpenReport();
  ASSERT_NE(report, nullptr);
  const TListView& list = *report->ListView1;
  ASSERT_EQ(list.Columns().Count(), 8);  // column 0 stays: it holds the number and the icon
  EXPECT_EQ(list.Columns().Items(0)->Caption(), "№");
  EXPECT_EQ(list.Columns().Items(3)->Caption(), "Price");
  EXPECT_EQ(report->ClientWidth(), 40 + 100 + 60 + 60 + 60 + 100 + 60 + 60 + 8 * list.BevelWidth());
  // With no price files both lists hold the item New at 1 per millimetre, shown as 1000 per metre:
  // 0.2 * 1000 = 200 for the sheet, 0.02 * 1000 = 20 for cutting. Cells close up over the hidden
  // columns, so the sheet cost follows the quantity directly.
  EXPECT_EQ(RowText(list, 0), "1|---|0.2|200|0.02|1000 | New|20|220");
}

TEST_F(CostReport, AnEmptySelectionSaysSelectObjectsOnceAndShowsNoWindow) {
  Document();
  // One answer is queued for one expected message. An empty pending count afterwards shows that it
  // was used, and the form count that neither a report nor a progress window stayed behind. The
  // settings folder is created even though the run ends early.
  std::vector<std::string> messages;
  AnswerMessage(messages);
  EXPECT_EQ(OpenReport(), nullptr);
  EXPECT_EQ(messages, std::vector<std::string>{"Select objects!"});
  EXPECT_EQ(agent.PendingSteps(), 0);
  EXPECT_EQ(Screen().FormCount(), 0);
  EXPECT_TRUE(std::filesystem::is_directory(root.Root() / "ini/AI/Cost"));
}

TEST_F(CostReport, CancellingTheBusyWindowShowsNoReport) {
  SelectRectangle(0, 0, 100, 200, document::TColor::RGB(255, 0, 0));
  bool progressShown = false;
  // The click has to come from inside the running collection, and the message pump is the place
  // where the test gets control. The null check is needed because messages may also be processed
  // while no progress window exists.
  Application().SetOnProcessMessages([&] {
    if (CostProgressForm::CostProgressFm != nullptr) {
      progressShown = CostProgressForm::CostProgressFm->Visible();
      EXPECT_EQ(CostProgressForm::CostProgressFm->Button1->Caption(), "Отмена");
      Click(*CostProgressForm::CostProgressFm->Button1);
    }
  });
  EXPECT_EQ(OpenReport(), nullptr);
  EXPECT_TRUE(progressShown);
  EXPECT_EQ(CostProgressForm::CostProgressFm, nullptr);
  EXPECT_EQ(Screen().FormCount(), 0);
  // The handler must go before the second run, which it would otherwise cancel as well.
  Application().SetOnProcessMessages(nullptr);
  EXPECT_NE(OpenReport(), nullptr);  // the next run starts afresh
}

TEST_F(CostReport, ObjectsThatAreNoPathsAreCountedAndStillGetALine) {
  Document();
  auto text = std::make_shared<document::TBoxItem>(Illustrator_TLB::aiTextFrame, Illustrator_TLB::TRect{0, 72, 72, 0});
  layer->Append(text);
  document->Select(text);
  std::vector<std::string> messages;
  AnswerMessage(messages);
  TeCostFm* report = OpenReport();
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(messages, std::vector<std::string>{"Lost object not in curves 1"});
  // Three rows are the object's own line, the empty row and the totals: the text frame is reported
  // as lost but not dropped from the table.
  EXPECT_EQ(report->ListView1->Items().Count(), 3);
}

TEST_F(CostReport, RepricingLineTwoChangesOnlyLineTwoAndTheTotals) {
  root.Write("ini/AI/Cost/Sheet.ini", "[Banner]\nCost=0.012\n[Film]\nCost=0.02\n");
  root.Write("ini/AI/Cost/Cut.ini", "[Plotter]\nCost=0.005\n[Laser]\nCost=0.01\n");
  for (int i = 0; i < 3; ++i) SelectRectangle(i * 200, 0, 100, 200, document::TColor::RGB(255, 0, 0));
  TeCostFm* report = OpenReport();
  ASSERT_NE(report, nullptr);
  const std::string line1 = RowText(*report->ListView1, 0);
  const std::string line3 = RowText(*report->ListView1, 2);
  agent.Then("TCostEditFm", [](TForm& window) {
    auto& dialog = dynamic_cast<CostEditForm::TCostEditFm&>(window);
    EXPECT_EQ(dialog.Units, 1);
    EXPECT_EQ(dialog.ComboBox1->Items().All(), (std::vector<std::string>{"Banner", "Film"}));
    EXPECT_EQ(dialog.ComboBox1->ItemIndex(), 0);
    EXPECT_EQ(dialog.ComboBox2->ItemIndex(), 0);
    EXPECT_DOUBLE_EQ(dialog.VexaNumericEdit1->Value(), 12);
    EXPECT_DOUBLE_EQ(dialog.VexaNumericEdit2->Value(), 5);
    SelectItem(*dialog.ComboBox1, 1);
    Click(*dialog.Button1);
  });
  DblClick(*report->ListView1, 1);
  EXPECT_EQ(agent.PendingSteps(), 0);
  const TListView& list = *report->ListView1;
  EXPECT_EQ(RowText(list, 0), line1);
  // The quantities stay as they were and only the sheet price moves: 0.2 * 20 = 4, plus 0.1 for
  // cutting, is 4.1. The sheet total becomes 2.4 + 4 + 2.4 = 8.8 and the grand total 9.1.
  EXPECT_EQ(RowText(list, 1), "2|---|0.2|20 | Film|4|0.02|0|5 | Plotter|0.1|4.1");
  EXPECT_EQ(RowText(list, 2), line3);
  EXPECT_EQ(RowText(list, 4), "|Common|0.6||8.8|0.06|||0.3|9.1");
  EXPECT_EQ(report->FD.Item[2].MediaPriceComboItemIndex, 2);
}

TEST_F(CostReport, DoubleClicksOutsideTheLinesOpenNothing) {
  SelectRectangle(0, 0, 100, 200, document::TColor::RGB(255, 0, 0));
  TeCostFm* report = OpenReport();
  ASSERT_NE(report, nullptr);
  // With one object, row 0 is the only line; -1 is no row at all, 1 the empty row and 2 the
  // totals. The window count stays at the one progress window.
  for (int row : {-1, 1, 2}) DblClick(*report->ListView1, row);
  EXPECT_EQ(agent.ShownWindows().size(), 1u);
}

TEST_F(CostReport, AnItemPickedBeyondTheLoadedListShowsAnEmptyName) {
  root.Write("ini/AI/Cost/Sheet.ini", "[Banner]\nCost=0.012\n");
  SelectRectangle(0, 0, 100, 200, document::TColor::RGB(255, 0, 0));
  TeCostFm* report = OpenReport();
  ASSERT_NE(report, nullptr);
  // The file grows after the report has loaded its list, and the dialog offers the new items.
  // Picking index 2 means item 3 while the report knows just one, so the price arrives as 0.03 *
  // 1000 = 30 but the name lookup yields an empty string.
  root.Write("ini/AI/Cost/Sheet.ini", "[Banner]\nCost=0.012\n[Film]\nCost=0.02\n[Mesh]\nCost=0.03\n");
  agent.Then("TCostEditFm", [](TForm& window) {
    SelectItem(Find<TComboBox>(window, "ComboBox1"), 2);
    Click(Find<TButton>(window, "Button1"));
  });
  DblClick(*report->ListView1, 0);
  EXPECT_EQ(report->ListView1->Items()[0]->SubItems()[2], "30 | ");
}

TEST_F(CostReport, ClipboardItemsCopyTheFileNameAndTheTotals) {
  root.Write("ini/AI/Cost/Config.ini", "[eCOST]\necUnits=1\n");
  root.Write("ini/AI/Cost/Sheet.ini", "[Banner]\nCost=0.012\n");
  root.Write("ini/AI/Cost/Cut.ini", "[Plotter]\nCost=0.005\n");
  // The size gives round figures in inches: 254 x 127 mm is 10 x 5 inches, so 50 square inches.
  // The cost does not depend on the display unit and is still computed from millimetres, 1.524 +
  // 0.16129.
  SelectRectangle(0, 0, 254, 127, document::TColor::RGB(255, 0, 0));
  TeCostFm* report = OpenReport();
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->qwerqwer1->Count(), 4);
  EXPECT_TRUE(report->N1->Default());
  EXPECT_TRUE(report->qwe1->Default());
  ClickMenuItem(*report->N1);
  EXPECT_EQ(Clipboard().AsText(), "c:\\work\\sign.svg");
  ClickMenuItem(*report->N2);
  EXPECT_NEAR(locale::StrToFloatDef(Clipboard().AsText(), 0), 5, 1e-4);  // inches
  ClickMenuItem(*report->N3);
  // The area needs a wider tolerance than the length: a slack of 0.0005 mm on both sides can add
  // about 0.0003 square inches.
  EXPECT_NEAR(locale::StrToFloatDef(Clipboard().AsText(), 0), 50, 1e-3);  // square inches
  ClickMenuItem(*report->N4);
  EXPECT_NEAR(locale::StrToFloatDef(Clipboard().AsText(), 0), 127 * 0.012 + 254 * 127 * 0.005 / 1000, 1e-4);
}

TEST_F(CostReport, SavesTheTableAsCsv) {
  SelectRectangle(0, 0, 100, 200, document::TColor::RGB(255, 0, 0));
  TeCostFm* report = OpenReport();
  ASSERT_NE(report, nullptr);
  // The answer has no extension, yet the file is read back as report.csv, so saving must append
  // it.
  agent.AnswerSave((root.Root() / "report").string());
  ClickMenuItem(*report->qwer1);
  // Each row ends its tenth cell with a separator too, so the empty row is ten semicolons. The
  // file starts with a UTF-8 byte order mark.
  EXPECT_EQ(Read(root.Root() / "report.csv"),
            "\xEF\xBB\xBF№;Name;Sheet;Sheet price;Price;Cutting;Mid.;Cutting Price;Price;Common;\r\n"
            "1;---;0.2;1000 | New;200;0.02;0;1000 | New;20;220;\r\n"
            ";;;;;;;;;;\r\n"
            ";Common;0.2;;200;0.02;;;20;220;\r\n");
}

TEST_F(CostReport, OptionsOpensTheSettingsAndLeavesTheReportAsItIs) {
  SelectRectangle(0, 0, 100, 200, document::TColor::RGB(255, 0, 0));
  TeCostFm* report = OpenReport();
  ASSERT_NE(report, nullptr);
  const std::string before = RowText(*report->ListView1, 0);
  agent.Then("TCostConfigFm", [](TForm& window) { PressKey(window, 27); });
  ClickMenuItem(*report->qwe1);
  EXPECT_EQ(agent.PendingSteps(), 0);
  EXPECT_EQ(RowText(*report->ListView1, 0), before);
  // The cursor is placed away from the origin to show that the menu opens at the cursor position
  // rather than at a fixed point.
  Screen().SetCursorPos({321, 123});
  Click(*report->ConfButton);
  EXPECT_EQ(report->PopupMenu1->PopupCount(), 1);
  EXPECT_EQ(report->PopupMenu1->PopupPoint(), (TPoint{321, 123}));
  EXPECT_EQ(report->ListView1->PopupMenu(), report->PopupMenu1);
}

TEST_F(CostReport, SnapsToTheWorkAreaAndIsFreedWhenClosed) {
  SelectRectangle(0, 0, 100, 200, document::TColor::RGB(255, 0, 0));
  TeCostFm* report = OpenReport();
  ASSERT_NE(report, nullptr);
  MoveWindow(*report, 7, 9);
  EXPECT_EQ(report->Left(), 0);
  EXPECT_EQ(report->Top(), 0);
  // Four pixels short of the right edge of a 1920 wide area is close enough to snap, whereas a top
  // of 300 is left alone. Each axis is therefore judged on its own.
  MoveWindow(*report, 1920 - report->Width() - 4, 300);
  EXPECT_EQ(report->Left(), 1920 - report->Width());
  EXPECT_EQ(report->Top(), 300);

  TeCostFm* second = OpenReport();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, report);
  Click(*second->OKButton);
  PressKey(*report, 27);
  // Both windows have been closed by now, one by button and one by Escape. Processing messages
  // before counting forms lets a release that was put off until then take place.
  Application().ProcessMessages();
  EXPECT_EQ(Screen().FormCount(), 0);
  EXPECT_EQ(eCostFm, nullptr);
}

}  // namespace
}  // namespace vexa::CostForm
