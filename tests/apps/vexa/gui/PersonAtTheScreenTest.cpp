// `vexa --gui` hands what the actions leave open to the person at the screen: a modal
// window with no action left for it, a save dialog without a --save-as answer, and the
// floating windows after the last action. The person is played by Qt timers that work the
// real widgets while the run waits; the run ends, and writes the document, when the last
// window closes. Runs offscreen, in-process, as the vexa-gui program does.
#include "VexaProgram.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Console.h"
#include "GuiRun.h"
#include "Options.h"
#include "Run.h"
#include "platform/qt/FaceCore.h"
#include "platform/qt/Mirror.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Headless.h"
#include "platform/widgets/Screen.h"

namespace vexa::testing {
namespace {

const std::string kSample = std::string(VEXA_SOURCE_DIR) + "/examples/sign.svg";

// How often the person looks at the screen, and how long before they give up waiting for
// what a step needs (then they close everything, so that a broken run still ends).
constexpr int kLookEveryMs = 20;
constexpr qint64 kPatienceMs = 30000;

// The real widget of a model control; null while it has none.
QWidget* WidgetOf(const widgets::TControl& control) {
  qt::TFaceCore* face = qt::CurrentFace();
  const qt::TMirror* mirror = face ? face->MirrorOf(control) : nullptr;
  return mirror ? mirror->Widget() : nullptr;
}

// One thing the person does; false while what it needs is not on the screen yet.
using TStep = std::function<bool()>;

// The person: does the steps in turn, looking at the screen from Qt timers, which also
// fire in the loops the run waits in (a modal window, the file dialog, the last windows).
class TPerson : public QObject {
 public:
  explicit TPerson(std::vector<TStep> steps) : steps_(std::move(steps)) {
    patience_.start();
    QTimer::singleShot(kLookEveryMs, this, [this] { Look(); });
  }

  bool GaveUp() const { return gaveUp_; }
  // The steps not done when the run ended.
  int StepsLeft() const { return static_cast<int>(steps_.size() - next_); }

 private:
  void Look() {
    // Looked at again while a step waits in a loop of its own, and after the last step
    // until the run ends.
    QTimer::singleShot(kLookEveryMs, this, [this] { Look(); });
    if (gaveUp_ || patience_.elapsed() > kPatienceMs) {
      gaveUp_ = true;
      CloseEverything();
      return;
    }
    if (next_ == steps_.size()) return;
    const std::size_t step = next_++;
    if (!steps_[step]()) next_ = step;
  }

  static void CloseEverything() {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
    for (int i = 0; i < widgets::Screen().FormCount(); ++i) {
      if (QWidget* window = WidgetOf(*widgets::Screen().Forms(i))) window->close();
    }
  }

  std::vector<TStep> steps_;
  std::size_t next_ = 0;
  QElapsedTimer patience_;
  bool gaveUp_ = false;
};

// The shown window of that class, as the person sees it; null while there is none.
widgets::TForm* ShownWindow(const std::string& className) {
  for (int i = 0; i < widgets::Screen().FormCount(); ++i) {
    widgets::TForm* form = widgets::Screen().Forms(i);
    const QWidget* window = WidgetOf(*form);
    if (form->ClassName() == className && window && window->isVisible()) return form;
  }
  return nullptr;
}

QWidget* ControlWidget(const widgets::TForm& form, const std::string& name) {
  auto* control = dynamic_cast<widgets::TControl*>(widgets::FindComponentDeep(form, name));
  return control ? WidgetOf(*control) : nullptr;
}

// Clicks into the field, selects its text with Ctrl+A and types over it.
TStep TypeInto(const std::string& window, const std::string& field, const std::string& text) {
  return [=] {
    const widgets::TForm* form = ShownWindow(window);
    auto* line = form ? qobject_cast<QLineEdit*>(ControlWidget(*form, field)) : nullptr;
    if (!line) return false;
    QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(4, line->height() / 2));
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(line, QString::fromStdString(text));
    return true;
  };
}

TStep Click(const std::string& window, const std::string& control) {
  return [=] {
    const widgets::TForm* form = ShownWindow(window);
    QWidget* widget = form ? ControlWidget(*form, control) : nullptr;
    if (!widget) return false;
    QTest::mouseClick(widget, Qt::LeftButton);
    return true;
  };
}

// Answers the save dialog: opens the file's folder in it (picking the file, which only
// fills in its name while the name field has no focus), types the name over the name
// field, closes the completion list that typing may open, and presses Return. The dialog
// is given a look to settle first, and is answered again while it stays open.
TStep AnswerSaveDialog(const std::filesystem::path& file) {
  auto looks = std::make_shared<int>(0);
  return [=] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    auto* name = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
    if (!name || !name->isVisible() || ++*looks < 2) return false;
    dialog->selectFile(QString::fromStdString(file.string()));
    name->setFocus(Qt::MouseFocusReason);
    name->selectAll();
    QTest::keyClicks(name, QString::fromStdString(file.filename().string()));
    if (QWidget* completions = QApplication::activePopupWidget()) QTest::keyClick(completions, Qt::Key_Escape);
    QTest::keyClick(name, Qt::Key_Return);
    return !dialog->isVisible();
  };
}

TStep CloseByTitleBar(const std::string& window) {
  return [=] {
    const widgets::TForm* form = ShownWindow(window);
    if (!form) return false;
    WidgetOf(*form)->close();
    return true;
  };
}

