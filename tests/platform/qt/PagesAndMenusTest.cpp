#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>

#include <vector>

#include "QtTestSupport.h"

namespace vexa::qt::testing {
namespace {

class PagesAndMenusTest : public QtFaceTest {
 protected:
  PagesAndMenusTest() { form.SetBounds(0, 0, 320, 240); }

  widgets::TForm& form = *new widgets::TForm(nullptr);
};

TEST_F(PagesAndMenusTest, ATabClickShowsItsPageAndTellsTheModel) {
  auto& pages = *widgets::Place<widgets::TPageControl>(&form, &form, "PageControl1", 4, 4, 300, 200);
  auto& align = *new widgets::TTabSheet(&form);
  align.SetCaption("Align");
  align.SetPageControl(&pages);
  auto& distribute = *new widgets::TTabSheet(&form);
  distribute.SetCaption("Distribute");
  distribute.SetPageControl(&pages);
  auto& gap = *widgets::Place<widgets::TEdit>(&form, &distribute, "Gap", 8, 8, 80, 21);
  int changes = 0;
  pages.OnChange = [&](widgets::TObject*) { ++changes; };
  ShowActive(form);
  QTabBar* tabs = WidgetOf<QWidget>(pages).findChild<QTabBar*>();
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(1), "Distribute");
  EXPECT_FALSE(WidgetOf<QLineEdit>(gap).isVisible());  // on the page behind
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
  EXPECT_EQ(pages.ActivePage(), &distribute);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(WidgetOf<QLineEdit>(gap).isVisible());
  EXPECT_FALSE(WidgetOf<QWidget>(align).isVisible());
  pages.SetActivePage(&align);  // by program: the widgets follow
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_FALSE(WidgetOf<QLineEdit>(gap).isVisible());
}

TEST_F(PagesAndMenusTest, APopupMenuPickReachesTheModelAndTheSystemClipboard) {
  auto& list = *widgets::Place<widgets::TListView>(&form, &form, "ListView1", 0, 0, 300, 200);
  auto& menu = *new widgets::TPopupMenu(&form);
  auto* copy = new widgets::TMenuItem(&form);
  copy->SetCaption("Copy to clipboard");
  copy->OnClick = [](widgets::TObject*) { widgets::Clipboard().SetAsText("Cost\t12.50"); };
  auto* hidden = new widgets::TMenuItem(&form);
  hidden->SetCaption("Hidden");
  hidden->SetVisible(false);
  menu.Items()->Add(hidden);
  menu.Items()->Add(copy);
  list.SetPopupMenu(&menu);
  std::vector<std::string> heard;
  face.reset();  // the command-line host's observer is there before the face
  widgets::Clipboard().SetObserver([&](const std::string& text) { heard.push_back(text); });
  face = std::make_unique<TQtFace>();
  ShowActive(form);
  QWidget* viewport = WidgetOf<QTreeWidget>(list).viewport();
  QStringList shownItems;
  QTimer::singleShot(0, [&] {
    auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(shown, nullptr);
    for (QAction* action : shown->actions()) shownItems << action->text();
    QTest::mouseClick(shown, Qt::LeftButton, {}, shown->actionGeometry(shown->actions().front()).center());
  });
  QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(20, 20), viewport->mapToGlobal(QPoint(20, 20)));
  QApplication::sendEvent(viewport, &rightClick);
  EXPECT_EQ(menu.PopupCount(), 1);
  EXPECT_EQ(shownItems, QStringList{"Copy to clipboard"});
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Cost\t12.50");
  EXPECT_EQ(heard, std::vector<std::string>{"Cost\t12.50"});  // the observer before the face still hears it
}

TEST_F(PagesAndMenusTest, WhatAnotherProgramCopiedIsWhatIsPasted) {
  auto& edit = *widgets::Place<widgets::TEdit>(&form, &form, "Edit1", 0, 0, 100, 21);
  ShowActive(form);
  QGuiApplication::clipboard()->setText("42");
  QLineEdit& line = WidgetOf<QLineEdit>(edit);
  QTest::mouseClick(&line, Qt::LeftButton);
  QTest::keyClick(&line, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit.Text(), "42");
}

}  // namespace
}  // namespace vexa::qt::testing
