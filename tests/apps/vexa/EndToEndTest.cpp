// The program as users run it: build/bin/vexa in a child process, on small SVG files
// written for each case. Tool issues add their cases here: run a command on a fixture,
// then check the printed windows, the messages and the written document.
#include "VexaProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vexa::testing {
namespace {

// Attributes on one line each, as the writer writes them, so that an untouched round
// trip gives the same bytes.
const std::string kSmallDrawing = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- two shapes and an extension of another program -->
<svg xmlns="http://www.w3.org/2000/svg" xmlns:x="urn:example:x" width="100mm" height="50mm" viewBox="0 0 100 50">
  <x:extension x:kind="unknown">keep me</x:extension>
  <rect id="r1" x="10" y="10" width="20" height="10" fill="red"/>
  <path id="p1" d="M 50,10 L 90,40" stroke="black"/>
</svg>
)";

// This is the file in the source tree, not a copy, so tests must leave it unchanged and send
// written output to their own folder.
const std::string kSample = std::string(VEXA_SOURCE_DIR) + "/examples/sign.svg";

// GoogleTest builds a new fixture object for each test, so the cases share no TVexaFolder object
// and do not depend on the order they run in.
class EndToEnd : public ::testing::Test {
 protected:
  TVexaFolder folder;
};

TEST_F(EndToEnd, VersionAndHelp) {
  const TProgramRun version = folder.Vexa({"--version"});
  EXPECT_EQ(version.ExitStatus, 0);
  // The whole output is compared, so even an extra line would fail; the longer help text below is
  // merely searched for its usage line.
  EXPECT_EQ(version.Out, std::string("vexa ") + VEXA_VERSION + "\n");

  const TProgramRun help = folder.Vexa({"--help"});
  EXPECT_EQ(help.ExitStatus, 0);
  EXPECT_NE(help.Out.find("Usage: vexa [OPTIONS] COMMAND DOCUMENT"), std::string::npos) << help.Out;
  EXPECT_EQ(help.Err, "");
}

TEST_F(EndToEnd, WrongUsageExitsWithTwoAndSaysWhy) {
  const std::string drawing = folder.Write("a.svg", kSmallDrawing);
  // Each case pairs the arguments with a text the error output must contain. The order of the
  // checks shows here: a missing command is reported before a missing document, and an unknown
  // command is refused even with a good document.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
      {{}, "vexa: COMMAND is required"},
      {{"length"}, "vexa: DOCUMENT is required"},
      {{"measure", drawing}, "vexa: unknown command measure"},
      {{"40", drawing}, "vexa: unknown command 40"},
      {{"length", drawing, "--frobnicate"}, "--frobnicate"},
      {{"length", drawing, "--set", "Width"}, "vexa: --set Width: expected NAME=VALUE"},
      {{"length", drawing, "--decimal", "x"}, "vexa: --decimal x: expected , or ."},
  };
  for (const auto& [arguments, message] : cases) {
    const TProgramRun run = folder.Vexa(arguments);
    EXPECT_EQ(run.ExitStatus, 2) << message;
    EXPECT_NE(run.Err.find(message), std::string::npos) << run.Err;
    // Scripts may read standard output, so a refused command line must print nothing there.
    EXPECT_EQ(run.Out, "");
  }
}