// Notes whether the file exists now.
TStep Note(const std::string& file, bool& existed) {
  return [=, &existed] {
    existed = std::filesystem::exists(file);
    return true;
  };
}

// Runs `vexa --gui ARGUMENTS` in this process with the person at the screen; the exit
// status.
int RunWithPerson(const TVexaFolder& folder, const std::vector<std::string>& arguments,
                  const std::vector<TStep>& steps, std::string& err) {
  std::vector<std::string> all = {"vexa", "--root", folder.Root().string(), "--gui"};
  all.insert(all.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& argument : all) argv.push_back(argument.data());
  argv.push_back(nullptr);
  int argc = static_cast<int>(all.size());
  cli::TakeGuiOption(argc, argv.data());
  std::ostringstream out;
  std::ostringstream errors;
  const cli::TParsedCommandLine parsed = cli::ParseCommandLine(argc, argv.data(), out, errors);
  if (!parsed.Options) {
    err = errors.str();
    return parsed.ExitStatus;
  }
  cli::TConsole console(out, errors, false);
  const int status = cli::RunInRealWindows(
      std::nullopt, argc, argv.data(),
      [&] {
        TPerson playing(steps);
        const int ran = cli::Run(*parsed.Options, console);
        EXPECT_FALSE(playing.GaveUp()) << "the person waited in vain";
        EXPECT_EQ(playing.StepsLeft(), 0) << "the run ended before the person was done";
        return ran;
      },
      errors);
  err = errors.str();
  return status;
}

TEST(PersonAtTheScreen, FinishesWhatTheActionsLeftOpenAndTheDocumentIsWrittenWhenTheLastWindowCloses) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  struct Case {
    std::string name;
    std::vector<std::string> guiArguments;    // the person does the rest
    std::vector<std::string> plainArguments;  // the same run, all of it as actions
    std::function<std::vector<TStep>(const TVexaFolder&, bool& written)> steps;
    std::string file;  // what the two runs write, compared: "out.svg" or "out.csv"
  };
  const std::vector<Case> cases = {
      {"a modal window the person fills in and confirms",
       {"grid", kSample, "--set", "GR=2"},
       {"grid", kSample, "--set", "GR=2", "--set", "GC=3"},
       [](const TVexaFolder& folder, bool& written) {
         return std::vector<TStep>{Note(folder.File("out.svg"), written), TypeInto("TGridFm", "GC", "3"),
                                   Click("TGridFm", "Button2")};
       },
       "out.svg"},
      {"a floating window the person clicks and closes",
       {"align", kSample, "--select", "letter-V,letter-E", "--click", "T_PanelSB1"},
       {"align", kSample, "--select", "letter-V,letter-E", "--click", "T_PanelSB1", "--click", "T_PanelSB2"},
       [](const TVexaFolder& folder, bool& written) {
         return std::vector<TStep>{Click("TAlignFm", "T_PanelSB2"), Note(folder.File("out.svg"), written),
                                   CloseByTitleBar("TAlignFm")};
       },
       "out.svg"},
      {"a save dialog the person answers",
       {"cost", kSample, "--select", "letter-V,letter-E", "--click", "qwer1"},
       {"cost", kSample, "--select", "letter-V,letter-E", "--click", "qwer1"},
       [](const TVexaFolder& folder, bool& written) {
         const std::string csv = folder.File("gui/out.csv");
         return std::vector<TStep>{AnswerSaveDialog(csv), Note(csv, written), CloseByTitleBar("TeCostFm")};
       },
       "out.csv"},
  };
  // Qt's file dialog keeps its last folders in the user's settings: here, in a folder of
  // the test's own, read afresh by each case.
  const TVexaFolder settings;
  ::setenv("XDG_CONFIG_HOME", settings.File("config").c_str(), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(settings.Path() / "config");
    TVexaFolder folder;
    std::filesystem::create_directories(folder.Path() / "gui");
    std::filesystem::create_directories(folder.Path() / "plain");
    const bool document = c.file == "out.svg";
    std::vector<std::string> plainArguments = c.plainArguments;
    plainArguments.insert(plainArguments.end(), {document ? "-o" : "--save-as", folder.File("plain/" + c.file)});
    const TProgramRun plain = folder.Vexa(plainArguments);
    ASSERT_EQ(plain.ExitStatus, 0) << plain.Err;
    std::filesystem::remove_all(folder.Root());  // the same settings for both runs

    std::vector<std::string> guiArguments = c.guiArguments;
    if (document) guiArguments.insert(guiArguments.end(), {"-o", folder.File("gui/" + c.file)});
    bool written = false;
    std::string err;
    const int status = RunWithPerson(folder, guiArguments, c.steps(folder, written), err);
    EXPECT_EQ(status, 0) << err;
    const std::string got = TVexaFolder::Read(folder.File("gui/" + c.file));
    EXPECT_FALSE(got.empty());
    EXPECT_EQ(got, TVexaFolder::Read(folder.File("plain/" + c.file)));
    if (document) {
      EXPECT_FALSE(written) << "the document was written while a window was still open";
    } else {
      EXPECT_TRUE(written) << "the save dialog's answer was not written at once";
    }
  }
}

}  // namespace
}  // namespace vexa::testing
