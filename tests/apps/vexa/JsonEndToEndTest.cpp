// --json as a shop's script reads it: the output parsed back, compared with the text dump.
#include "VexaProgram.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace vexa::testing {
namespace {

using nlohmann::json;

// The viewBox matches the page size number for number, so one user unit is one millimetre: R is 40
// x 30 mm and M is 10 x 20 mm.
const std::string kDrawing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200mm" height="100mm" viewBox="0 0 200 100">
  <rect id="R" x="10" y="10" width="40" height="30"/>
  <rect id="M" x="100" y="50" width="10" height="20"/>
</svg>
)";

// The dump's lines of one control: "Name: header" and "Name[i]: row".
std::vector<std::string> DumpLinesOf(const std::string& out, const std::string& name) {
  std::vector<std::string> lines;
  std::istringstream stream(out);
  for (std::string line; std::getline(stream, line);) {
    // A search from position 0 that must hit at 0 is a "starts with" test. The ": " or "[" after
    // the name keeps a longer name out, so ListView1 does not also collect the lines of
    // ListView10.
    if (line.rfind(name + ": ", 0) == 0 || line.rfind(name + "[", 0) == 0) lines.push_back(line);
  }
  return lines;
}

// The same lines rebuilt from a control of the JSON output.
std::vector<std::string> DumpLinesOf(const json& control) {
  // A missing key makes at() throw, which fails the calling test. Rows come out in array order
  // after the header, in the dump's own layout, so the two overloads' results can be compared with
  // ==. A row 0 with cells "a" and "b" becomes "Name[0]: a", a tab, then "b".
  const std::string name = control.at("name");
  std::vector<std::string> lines{name + ": " + control.at("text").get<std::string>()};
  for (std::size_t i = 0; i < control.at("rows").size(); ++i) {
    const json& cells = control.at("rows")[i];
    std::string row;
    for (std::size_t c = 0; c < cells.size(); ++c) {
      if (c > 0) row += '\t';
      row += cells[c].get<std::string>();
    }
    lines.push_back(name + "[" + std::to_string(i) + "]: " + row);
  }
  return lines;
}

// The result points into `window`, so the parsed report must outlive it; callers keep the report
// in a named variable. The first control of that name is taken, and nullptr means there is none,
// hence the ASSERT_NE before each use.
const json* FindControl(const json& window, const std::string& name) {
  for (const json& control : window.at("controls")) {
    if (control.at("name") == name) return &control;
  }
  return nullptr;
}

class JsonEndToEnd : public ::testing::Test {
 protected:
  TVexaFolder folder;
  // Members are initialised in the order they are declared, so `folder` has to stay above this
  // line, which already writes through it.
  std::string drawing = folder.Write("drawing.svg", kDrawing);

  void SetUp() override {
    // These two prices show up in the cost report as "12 | Banner" and "5 | Plotter". Changing a
    // name or a Cost here changes the cells that the cost test expects.
    folder.Write("root/ini/AI/Cost/Sheet.ini", "[Banner]\nCost=0.012\n");
    folder.Write("root/ini/AI/Cost/Cut.ini", "[Plotter]\nCost=0.005\n");
  }

  // Runs `vexa` and parses its standard output as one JSON object.
  json Json(const std::vector<std::string>& arguments, int exitStatus = 0) {
    const TProgramRun run = folder.Vexa(arguments);
    // An EXPECT is used because ASSERT macros cannot stand in a function that returns a value. If
    // the output is no JSON, parse throws and the test fails there, after the exit status and
    // standard error have been reported.
    EXPECT_EQ(run.ExitStatus, exitStatus) << run.Err;
    return json::parse(run.Out);
  }
};