TEST_F(EndToEnd, ADocumentThatCannotBeReadExitsWithOneNamingTheFile) {
  // Three ways to be unreadable: no XML at all, well-formed XML with another root element, and a
  // drawing cut at half its length, which loses the closing svg tag.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"not-xml.svg", "this is no drawing"},
      {"page.svg", "<html><body/></html>"},
      {"truncated.svg", kSmallDrawing.substr(0, kSmallDrawing.size() / 2)},
  };
  for (const auto& [name, contents] : cases) {
    const std::string file = folder.Write(name, contents);
    const TProgramRun run = folder.Vexa({"length", file});
    EXPECT_EQ(run.ExitStatus, 1) << name;
    // rfind with position 0 can match at the very start alone, so this checks that the message
    // begins with the prefix. The reason after the colon is left open.
    EXPECT_EQ(run.Err.rfind("vexa: cannot read " + file + ": ", 0), 0u) << run.Err;
    // The first newline must be the last character, which means one line. An empty string would
    // pass too, since npos equals size_t(0) - 1, but the prefix check above rules that out.
    EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << "one line: " << run.Err;
    EXPECT_EQ(run.Out, "");
  }
  const TProgramRun missing = folder.Vexa({"length", folder.File("missing.svg")});
  EXPECT_EQ(missing.ExitStatus, 1);
  EXPECT_EQ(missing.Err.rfind("vexa: cannot read " + folder.File("missing.svg") + ": ", 0), 0u) << missing.Err;
}

TEST_F(EndToEnd, ElementsLeftOutForAbsurdNumbersAreNamedBeforeTheToolsMessage) {
  // Each element fails differently: 1e400 is beyond a double (about 1.8e308), NaN is not a number,
  // and the rectangle's 1e10 is fine until the scale makes it 1e310.
  const std::string file = folder.Write("absurd.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100mm" height="100mm" viewBox="0 0 100 100">
  <path id="a" d="M 1e400 0 L 5 0 L 5 5 Z"/>
  <path id="b" d="M 0 0 L NaN 5 L 5 5 Z"/>
  <rect id="c" width="1e10" height="1e10" transform="scale(1e300)"/>
</svg>
)svg");
  const TProgramRun run = folder.Vexa({"length", file});
  EXPECT_EQ(run.ExitStatus, 0);
  // The full text is compared to fix the order of the two lines. Leaving elements out is a
  // warning, so the status stays 0; with all three gone the tool has no objects to measure and
  // says so.
  EXPECT_EQ(run.Err, "vexa: " + file + ": left out 3 elements whose numbers are out of range or not numbers\n" +
                         "message: Select objects!\n");
}

TEST_F(EndToEnd, AnUntouchedDocumentIsWrittenToOutputAsItWas) {
  const std::string drawing = folder.Write("a.svg", kSmallDrawing);
  const TProgramRun run = folder.Vexa({"length", drawing, "-o", folder.File("out.svg")});
  EXPECT_EQ(run.ExitStatus, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  // Compared byte for byte, so a change in the writer's spacing or attribute order fails here. The
  // input is checked as well, because -o must not touch it.
  EXPECT_EQ(TVexaFolder::Read(folder.File("out.svg")), kSmallDrawing);
  EXPECT_EQ(TVexaFolder::Read(drawing), kSmallDrawing);
}

TEST_F(EndToEnd, OutputMayBeTheDocumentItself) {
  const std::string drawing = folder.Write("a.svg", kSmallDrawing);
  // The options stand before the command here, which covers that order of arguments too.
  const TProgramRun run = folder.Vexa({"-o", drawing, "length", drawing});
  EXPECT_EQ(run.ExitStatus, 0) << run.Err;
  EXPECT_EQ(TVexaFolder::Read(drawing), kSmallDrawing);
  // Only the document itself is left in the folder: no temporary file stays behind.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    // The iterator does not descend, and folders are passed over, so a subfolder would not upset
    // the list of names.
    if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{"a.svg"});
}

TEST_F(EndToEnd, WithoutOutputAnUnchangedDocumentIsNotWritten) {
  const std::string drawing = folder.Write("a.svg", kSmallDrawing);
  // Rewriting the same bytes would pass a comparison of contents; the modification time is what
  // can reveal a needless write. It must be taken after the fixture is written and before the run.
  const auto before = std::filesystem::last_write_time(drawing);
  const TProgramRun run = folder.Vexa({"length", drawing});
  EXPECT_EQ(run.ExitStatus, 0) << run.Err;
  EXPECT_EQ(std::filesystem::last_write_time(drawing), before);
  EXPECT_EQ(TVexaFolder::Read(drawing), kSmallDrawing);
}

