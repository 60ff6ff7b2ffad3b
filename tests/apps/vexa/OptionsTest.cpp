/*
 * Checks the command line parser without starting the program. Each parsing test passes its words
 * through Parse, which hands them to ParseCommandLine with string streams in place of the standard
 * ones and returns the parsed result with both texts. A result either holds options to run with,
 * or holds none and an exit status: zero after --version and --help, kExitUsage after wrong usage.
 * The lookups between command names and table numbers are tested directly.
 */
#include "Options.h"

#include "RunError.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace vexa::cli {
namespace {

struct TParse {
  TParsedCommandLine Parsed;
  std::string Out;
  std::string Err;
};

// `words` is taken by value because the program name has to be put in front, as argv[0]. The
// pointers are collected only after that insertion, which may move the strings, and `words` must
// not change again until ParseCommandLine returns.
TParse Parse(std::vector<std::string> words) {
  words.insert(words.begin(), "vexa");
  std::vector<const char*> argv;
  for (const std::string& word : words) argv.push_back(word.c_str());
  std::ostringstream out;
  std::ostringstream err;
  TParse result;
  result.Parsed = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
  result.Out = out.str();
  result.Err = err.str();
  return result;
}

TEST(CommandNumber, NamesAndTableNumbers) {
  // A command may be given by name or by number, and a number stands for itself: "2" and "length"
  // both give 2.
  const std::vector<std::pair<std::string, std::int32_t>> cases{
      {"length", 2},  {"area", 3},      {"cost", 4},  {"weeding", 25}, {"grid", 26},   {"cropmarks", 27},
      {"bbox", 38},   {"align", 39},    {"setsize", 41}, {"replace", 47}, {"about", 50}, {"2", 2},
      {"51", 51},     {"52", 52},       {"53", 53},   {"47", 47},
  };
  for (const auto& [text, number] : cases) EXPECT_EQ(CommandNumber(text), number) << text;
}

TEST(CommandNumber, NamesOfNumbers) {
  // The way back is not one to one: 51 and 53 are also called about, while CommandNumber("about")
  // gives 50. Numbers outside the table, such as 1, 54 and -1, give an empty name.
  const std::vector<std::pair<std::int32_t, std::string>> cases{
      {2, "length"}, {26, "grid"}, {50, "about"}, {51, "about"}, {53, "about"}, {1, ""}, {54, ""}, {-1, ""},
  };
  for (const auto& [number, name] : cases) EXPECT_EQ(CommandName(number), name) << number;
}

TEST(CommandNumber, AnythingElseIsNoCommand) {
  // The whole text has to match, in its exact case, so "2x", " 2" and "Length" fail. The last
  // number does not fit in 32 bits and must be refused, not wrapped into some valid command.
  for (const char* text : {"", "0", "1", "5", "40", "54", "-1", "2x", " 2", "Length", "about50", "99999999999"}) {
    EXPECT_EQ(CommandNumber(text), std::nullopt) << text;
  }
}

TEST(ParseCommandLine, ActionsKeepTheirInterleavedOrder) {
  // The command and the document stand between the options on purpose: positional words may come
  // anywhere, and the actions still keep the order in which they were typed, across their
  // different kinds.
  const TParse parse = Parse({"--select", "a,b", "cost", "--set", "Width=12.5", "sign.svg", "--click", "OkBtn",
                              "--select", "c", "--type", "Name=x=y", "--dblclick", "List=3", "--key", "esc"});
  // `Options` is optional, so it is asserted before it is dereferenced; on failure the parser's
  // own message explains why.
  ASSERT_TRUE(parse.Parsed.Options) << parse.Err;
  const TOptions& options = *parse.Parsed.Options;
  EXPECT_EQ(options.Command, 4);
  EXPECT_EQ(options.Document, "sign.svg");
  const std::vector<std::string> described{"--select a,b", "--set Width=12.5", "--click OkBtn", "--select c",
                                           "--type Name=x=y", "--dblclick List=3", "--key esc"};
  // The sizes must agree before the loop, which indexes both lists with the same `i`.
  ASSERT_EQ(options.Actions.size(), described.size());
  for (std::size_t i = 0; i < described.size(); ++i) EXPECT_EQ(options.Actions[i].Describe(), described[i]);
  EXPECT_EQ(options.Actions[1].Name, "Width");
  EXPECT_EQ(options.Actions[1].Value, "12.5");
  EXPECT_EQ(options.Actions[4].Name, "Name");
  EXPECT_EQ(options.Actions[4].Value, "x=y");  // only the first "=" splits
}

TEST(ParseCommandLine, SettingsOfTheRun) {
  const TParse parse = Parse({"-o", "out.svg", "--root", "/tmp/r", "--decimal", ",", "--save-as", "a.csv",
                              "about", "in.svg", "--save-as", "b.csv", "--set=Edit1=", "--select", ""});
  ASSERT_TRUE(parse.Parsed.Options) << parse.Err;
  const TOptions& options = *parse.Parsed.Options;
  EXPECT_EQ(options.Command, 50);
  EXPECT_EQ(options.Output, "out.svg");
  EXPECT_EQ(options.Root, "/tmp/r");
  EXPECT_EQ(options.DecimalSeparator, ',');
  EXPECT_EQ(options.SaveAs, (std::vector<std::string>{"a.csv", "b.csv"}));
  ASSERT_EQ(options.Actions.size(), 2u);
  EXPECT_EQ(options.Actions[0].Value, "");  // an edit may be emptied
  EXPECT_EQ(options.Actions[1].Name, "");   // selects nothing
}

TEST(ParseCommandLine, StandardStreamsAndTheWaysOfPrinting) {
  const TParse parse = Parse({"--show", "--json", "grid", "-", "-o", "-"});
  ASSERT_TRUE(parse.Parsed.Options) << parse.Err;
  const TOptions& options = *parse.Parsed.Options;
  EXPECT_TRUE(options.ReadsStandardInput());
  EXPECT_TRUE(options.WritesStandardOutput());
  EXPECT_TRUE(options.Show);
  EXPECT_TRUE(options.Json);
  EXPECT_FALSE(options.Controls);
  EXPECT_FALSE(options.InPlace);

  // Only a bare "-" means a standard stream; any other spelling of the path is an ordinary file.
  const TParse controls = Parse({"--controls", "cost", "./-"});
  ASSERT_TRUE(controls.Parsed.Options) << controls.Err;
  EXPECT_TRUE(controls.Parsed.Options->Controls);
  EXPECT_FALSE(controls.Parsed.Options->ReadsStandardInput()) << "a file named - is given as ./-";
}

// Settings that were not given stay empty instead of taking a default here, so later code can tell
// "not given" from a chosen value.
TEST(ParseCommandLine, DefaultsLeaveTheRunAsItIs) {
  const TParse parse = Parse({"length", "in.svg"});
  ASSERT_TRUE(parse.Parsed.Options);
  const TOptions& options = *parse.Parsed.Options;
  EXPECT_FALSE(options.Output);
  EXPECT_FALSE(options.Root);
  EXPECT_FALSE(options.DecimalSeparator);
  EXPECT_TRUE(options.SaveAs.empty());
  EXPECT_TRUE(options.Actions.empty());
  EXPECT_FALSE(options.InPlace || options.Show || options.Controls || options.Json);
  EXPECT_FALSE(options.ReadsStandardInput() || options.WritesStandardOutput());
}

TEST(ParseCommandLine, WrongUsageIsExitStatusTwoWithTheReason) {
  // Each pair holds the words and a piece of the message they must cause. A second -o is refused
  // although --save-as may repeat, and an empty name is refused for --click although --select
  // accepts one.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
      {{}, "COMMAND is required"},
      {{"length"}, "DOCUMENT is required"},
      {{"length", "a.svg", "b.svg"}, "b.svg"},
      {{"lenght", "a.svg"}, "unknown command lenght"},
      {{"5", "a.svg"}, "unknown command 5"},
      {{"length", "a.svg", "--bogus"}, "--bogus"},
      {{"length", "a.svg", "--set", "Width"}, "--set Width: expected NAME=VALUE"},
      {{"length", "a.svg", "--set", "=5"}, "--set =5: expected NAME=VALUE"},
      {{"length", "a.svg", "--dblclick", "List"}, "--dblclick List: expected NAME=VALUE"},
      {{"length", "a.svg", "--key", "enter"}, "--key enter: the only key is esc"},
      {{"length", "a.svg", "--click", ""}, "--click: expected the name of a control"},
      {{"length", "a.svg", "--decimal", ";"}, "--decimal ;: expected , or ."},
      {{"length", "a.svg", "--select"}, "--select"},
      {{"length", "a.svg", "-o", "x", "-o", "y"}, "-o"},
      {{"grid", "a.svg", "--in-place", "-o", "b.svg"}, "--in-place and -o: give one of them"},
      {{"grid", "-", "--in-place"}, "--in-place: the document comes from standard input; give -o FILE to write it"},
      {{"grid", "a.svg", "--controls", "-o", "b.svg"}, "--controls writes no document; leave out -o and --in-place"},
      {{"grid", "a.svg", "--controls", "--in-place"}, "--controls writes no document"},
  };
  for (const auto& [words, reason] : cases) {
    const TParse parse = Parse(words);
    EXPECT_FALSE(parse.Parsed.Options) << reason;
    EXPECT_EQ(parse.Parsed.ExitStatus, kExitUsage) << reason;
    // The message starts with the program's name, and standard output stays empty, so a script
    // reading that output never takes an error for a result.
    EXPECT_EQ(parse.Err.rfind("vexa: ", 0), 0u) << parse.Err;
    EXPECT_NE(parse.Err.find(reason), std::string::npos) << parse.Err;
    EXPECT_EQ(parse.Out, "");
  }
}

