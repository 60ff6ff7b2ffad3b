/*
 * Runs the command line against real Qt windows by swapping the hands that carry out the user's
 * actions. TakeGuiOption strips the switch from the arguments, and RunInRealWindows sets up the
 * application, the face and the hands, then calls the run while they are installed. Each action is
 * first tried as mouse and key events on the widget; a helper that returns false has sent no
 * events, so the driver can do the whole action instead. A person takes part only when no
 * screenshots are asked for.
 */
#include "GuiRun.h"

#include "RunError.h"
#include "Screenshots.h"
#include "UserHands.h"

#include <ostream>
#include <string_view>

#ifdef VEXA_WITH_QT
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include "Options.h"
#include "WindowWalk.h"
#include "platform/locale/Numbers.h"
#include "platform/qt/QtFace.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/CheckBoxes.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Headless.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/UserAgent.h"
#endif

namespace vexa::cli {

// Compacts argv in place and keeps the order of the rest: "vexa --gui a.svg" becomes "vexa a.svg"
// and argc drops from 3 to 2. Every occurrence is removed, and argv[0] is kept unseen.
bool TakeGuiOption(int& argc, char** argv) {
  bool found = false;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--gui") {
      found = true;
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  // An argument vector ends in a null pointer, so the end mark has to move with the new count.
  argv[argc] = nullptr;
  return found;
}

#ifdef VEXA_WITH_QT

namespace {

// Whether a person could reach the control now: it and everything around it shown and
// enabled, and its widget on the screen.
bool Reachable(const widgets::TControl& control, const QWidget* widget) {
  // Pages are not brought to the front here; a control on a hidden page counts as unreachable and
  // its action goes to the driver.
  if (!widget || !widget->isVisible()) return false;
  for (const widgets::TControl* c = &control; c; c = c->Parent()) {
    const bool isWindow = dynamic_cast<const widgets::TForm*>(c) != nullptr;
    if ((!isWindow && !c->Visible()) || !c->Enabled()) return false;
  }
  return true;
}

bool IsPlainAscii(const std::string& text) {
  for (const char c : text) {
    // The cast matters where char is signed: bytes of a UTF-8 sequence would be negative there.
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e) return false;
  }
  return true;
}

// The user's actions as mouse clicks and key presses on the real widgets. What has no
// plain gesture (a numeric field's value in internal units, a menu item, a pick in a
// combo box), or would be refused, goes to the driver as without --gui, so the run's
// refusals and their messages stay those of the command line.
class TRealWindowHands : public TUserHands {
 public:
  TRealWindowHands(qt::TQtFace& face, bool person) : face_(face), person_(person) {}

  void Perform(widgets::TForm& window, const TAction& action) override {
    if (!PerformWithEvents(window, action)) TUserHands::Perform(window, action);
    // Checked after either path, so that a failure the face has handed over is raised in the
    // caller and not lost between two actions.
    face_.ThrowHandedOverFailure();
  }

  bool ClickOk(widgets::TForm& modal) override {
    QWidget* ok = OkButtonWidget(modal);
    if (!ok) return TUserHands::ClickOk(modal);
    QTest::mouseClick(ok, Qt::LeftButton);
    face_.ThrowHandedOverFailure();
    // True says only that the button was clicked. Whether the window closed shows when
    // TCommandLineUser::Confirm is reached again for it.
    return true;
  }

  // Without a person this is false, and the caller goes on to confirm the window itself.
  bool LeaveToPerson(widgets::TForm& modal) override { return person_ && face_.UserAgent().Act(modal); }

  std::optional<std::string> AskForFileName(const widgets::TSaveDialog& dialog) override {
    if (!person_) return std::nullopt;
    return face_.UserAgent().SaveFileName(dialog);
  }

  void AfterLastAction() override {
    if (person_) face_.RunWhileWindowsShown();
  }

 private:
  // False when the action is left to the driver.
  bool PerformWithEvents(widgets::TForm& window, const TAction& action) {
    // Handled before the lookup, because a key action names no control.
    if (action.Kind == TActionKind::Key) return PressEscape(window);
    // A menu item is a component but not a control, so the cast gives null and the driver takes
    // the click.
    auto* control = dynamic_cast<widgets::TControl*>(widgets::FindComponentDeep(window, action.Name));
    QWidget* widget = control ? face_.WidgetOf(*control) : nullptr;
    if (!control || !Reachable(*control, widget)) return false;
    switch (action.Kind) {
      case TActionKind::Click: return ClickButton(*widget);
      case TActionKind::Type: return TypeInto(*control, *widget, action.Value);
      case TActionKind::Set: return SetWithEvents(*control, *widget, action.Value);
      case TActionKind::DblClick: return DoubleClickRow(*widget, action.Value);
      case TActionKind::Key:
      case TActionKind::Select: break;
    }
    return false;
  }

  bool PressEscape(widgets::TForm& window) {
    QWidget* shown = face_.WidgetOf(window);
    if (!shown || !shown->isVisible()) return false;
    // A real key press goes to the widget with the focus; the window itself gets it only when
    // nothing inside has the focus.
    QWidget* focused = shown->focusWidget();
    QTest::keyClick(focused ? focused : shown, Qt::Key_Escape);
    return true;
  }

  static bool ClickButton(QWidget& widget) {
    if (!qobject_cast<QAbstractButton*>(&widget)) return false;
    QTest::mouseClick(&widget, Qt::LeftButton);
    return true;
  }