TEST_F(EndToEnd, AnOutputThatCannotBeWrittenExitsWithOne) {
  const std::string drawing = folder.Write("a.svg", kSmallDrawing);
  // A regular file as the parent folder fails for every user, root included.
  const std::string output = drawing + "/out.svg";
  const TProgramRun run = folder.Vexa({"length", drawing, "-o", output});
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_EQ(run.Err.rfind("vexa: cannot write " + output + ": ", 0), 0u) << run.Err;
  // A failed write must leave the input as it was, also when the output path runs through it.
  EXPECT_EQ(TVexaFolder::Read(drawing), kSmallDrawing);
}

TEST_F(EndToEnd, SelectingUnknownIdsIsWrongUsage) {
  const std::string drawing = folder.Write("a.svg", kSmallDrawing);
  // The ids are given in the reverse of their document order, which must be accepted.
  const TProgramRun known = folder.Vexa({"length", drawing, "--select", "p1,r1"});
  EXPECT_EQ(known.ExitStatus, 0) << known.Err;

  const TProgramRun unknown = folder.Vexa({"length", drawing, "--select", "r1,nope,gone", "-o", folder.File("o.svg")});
  EXPECT_EQ(unknown.ExitStatus, 2);
  EXPECT_NE(unknown.Err.find("--select r1,nope,gone: "), std::string::npos) << unknown.Err;
  // The space matters: the echoed option contains "nope,gone", so this text can match just the
  // list of unknown ids. That list names both of them and not the known r1.
  EXPECT_NE(unknown.Err.find("nope, gone"), std::string::npos) << unknown.Err;
  EXPECT_FALSE(std::filesystem::exists(folder.File("o.svg")));  // nothing runs, nothing is written

  // A later --select is checked when its turn comes: here after the about window closed.
  const TProgramRun later = folder.Vexa({"about", drawing, "--key", "esc", "--select", "nope"});
  EXPECT_EQ(later.ExitStatus, 2);
  EXPECT_NE(later.Err.find("--select nope: "), std::string::npos) << later.Err;
}

TEST_F(EndToEnd, TheSampleSignRunsAndStaysAsItIs) {
  const std::string before = TVexaFolder::Read(kSample);
  // Stops here if the sample reads as empty, since two empty strings would make the comparison
  // below pass without proving anything.
  ASSERT_FALSE(before.empty());
  const TProgramRun run = folder.Vexa({"length", kSample});
  EXPECT_EQ(run.ExitStatus, 0) << run.Err;
  EXPECT_EQ(TVexaFolder::Read(kSample), before);

  // Written out, it reads back and writes the same again, with every element kept.
  ASSERT_EQ(folder.Vexa({"length", kSample, "-o", folder.File("once.svg")}).ExitStatus, 0);
  ASSERT_EQ(folder.Vexa({"length", folder.File("once.svg"), "-o", folder.File("twice.svg")}).ExitStatus, 0);
  const std::string once = TVexaFolder::Read(folder.File("once.svg"));
  // The second output is compared with the first, not with the sample: the writer may lay the
  // sample out differently once, but its own output must come through unchanged.
  EXPECT_EQ(TVexaFolder::Read(folder.File("twice.svg")), once);
  for (const char* id : {"frame", "logo", "logo-mark", "mark-O", "letter-A", "letter-G", "letter-S2", "tagline"}) {
    // The closing quote is part of the search, so "logo" cannot be satisfied by "logo-mark".
    EXPECT_NE(once.find(std::string("id=\"") + id + "\""), std::string::npos) << id;
  }
  const TProgramRun selected = folder.Vexa({"length", kSample, "--select", "letter-A,logo,frame,tagline,mark-P"});
  EXPECT_EQ(selected.ExitStatus, 0) << selected.Err;
}