// The same command runs twice, differing only in --json, so any difference between the two outputs
// comes from the way of printing. --decimal fixes the point that the expected numbers are written
// with.
TEST_F(JsonEndToEnd, TheCostReportsRowsAreThoseOfTheTextDump) {
  const std::vector<std::string> cost{"cost", drawing, "--decimal", ".", "--click", "N4"};
  const TProgramRun text = folder.Vexa(cost);
  ASSERT_EQ(text.ExitStatus, 0) << text.Err;
  std::vector<std::string> withJson = cost;
  withJson.push_back("--json");
  const json report = Json(withJson);

  EXPECT_EQ(report.at("command"), "cost");
  EXPECT_EQ(report.at("number"), 4);
  EXPECT_EQ(report.at("messages"), json::array());
  EXPECT_EQ(report.at("clipboard"), json::array({"0.607"}));
  // No -o was given and the report leaves the drawing alone, so `written` is null rather than an
  // empty string.
  EXPECT_EQ(report.at("document"), json({{"changed", false}, {"written", nullptr}}));
  EXPECT_EQ(report.at("error"), nullptr);
  // The size is asserted before the element is taken, since indexing a const json array past its
  // end is undefined.
  ASSERT_EQ(report.at("windows").size(), 1u);
  const json& window = report.at("windows")[0];
  EXPECT_EQ(window.at("class"), "TeCostFm");
  EXPECT_EQ(window.at("caption"), "Vexa");
  EXPECT_EQ(window.at("when"), "end");
  const json* list = FindControl(window, "ListView1");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->at("class"), "TListView");
  // Two objects, the empty row and the totals row; the second object's cells.
  ASSERT_EQ(list->at("rows").size(), 4u);
  EXPECT_EQ(list->at("rows")[1],
            json({"2", "---", "0.02", "12 | Banner", "0.24", "0.0002", "0", "5 | Plotter", "0", "0.24"}));
  // This compares the header and all rows at once, so a row missing or added on either side fails,
  // as does a cell that differs.
  EXPECT_EQ(DumpLinesOf(*list), DumpLinesOf(text.Out, "ListView1"));
  // Every control the dump shows is there with the dump's text.
  const json* ok = FindControl(window, "OKButton");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->at("text"), "OK");
  // The newlines on both sides make this match a whole line, not the end of a longer control name
  // or the start of a longer text.
  EXPECT_NE(text.Out.find("\nOKButton: OK\n"), std::string::npos);
}

TEST_F(JsonEndToEnd, MessagesAndTheDocumentsFateAreInTheObject) {
  // An empty --select leaves nothing selected: the run still exits with 0, opens no window and
  // gives its one message in the object.
  const json empty = Json({"length", drawing, "--select", "", "--json"});
  EXPECT_EQ(empty.at("messages"), json::array({"Select objects!"}));
  EXPECT_EQ(empty.at("windows"), json::array());

  const json boxed = Json({"bbox", drawing, "--select", "R", "--json", "-o", folder.File("out.svg")});
  EXPECT_EQ(boxed.at("document"), json({{"changed", true}, {"written", folder.File("out.svg")}}));

  // Refused: the reason is in the object as well as on standard error.
  const json refused = Json({"bbox", drawing, "--select", "R", "--json"}, 2);
  EXPECT_EQ(refused.at("document"), json({{"changed", true}, {"written", nullptr}}));
  EXPECT_EQ(refused.at("error"), "bbox changed the document; give -o FILE to write it, or --in-place to save over " +
                                     drawing);
}

TEST_F(JsonEndToEnd, MessagesStayOutOfStandardErrorAndTheDocumentKeepsStandardOutput) {
  const TProgramRun empty = folder.Vexa({"length", drawing, "--select", "", "--json"});
  EXPECT_EQ(empty.Err, "");

  // With "-o -" standard output belongs to the document, so the JSON object moves to standard
  // error. Parsing all of run.Err also proves that nothing else was printed there.
  const TProgramRun piped = folder.VexaReading(kDrawing, {"bbox", "-", "--select", "R", "--json", "-o", "-"});
  ASSERT_EQ(piped.ExitStatus, 0) << piped.Err;
  EXPECT_EQ(piped.Out.rfind("<svg ", 0), 0u) << piped.Out;
  EXPECT_EQ(json::parse(piped.Err).at("document").at("written"), "-");
}

TEST_F(JsonEndToEnd, WithShowAndControlsEachWindowIsThereAsItOpened) {
  // --set asks for 2, yet the window is expected to show 10: with --show it is described as it
  // opened, before the action touches it.
  const json shown = Json({"grid", drawing, "--show", "--json", "--set", "GC=2", "-o", folder.File("out.svg")});
  ASSERT_EQ(shown.at("windows").size(), 1u);
  EXPECT_EQ(shown.at("windows")[0].at("when"), "opened");
  const json* columns = FindControl(shown.at("windows")[0], "GC");
  ASSERT_NE(columns, nullptr);
  EXPECT_EQ(columns->at("text"), "10");
  EXPECT_EQ(columns->at("value"), "10");

  // --controls lists a window with the choices of its controls and leaves the document unchanged,
  // so no -o is needed here.
  const json listed = Json({"grid", drawing, "--controls", "--json"});
  ASSERT_EQ(listed.at("windows").size(), 1u);
  const json* units = FindControl(listed.at("windows")[0], "egUnits");
  ASSERT_NE(units, nullptr);
  EXPECT_EQ(units->at("items"), json::array({"mm", "M", "inch"}));
  EXPECT_EQ(listed.at("document"), json({{"changed", false}, {"written", nullptr}}));
}

}  // namespace
}  // namespace vexa::testing