TEST(ParseCommandLine, VersionAndHelpEndTheRunWithoutError) {
  const TParse version = Parse({"--version"});
  // No options and exit status 0 together mean that the run is over and went well; the missing
  // options alone would not tell this from wrong usage.
  EXPECT_FALSE(version.Parsed.Options);
  EXPECT_EQ(version.Parsed.ExitStatus, 0);
  EXPECT_EQ(version.Out, std::string("vexa ") + VEXA_VERSION + "\n");

  const TParse help = Parse({"--help"});
  EXPECT_FALSE(help.Parsed.Options);
  EXPECT_EQ(help.Parsed.ExitStatus, 0);
  EXPECT_NE(help.Out.find("Usage: vexa"), std::string::npos);
  EXPECT_NE(help.Out.find("cropmarks (27)"), std::string::npos);
  EXPECT_NE(help.Out.find("--dblclick NAME=ROW"), std::string::npos);
  EXPECT_EQ(help.Err, "");
}

// The expected pieces include their line breaks and padding, so the layout is tested too.
// Descriptions start 16 characters after the indent: "cropmarks (27)" takes 14 and two spaces,
// "length (2)" takes 10 and six. A change of the column width or of a description has to be
// repeated here.
TEST(ParseCommandLine, HelpListsEveryCommandOfTheTableOnALineOfItsOwn) {
  const TParse help = Parse({"--help"});
  EXPECT_NE(help.Out.find("\nCommands:\n"
                          "  length (2)      the cut length of the selected outlines, with a price per length\n"
                          "  area (3)        the filled area of the selection, holes subtracted\n"),
            std::string::npos)
      << help.Out;
  // The numbers that repeat a row follow its line; the command-line-only tools come
  // after the last, then the actions.
  EXPECT_NE(help.Out.find("\n  cropmarks (27)  crop marks around the selection\n"), std::string::npos) << help.Out;
  EXPECT_NE(help.Out.find("\n  about (50)      the library's version and the help address; also 51, 52, 53\n\n"
                          "Command-line only (not in the plug-in's menu):\n"
                          "  cut             write the selection as an HPGL cut file for a vinyl cutter to -o FILE.plt\n\n"
                          "Actions, taken in the order given:\n"),
            std::string::npos)
      << help.Out;
  EXPECT_NE(help.Out.find("run vexa --controls COMMAND DOCUMENT"), std::string::npos) << help.Out;
}

}  // namespace
}  // namespace vexa::cli
