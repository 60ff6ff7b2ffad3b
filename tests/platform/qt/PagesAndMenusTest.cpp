/*
 * Checks tabs, popup menus, the clipboard and the main menu, where one action has to show in both
 * the model and the Qt widgets. Tests click real tab bars and menus and look at the model, then
 * change the model and look at the widgets again. An open menu runs its own event loop, so a timer
 * queued beforehand reads its entries and clicks one. Clipboard text is followed both ways, from
 * the model to the system and from the system into a field.
 */
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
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
  // The form owns the field but its parent is the second page, so the field's visibility follows
  // that page.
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
  // The tab bar is read directly after the call, with no click, so the model alone must have moved
  // it.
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
  // The hidden item is added first on purpose: if it were shown, it would be the first action and
  // take the click below.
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
    // The captions are copied while the menu is open and compared after it has closed.
    for (QAction* action : shown->actions()) shownItems << action->text();
    QTest::mouseClick(shown, Qt::LeftButton, {}, shown->actionGeometry(shown->actions().front()).center());
  });
  // Qt takes both the position inside the widget and the one on the screen, so the same point is
  // given in both forms.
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
  // The text goes straight to Qt's clipboard and past the model's, as a copy made elsewhere would.
  QGuiApplication::clipboard()->setText("42");
  QLineEdit& line = WidgetOf<QLineEdit>(edit);
  QTest::mouseClick(&line, Qt::LeftButton);
  QTest::keyClick(&line, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit.Text(), "42");
}

TEST_F(PagesAndMenusTest, AMainMenuIsABarAboveTheClientAreaWhoseItemsAreTheModels) {
  form.SetBorderStyle(widgets::bsSingle);
  auto& ok = *widgets::Place<widgets::TButton>(&form, &form, "Button1", 0, 0, 75, 25);
  auto& menu = *new widgets::TMainMenu(&form);
  // Adds an entry under `parent` and returns it, so the caller can attach a handler or disable it.
  // The form owns each item, whichever menu it hangs in.
  const auto item = [&](widgets::TMenuItem& parent, const char* caption) {
    auto* added = new widgets::TMenuItem(&form);
    added->SetCaption(caption);
    parent.Add(added);
    return added;
  };
  widgets::TMenuItem* file = item(*menu.Items(), "&File");
  widgets::TMenuItem* save = item(*file, "Save");
  // A caption of "-" makes a separator, which is why the loop over the actions below skips one.
  item(*file, "-");
  item(*file, "Close")->SetEnabled(false);
  widgets::TMenuItem* help = item(*menu.Items(), "Help");
  std::vector<std::string> clicks;
  save->OnClick = [&](widgets::TObject*) { clicks.push_back("Save"); };
  help->OnClick = [&](widgets::TObject*) { clicks.push_back("Help"); };
  form.SetMenu(&menu);
  QWidget& window = ShowActive(form);
  auto* bar = window.findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->actions().size(), 2);
  EXPECT_EQ(bar->actions()[0]->text(), "&File");
  // The controls sit under the bar, and the client area keeps its designed size.
  QPushButton& button = WidgetOf<QPushButton>(ok);
  // The button was placed at y = 0 of the client area, so in the window it starts exactly one bar
  // height down.
  EXPECT_EQ(button.mapTo(&window, QPoint(0, 0)).y(), bar->height());
  EXPECT_EQ(window.height(), form.ClientHeight() + bar->height());

  // The list opens with the model's items as they are then.
  item(*file, "Export");
  QMenu* list = bar->actions()[0]->menu();
  ASSERT_NE(list, nullptr);
  QStringList shown;
  bool closeEnabled = true;
  QTimer::singleShot(0, [&] {
    for (QAction* action : list->actions()) {
      if (action->isSeparator()) continue;
      shown << action->text();
      if (action->text() == "Close") closeEnabled = action->isEnabled();
    }
    QTest::mouseClick(list, Qt::LeftButton, {}, list->actionGeometry(list->actions().front()).center());
  });
  // Blocks until the list closes; the timer queued above clicks its first entry, "Save", from
  // within.
  list->exec(window.mapToGlobal(QPoint(0, bar->height())));
  // "Export" was added after the window was shown and still appears, while the separator is left
  // out.
  EXPECT_EQ(shown, (QStringList{"Save", "Close", "Export"}));
  EXPECT_FALSE(closeEnabled);
  // "Help" has no entries of its own, so a click on the bar fires its handler directly.
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions()[1]).center());
  EXPECT_EQ(clicks, (std::vector<std::string>{"Save", "Help"}));

  // A top-level entry changed by program shows once the window is drawn again.
  help->SetCaption("About");
  form.Repaint();
  // Deferred deletions are carried out here by hand. Otherwise the search below could still find
  // the old bar, and `bar` has to be looked up again because the earlier pointer may no longer be
  // valid.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the bar shown before
  bar = window.findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->actions()[1]->text(), "About");
  form.SetMenu(nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window.findChild<QMenuBar*>(), nullptr);
  // Without a menu the window gives back the bar's height and is as tall as the client area again.
  EXPECT_EQ(window.height(), form.ClientHeight());
}

}  // namespace
}  // namespace vexa::qt::testing