TEST_F(EndToEnd, AFloatingWindowIsPrintedAtTheEnd) {
  const std::string drawing = folder.Write("a.svg", kSmallDrawing);
  // The rectangle's outline (2 x (20 + 10)) and the line (a 30-40-50 triangle's side).
  const TProgramRun point = folder.Vexa({"length", drawing, "--decimal", "."});
  EXPECT_EQ(point.ExitStatus, 0) << point.Err;
  EXPECT_EQ(point.Out.rfind("== TeLengthFm \"Vexa\"\n", 0), 0u) << point.Out;
  // The newlines on both sides pin the whole line, so neither 110.00001 nor a longer control name
  // would match.
  EXPECT_NE(point.Out.find("\nVexaNumericEdit1: 110.0000\n"), std::string::npos) << point.Out;

  const TProgramRun comma = folder.Vexa({"length", drawing, "--decimal", ","});
  EXPECT_NE(comma.Out.find("\nVexaNumericEdit1: 110,0000\n"), std::string::npos) << comma.Out;
}

TEST_F(EndToEnd, AToolsOwnMessageStillMeansTheCommandRan) {
  const std::string drawing = folder.Write("a.svg", kSmallDrawing);
  const TProgramRun run = folder.Vexa({"length", drawing, "--select", ""});
  // The status tells whether the command ran, not what the tool made of it. Status 1 is for files
  // that cannot be read or written, 2 for wrong usage.
  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_EQ(run.Err, "message: Select objects!\n");
}

TEST_F(EndToEnd, ClipboardTextsArePrintedAndSaveDialogsGetTheNamesGiven) {
  const std::string drawing = folder.Write("a.svg", kSmallDrawing);
  // The actions are carried out in the order given, and --save-as answers the save dialog. The
  // name has no extension, yet the file is looked for as report.csv below, so the extension must
  // be added on the way.
  const TProgramRun run = folder.Vexa({"cost", drawing, "--click", "N1", "--click", "qwer1", "--save-as",
                                       folder.File("report")});
  EXPECT_EQ(run.ExitStatus, 0) << run.Err;
  EXPECT_NE(run.Out.find("clipboard: " + drawing + "\n"), std::string::npos) << run.Out;  // the file name
  EXPECT_NE(run.Out.find("== TeCostFm \"Vexa\"\n"), std::string::npos) << run.Out;
  EXPECT_FALSE(TVexaFolder::Read(folder.File("report.csv")).empty());
}

TEST_F(EndToEnd, AChangedDocumentIsSavedOverItselfInPlace) {
  const std::string drawing = folder.Write("a.svg", kSmallDrawing);
  const TProgramRun run = folder.Vexa({"bbox", drawing, "--select", "r1", "--set", "VexaNumericEdit1=2", "--in-place"});
  EXPECT_EQ(run.ExitStatus, 0) << run.Err;
  const std::string written = TVexaFolder::Read(drawing);
  // Makes sure the tool really changed the drawing; otherwise the checks below would hold for an
  // untouched file.
  EXPECT_NE(written, kSmallDrawing);
  // The comment, the foreign element and both ids must survive, so saving a changed document has
  // to keep the parts the tool knows nothing about.
  for (const char* kept : {"<!-- two shapes and an extension of another program -->",
                           "<x:extension x:kind=\"unknown\">keep me</x:extension>", "id=\"r1\"", "id=\"p1\""}) {
    EXPECT_NE(written.find(kept), std::string::npos) << kept;
  }
}

