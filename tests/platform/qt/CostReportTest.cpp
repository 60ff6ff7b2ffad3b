/*
 * Opens the cost report on a small fixed drawing and works it through real Qt events, once to
 * reprice a line and once to copy the file name. The fixture first builds the host state the
 * report needs: price files, registered classes and an open document with its paths selected. Both
 * tests queue a zero-delay timer before the input that opens a dialog or menu, because the
 * statements after that input run once the dialog or menu is gone. The timer's lambda acts as the
 * user inside it, and the later checks compare the Qt widgets with the model.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

#include "QtTestSupport.h"
#include "collector/CollectorForm.h"
#include "host/ClassRegistry.h"
#include "host/IllustratorTLB.h"
#include "host/document/Application.h"
#include "host/document/Document.h"
#include "host/document/Layer.h"
#include "host/document/PathItem.h"
#include "support/TempSettingsRoot.h"
#include "tools/cost/CostEditForm.h"
#include "tools/cost/CostForm.h"
#include "ui/TranslateForm.h"
#include "ui/UiTestSupport.h"

namespace vexa::qt::testing {
namespace {

// The cost report on a document of three red rectangles, with the collector's progress
// window and the busy window running on Qt's loop by their own timers.
class CostReportTest : public QtFaceTest {
 protected:
  CostReportTest() {
    TranslateForm::LoadCaptions();
    ClassRegistry::Clear();
    IllustratorTLB::Initialization();
    document::RegisterHostClasses(application);
    // Each section names a material or a cutting method and gives its price. Section order matters
    // to the repricing test, which picks "Film" as the second entry of the list.
    root.Write("ini/AI/Cost/Sheet.ini", "[Banner]\nCost=0.012\n[Film]\nCost=0.02\n");
    root.Write("ini/AI/Cost/Cut.ini", "[Plotter]\nCost=0.005\n[Laser]\nCost=0.01\n");
    auto drawing = std::make_shared<document::TDocument>("c:\\work\\sign.svg");
    drawing->AddArtboard({0, 842, 595, 0});
    const auto layer = drawing->AddLayer("Layer 1");
    application->Open(drawing);
    for (int i = 0; i < 3; ++i) {
      // 100 x 200 mm (and half a grid step more, as the flattening pass measures).
      const auto pt = [](double x, double y) {
        // Dividing by PSP turns millimetres into the document's own units, so the sizes below can
        // be written in millimetres.
        return document::CornerAnchor({x / IllustratorTLB::PSP, y / IllustratorTLB::PSP});
      };
      // The paths start at 0, 200 and 400, which leaves a gap of about 100 between neighbours, so
      // none overlap.
      const double left = i * 200, width = 100.0005, height = 200.0005;
      document::TStyle style;
      style.fillColor = document::TColor::RGB(255, 0, 0);
      auto path = document::NewPath({pt(left, 0), pt(left + width, 0), pt(left + width, height), pt(left, height)},
                                    true, style);
      layer->Append(path);
      drawing->Select(path);
    }
  }
  ~CostReportTest() override {
    // The forms go first, while the host classes and modules they may still use are in place; the
    // members are destroyed after this body.
    widgets::DestroyAllForms();
    CollectorForm::Finalization();
    IllustratorTLB::Finalization();
    ClassRegistry::Clear();
  }

  // Joins the caption and the cells with "|". A cell can itself contain " | " with spaces, as in
  // "20 | Film", so the result is for comparing and not for splitting.
  static std::string RowText(const widgets::TListView& list, int row) {
    const widgets::TListItem& item = *list.Items()[row];
    std::string text = item.Caption();
    for (const std::string& cell : item.SubItems().All()) text += "|" + cell;
    return text;
  }

  vexa::testing::TempSettingsRoot root;
  vexa::testing::DecimalSeparatorScope point{'.'};
  std::shared_ptr<document::TApplication> application = std::make_shared<document::TApplication>();
};

TEST_F(CostReportTest, ADoubleClickedLineIsRepricedInTheLinePriceDialog) {
  CostForm::AI_eCost();  // the progress windows come and go on their own
  CostForm::TeCostFm* report = CostForm::eCostFm;
  ASSERT_NE(report, nullptr);
  QTreeWidget& list = WidgetOf<QTreeWidget>(*report->ListView1);
  ASSERT_GE(list.topLevelItemCount(), 3);
  EXPECT_EQ(list.topLevelItem(1)->text(0), "2");

  // Stays false if the lambda never runs or leaves at its first ASSERT, which returns from the
  // lambda alone and not from the test.
  bool dialogShown = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = dynamic_cast<CostEditForm::TCostEditFm*>(widgets::Screen().ActiveForm());
    ASSERT_NE(dialog, nullptr);
    dialogShown = WidgetOf<QWidget>(*dialog).isModal();
    QComboBox& material = WidgetOf<QComboBox>(*dialog->ComboBox1);
    material.showPopup();  // the user opens the list, points at "Film" and presses Enter
    // Row 1 is "Film", the second section of Sheet.ini. Moving the view's current index only
    // points at the entry; the Return key below makes the choice.
    material.view()->setCurrentIndex(material.model()->index(1, 0));
    QTest::keyClick(material.view(), Qt::Key_Return);
    EXPECT_EQ(dialog->ComboBox1->ItemIndex(), 1);
    QTest::mouseClick(&WidgetOf<QPushButton>(*dialog->Button1), Qt::LeftButton);
  });
  const QPoint line2 = list.visualItemRect(list.topLevelItem(1)).center();
  // A double click is sent as an ordinary click followed by the double-click event, both on the
  // centre of the second row.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, line2);
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, line2);
  EXPECT_TRUE(dialogShown);
  // Film's 0.02 is shown as 20 and Plotter's 0.005 as 5. The line then adds up as 0.2 x 20 = 4 for
  // the material and 0.02 x 5 = 0.1 for the cutting, 4.1 together.
  EXPECT_EQ(RowText(*report->ListView1, 1), "2|---|0.2|20 | Film|4|0.02|0|5 | Plotter|0.1|4.1");
  // Tree column 0 holds the caption, so column 4 is sub-item 3, here the material cost of 4.
  EXPECT_EQ(list.topLevelItem(1)->text(4), QString::fromStdString(report->ListView1->Items()[1]->SubItems()[3]));
}

// The action captioned `caption` in the menu, or null.
QAction* ActionOf(const QMenu& menu, const QString& caption) {
  for (QAction* action : menu.actions()) {
    if (action->text() == caption) return action;
  }
  return nullptr;
}

TEST_F(CostReportTest, ThePopupMenusCopyReachesTheSystemClipboard) {
  CostForm::AI_eCost();
  CostForm::TeCostFm* report = CostForm::eCostFm;
  ASSERT_NE(report, nullptr);
  QWidget* viewport = WidgetOf<QTreeWidget>(*report->ListView1).viewport();
  QTimer::singleShot(0, [&] {
    auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(shown, nullptr);
    QAction* copy = ActionOf(*shown, "Copy to clipboard");
    ASSERT_TRUE(copy && copy->menu());
    QAction* fileName = ActionOf(*copy->menu(), "File name");
    ASSERT_NE(fileName, nullptr);
    EXPECT_TRUE(fileName->font().bold());  // the default item
    // Triggering the action runs its handler but leaves the menu open, so the menu is closed
    // explicitly to let the waiting event call return.
    fileName->trigger();
    shown->close();
  });
  QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(30, 30), viewport->mapToGlobal(QPoint(30, 30)));
  QApplication::sendEvent(viewport, &rightClick);
  // The path is the one the fixture gave the document; Qt's clipboard and the model's must both
  // hold it.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "c:\\work\\sign.svg");
  EXPECT_EQ(widgets::Clipboard().AsText(), "c:\\work\\sign.svg");
}

}  // namespace
}  // namespace vexa::qt::testing