  // The field clicked, its whole text selected (Ctrl+A) and the text typed key by key.
  static bool TypeInto(const widgets::TControl& control, QWidget& widget, const std::string& text) {
    QLineEdit* line = qobject_cast<QLineEdit*>(&widget);
    // A combo box that is not editable has no line edit, so the pointer becomes null and the test
    // below leaves the action to the driver.
    if (auto* combo = qobject_cast<QComboBox*>(&widget)) line = combo->lineEdit();
    const auto* edit = dynamic_cast<const widgets::TEdit*>(&control);
    if (!line || (edit && edit->ReadOnly()) || !IsPlainAscii(text)) return false;
    QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(4, line->height() / 2));
    // Has to follow the click, which gives the field the focus but would also drop a selection
    // made earlier.
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(line, QString::fromStdString(text));
    return true;
  }

  static bool SetWithEvents(widgets::TControl& control, QWidget& widget, const std::string& value) {
    // May be empty without harm for check boxes and radio buttons, which compare the text itself;
    // the test further down guards the uses of the index.
    const std::optional<std::int32_t> index = locale::TryStrToInt(value);
    if (auto* box = dynamic_cast<widgets::TCheckBox*>(&control)) {
      // Any other text is left to the driver path, where CheckedValue words the refusal.
      if (value != "0" && value != "1") return false;
      const widgets::TCheckBoxState wanted = value == "1" ? widgets::cbChecked : widgets::cbUnchecked;
      // A box that allows the grayed state passes through it on the way to unchecked.
      for (int click = 0; click < 3 && box->State() != wanted; ++click) QTest::mouseClick(&widget, Qt::LeftButton);
      return true;
    }
    if (auto* radio = dynamic_cast<widgets::TRadioButton*>(&control)) {
      if (value != "1") return false;  // unchecking is refused as without --gui
      if (!radio->Checked()) QTest::mouseClick(&widget, Qt::LeftButton);
      return true;
    }
    if (!index) return false;
    if (dynamic_cast<widgets::TPageControl*>(&control)) {
      auto* tabs = widget.findChild<QTabBar*>();
      // With three tabs the indexes 0 to 2 are clicked here; 3 or -1 goes to the driver.
      if (!tabs || *index < 0 || *index >= tabs->count() || !tabs->isVisible()) return false;
      QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(*index).center());
      return true;
    }
    if (auto* list = qobject_cast<QListWidget*>(&widget)) {
      QListWidgetItem* item = *index >= 0 && *index < list->count() ? list->item(*index) : nullptr;
      if (!item) return false;
      // Comes before the rectangle is read, because visualItemRect is in viewport coordinates and
      // an item scrolled out of view would put the click outside the viewport.
      list->scrollToItem(item);
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
      return true;
    }
    return false;
  }

  // Rows are counted among the tree's top-level items, from 0; a value that is no number or out of
  // range is left to the driver.
  static bool DoubleClickRow(QWidget& widget, const std::string& value) {
    auto* tree = qobject_cast<QTreeWidget*>(&widget);
    const std::optional<std::int32_t> row = locale::TryStrToInt(value);
    if (!tree || !row || *row < 0 || *row >= tree->topLevelItemCount()) return false;
    QTreeWidgetItem* item = tree->topLevelItem(*row);
    tree->scrollToItem(item);
    const QPoint at = tree->visualItemRect(item).center();
    // The row is clicked once before the double-click, at the same point, measured after
    // scrolling.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    return true;
  }

  // The widget of the first reachable button whose modal result is OK.
  QWidget* OkButtonWidget(widgets::TForm& modal) const {
    QWidget* found = nullptr;
    AnyOwnedComponent(modal, [&](widgets::TComponent& component) {
      auto* button = dynamic_cast<widgets::TButton*>(&component);
      if (!button || button->ModalResult() != widgets::mrOk) return false;
      QWidget* widget = face_.WidgetOf(*button);
      // A button with the right result that is hidden or disabled is passed over, and the search
      // goes on to the next one.
      if (Reachable(*button, widget)) found = widget;
      return found != nullptr;
    });
    return found;
  }

  qt::TQtFace& face_;
  bool person_;
};

}  // namespace

// The order of the locals is needed: Qt requires the application object before any widget, the
// hands refer to the face, and the scope that installs the hands is last so that it ends first.
// Since argc is taken by reference and QApplication keeps that reference, it must outlive the run.
// The folder is made before all this, so a failure there returns without starting Qt.
int RunInRealWindows(const std::optional<std::string>& screenshots, int& argc, char** argv,
                     const std::function<int()>& run, std::ostream& err) {
  if (screenshots && !MakeScreenshotFolder(*screenshots, err)) return kExitFailure;
  const qt::TQtApplication application(argc, argv, screenshots.has_value());
  qt::TQtFace face;
  if (screenshots) face.SaveScreenshotsIn(*screenshots);
  TRealWindowHands hands(face, !screenshots);
  const TUserHandsScope inTheWindows(hands);
  return run();
}

#else

// Stands in for the function above in a build without Qt: it reports the need for the Qt face and
// returns a failure without calling the run.
int RunInRealWindows(const std::optional<std::string>&, int&, char**, const std::function<int()>&,
                     std::ostream& err) {
  err << "vexa: --gui needs a build with the Qt face (VEXA_QT)" << std::endl;
  return kExitFailure;
}

#endif

}  // namespace vexa::cli
