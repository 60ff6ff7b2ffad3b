/*
 * Drives TConsole with two string streams and a flag for whether it writes to a terminal, then
 * compares the exact bytes each stream received. The later tests also show real forms and let the
 * window and progress helpers read them and write through the console. A console keeps state
 * between calls, such as held results or the progress text on screen, so the order of calls in a
 * test is part of what it checks.
 */
#include "Console.h"

#include "Progress.h"
#include "TestWindows.h"
#include "WindowPrinting.h"
#include "platform/widgets/Dump.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vexa::cli {
namespace {

using testing::TBusyFm;
using testing::TToolFm;

class ConsoleTest : public ::testing::Test {
 protected:
  // The tests create forms with plain new and a null owner and mostly never delete them, so
  // cleanup happens here, even after a failed assertion.
  ~ConsoleTest() override { widgets::DestroyAllForms(); }
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(ConsoleTest, MessagesClipboardAndErrorsHaveTheirOwnLines) {
  TConsole console(out, err, false);
  console.Message("Select objects!");
  console.Clipboard("12.5\t3");
  console.Error("cannot read a.svg: no such file");
  EXPECT_EQ(out.str(), "clipboard: 12.5\t3\n");
  EXPECT_EQ(err.str(), "message: Select objects!\nvexa: cannot read a.svg: no such file\n");
}

TEST_F(ConsoleTest, HeldResultsGoWhereTheDocumentDidNotGo) {
  for (const bool documentOnStandardOutput : {false, true}) {
    // Fresh streams for each pass; the fixture's own would carry the first pass's text into the
    // second.
    std::ostringstream resultsOut;
    std::ostringstream resultsErr;
    TConsole console(resultsOut, resultsErr, false);
    console.HoldResults();
    console.Clipboard("12.5");
    console.Out() << "== TeLengthFm \"Vexa\"\n";
    EXPECT_EQ(resultsOut.str() + resultsErr.str(), "") << "held until the end";
    // Written after the results yet expected before them: the document bypasses the hold.
    console.StandardOutput() << "<svg/>";
    console.ReleaseResults(documentOnStandardOutput);
    const std::string results = "clipboard: 12.5\n== TeLengthFm \"Vexa\"\n";
    EXPECT_EQ(resultsOut.str(), documentOnStandardOutput ? "<svg/>" : "<svg/>" + results);
    EXPECT_EQ(resultsErr.str(), documentOnStandardOutput ? results : "");
  }
}

TEST_F(ConsoleTest, ForJsonMessagesAndClipboardTextsAreGatheredAndErrorsStillWritten) {
  TConsole console(out, err, false);
  console.GatherForJson({});
  console.Message("Select objects!");
  console.Clipboard("0.607");
  console.Error("first");
  console.Error("second");
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "vexa: first\nvexa: second\n");
  // An ASSERT, because the next lines dereference the pointer.
  ASSERT_NE(console.JsonRecord(), nullptr);
  EXPECT_EQ(console.JsonRecord()->Messages, std::vector<std::string>{"Select objects!"});
  EXPECT_EQ(console.JsonRecord()->Clipboard, std::vector<std::string>{"0.607"});
  // Both errors reach the stream, but the record keeps the first.
  EXPECT_EQ(console.JsonRecord()->Error, "first");
}

TEST_F(ConsoleTest, ProgressIsShownOnlyOnATerminalAndRubbedOutBeforeOtherText) {
  TConsole quiet(out, err, false);
  quiet.Progress("collecting 40%");
  quiet.EndProgress();
  // The second console writes to the same stream, so its expected text below relies on this one
  // having left it empty.
  EXPECT_EQ(err.str(), "");

  TConsole terminal(out, err, true);
  terminal.Progress("collecting 5%");
  terminal.Progress("collecting 5%");  // unchanged: not written again
  terminal.Progress("done");           // shorter: padded over the longer text
  terminal.Message("Select objects!");
  terminal.EndProgress();  // nothing left to rub out
  // "collecting 5%" has 13 characters, so "done" is padded with 9 spaces. The message then rubs
  // out just 4, the length of the latest text.
  EXPECT_EQ(err.str(), "\rcollecting 5%\rdone         \r    \rmessage: Select objects!\n");
}

TEST_F(ConsoleTest, TheProgressLineFollowsTheActiveWindowsProgressBar) {
  TConsole console(out, err, true);
  auto* busy = new TBusyFm(nullptr);
  busy->Bar->SetPosition(40);
  busy->Show();
  ShowProgressOfActiveWindow(console);
  busy->Hide();
  ShowProgressOfActiveWindow(console);
  // The bar's position of 40 shows as 40%. With the form hidden, the second call blanks the 11
  // characters of "working 40%".
  EXPECT_EQ(err.str(), "\rworking 40%\r           \r");
}

TEST_F(ConsoleTest, OpenWindowsArePrintedOldestFirstThenClosed) {
  TConsole console(out, err, false);
  auto* older = new TToolFm(nullptr);
  // Never shown, so it must be missing from the output.
  auto* closed = new TToolFm(nullptr);
  auto* newer = new TBusyFm(nullptr);
  older->Show();
  newer->Show();
  newer->SetBorderIcons({});  // no close box: left for the library's unload
  older->Note->SetText("kept");
  PrintAndCloseOpenWindows(console);
  // These dumps are taken after the call, when older is already hidden, so a form has to dump the
  // same hidden as visible.
  EXPECT_EQ(out.str(),
            "== TToolFm \"Vexa\"\n" + widgets::Dump(*older) + "== TBusyFm \"Vexa\"\n" + widgets::Dump(*newer));
  EXPECT_NE(out.str().find("Note: kept\n"), std::string::npos);
  EXPECT_FALSE(older->Visible());
  EXPECT_FALSE(closed->Visible());
  EXPECT_TRUE(newer->Visible());
}

TEST_F(ConsoleTest, ResultsOnStandardErrorRubOutTheProgressLineFirst) {
  TConsole console(out, err, true);
  // From here Out() shares the error stream with the progress line, which is why the 13 characters
  // have to be blanked before the heading.
  console.ResultsToStandardError();
  console.Progress("collecting 5%");
  console.Out() << "== TeLengthFm \"Vexa\"\n";
  EXPECT_EQ(err.str(), "\rcollecting 5%\r             \r== TeLengthFm \"Vexa\"\n");
  EXPECT_EQ(out.str(), "");
}

TEST_F(ConsoleTest, AWindowIsPrintedAsItOpensOnlyOnceWhileItStaysOpen) {
  TConsole console(out, err, false);
  TWindowPrinter printer(console, {.AtOpening = true, .Controls = false});
  auto* first = new TToolFm(nullptr);
  first->Show();
  printer.LookForOpenedWindows();
  // A second look with nothing changed must print nothing more.
  printer.LookForOpenedWindows();
  auto* busy = new TBusyFm(nullptr);  // left to its timer: not printed
  busy->Show();
  auto* second = new TToolFm(nullptr);
  second->Show();
  printer.LookForOpenedWindows();
  EXPECT_EQ(out.str(),
            "== TToolFm \"Vexa\"\n" + widgets::Dump(*first) + "== TToolFm \"Vexa\"\n" + widgets::Dump(*second));

  // Hidden and shown again, it has opened again; a freed window is forgotten.
  out.str("");
  first->Hide();
  delete second;
  // Looks while first is hidden and second is already freed, so that the next look finds first
  // newly opened.
  printer.LookForOpenedWindows();
  first->Show();
  printer.LookForOpenedWindows();
  EXPECT_EQ(out.str(), "== TToolFm \"Vexa\"\n" + widgets::Dump(*first));
}

}  // namespace
}  // namespace vexa::cli