TEST_F(EndToEnd, TheAboutWindowTakesTheUsersActions) {
  const std::string drawing = folder.Write("a.svg", kSmallDrawing);
  // The about window opens by name and by the numbers 50 to 53, and all five must behave alike.
  for (const char* command : {"about", "50", "51", "52", "53"}) {
    const TProgramRun run = folder.Vexa({command, drawing});
    EXPECT_EQ(run.ExitStatus, 0) << command << run.Err;
    EXPECT_EQ(run.Out, "") << "a modal window is closed before the end";
    EXPECT_EQ(run.Err, "");
  }
  // The help button shows the address in a message; it is printed and confirmed.
  const TProgramRun help = folder.Vexa({"about", drawing, "--click", "HelpButton", "--click", "HelpButton"});
  EXPECT_EQ(help.ExitStatus, 0) << help.Err;
  const std::string message = std::string("message: ") + VEXA_HELP_ADDRESS + "\n";
  EXPECT_EQ(help.Err, message + message);

  const TProgramRun escaped = folder.Vexa({"about", drawing, "--key", "esc", "--click", "HelpButton"});
  EXPECT_EQ(escaped.ExitStatus, 2) << "Escape closed the window before the click";
  // The exact text shows that the click itself was refused, after --key had already been carried
  // out.
  EXPECT_EQ(escaped.Err, "vexa: --click HelpButton: no open window has a control named HelpButton\n");
}

// The program carries the library inside it, so the about window shows the program's
// own version, not that of a library file missing from the settings folder.
TEST_F(EndToEnd, TheAboutWindowShowsTheProgramsVersion) {
  const std::string drawing = folder.Write("a.svg", kSmallDrawing);
  // Without --show the about window prints nothing, as the test above expects, so the option is
  // needed to see the version.
  const TProgramRun run = folder.Vexa({"about", drawing, "--show"});
  EXPECT_EQ(run.ExitStatus, 0) << run.Err;
  EXPECT_NE(run.Out.find(std::string("version: ") + VEXA_VERSION + "\n"), std::string::npos) << run.Out;
}

TEST_F(EndToEnd, AnActionNoWindowCanTakeIsWrongUsage) {
  const std::string drawing = folder.Write("a.svg", kSmallDrawing);
  const TProgramRun run = folder.Vexa({"about", drawing, "--set", "NoSuchControl=12", "-o", folder.File("o.svg")});
  // An action that fails ends the run before the document is written, so even with -o there must
  // be no output file.
  EXPECT_EQ(run.ExitStatus, 2);
  EXPECT_EQ(run.Err, "vexa: --set NoSuchControl=12: no open window has a control named NoSuchControl\n");
  EXPECT_FALSE(std::filesystem::exists(folder.File("o.svg")));
}

TEST_F(EndToEnd, ProgressIsShownOnlyWhenStandardErrorIsATerminal) {
  const TProgramRun piped = folder.Vexa({"length", kSample});
  EXPECT_EQ(piped.ExitStatus, 0);
  // A carriage return is how the progress line is redrawn, so its absence shows that no progress
  // reached the pipe.
  EXPECT_EQ(piped.Err.find('\r'), std::string::npos) << piped.Err;

  // The second argument asks for a terminal as standard error; the command is otherwise the same
  // as above.
  const TProgramRun terminal = folder.Vexa({"length", kSample}, true);
  EXPECT_EQ(terminal.ExitStatus, 0);
  EXPECT_NE(terminal.Err.find("\rcollecting 0%"), std::string::npos) << terminal.Err;
  // The line is rubbed out before the tool's message and at the end.
  EXPECT_EQ(terminal.Err.find("collecting", terminal.Err.find("message: ")), std::string::npos) << terminal.Err;
}

TEST_F(EndToEnd, TheSettingsRootReceivesNoFileFromACommandThatSavesNothing) {
  const std::string drawing = folder.Write("a.svg", kSmallDrawing);
  // An assertion, because a run that failed early would also leave no settings behind and the next
  // check would mean nothing.
  ASSERT_EQ(folder.Vexa({"about", drawing}).ExitStatus, 0);
  // The root folder itself must be absent, not just empty: it may be created when there is
  // something to save, not at start.
  EXPECT_FALSE(std::filesystem::exists(folder.Root()));
}

}  // namespace
}  // namespace vexa::testing
