// The cost report as users run it: `vexa cost` with price lists in the settings root,
// checked by the printed table, the saved report and the clipboard.
#include "VexaProgram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa::testing {
namespace {

// Two rectangles: 40 x 30 mm and 10 x 20 mm (line 2: 200 mm², 0.0002 m²).
const std::string kDrawing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200mm" height="100mm" viewBox="0 0 200 100">
  <rect id="R" x="10" y="10" width="40" height="30"/>
  <rect id="M" x="100" y="50" width="10" height="20"/>
</svg>
)";

// Prices per millimetre; the report shows them per metre.
const std::string kSheets = "[Banner]\nCost=0.012\n[Film]\nCost=0.02\n";
const std::string kCuts = "[Plotter]\nCost=0.005\n[Laser]\nCost=0.01\n";

const std::string kHeader = "ListView1: №\tName\tSheet\tSheet price\tPrice\tCutting\tMid.\tCutting Price\tPrice\tCommon\n";

class CostEndToEnd : public ::testing::Test {
 protected:
  TVexaFolder folder;
  std::string drawing = folder.Write("drawing.svg", kDrawing);

  void SetUp() override {
    folder.Write("root/ini/AI/Cost/Sheet.ini", kSheets);
    folder.Write("root/ini/AI/Cost/Cut.ini", kCuts);
  }

  TProgramRun Cost(std::vector<std::string> actions) {
    actions.insert(actions.begin(), {"cost", drawing, "--decimal", "."});
    TProgramRun run = folder.Vexa(actions);
    EXPECT_EQ(run.ExitStatus, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    return run;
  }
};

TEST_F(CostEndToEnd, TheReportPricesEachObjectWithTheFirstPrices) {
  const TProgramRun run = Cost({});
  EXPECT_EQ(run.Out.rfind("== TeCostFm \"Vexa\"\n" + kHeader, 0), 0u) << run.Out;
  EXPECT_NE(run.Out.find("\nListView1[1]: 2\t---\t0.02\t12 | Banner\t0.24\t0.0002\t0\t5 | Plotter\t0\t0.24\n"),
            std::string::npos)
      << run.Out;
  // The totals row: sheet length and price, the cutting sum (line 1's 1200 mm² are
  // 0.0012 m²), the cutting price and the total.
  EXPECT_NE(run.Out.find("\nListView1[3]: \tCommon\t0.05\t\t0.6\t0.0014\t"), std::string::npos) << run.Out;
  EXPECT_NE(run.Out.find("\t\t\t0\t0.6\n"), std::string::npos) << run.Out;
}

TEST_F(CostEndToEnd, PriceListsReadUnderEitherDecimalSeparator) {
  // Shops move price lists between machines: one written under a point, one under a comma.
  folder.Write("root/ini/AI/Cost/Sheet.ini", "[Banner]\nCost=0.0125\n");
  folder.Write("root/ini/AI/Cost/Cut.ini", "[Plotter]\nCost=0,005\n");
  for (const char* separator : {",", "."}) {
    SCOPED_TRACE(separator);
    const TProgramRun run = folder.Vexa({"cost", drawing, "--decimal", separator});
    EXPECT_EQ(run.ExitStatus, 0) << run.Err;
    std::string row = "\nListView1[1]: 2\t---\t0.02\t12.5 | Banner\t0.25\t0.0002\t0\t5 | Plotter\t0\t0.25\n";
    for (char& c : row) {
      if (c == '.') c = *separator;
    }
    EXPECT_NE(run.Out.find(row), std::string::npos) << run.Out;
  }
}

TEST_F(CostEndToEnd, TheReportIsSavedAsSemicolonSeparatedTextWithAByteOrderMark) {
  Cost({"--click", "qwer1", "--save-as", folder.File("report.csv")});
  const std::string csv = TVexaFolder::Read(folder.File("report.csv"));
  EXPECT_EQ(csv.rfind("\xEF\xBB\xBF№;Name;Sheet;Sheet price;Price;Cutting;Mid.;Cutting Price;Price;Common;", 0), 0u)
      << csv;
  EXPECT_NE(csv.find("\n2;---;0.02;12 | Banner;0.24;0.0002;0;5 | Plotter;0;0.24;"), std::string::npos) << csv;
}

TEST_F(CostEndToEnd, TheTotalGoesToTheClipboard) {
  // Printed when it happens, before the windows left open at the end.
  const TProgramRun run = Cost({"--click", "N4"});
  EXPECT_EQ(run.Out.rfind("clipboard: 0.607\n== TeCostFm \"Vexa\"\n", 0), 0u) << run.Out;
}

TEST_F(CostEndToEnd, ALinesPricesAreChangedInItsDialog) {
  // Other items of both price lists.
  const TProgramRun picked = Cost({"--dblclick", "ListView1=1", "--set", "ComboBox1=1", "--set", "ComboBox2=1"});
  EXPECT_NE(picked.Out.find("\nListView1[0]: 1\t---\t0.03\t12 | Banner\t"), std::string::npos) << picked.Out;
  EXPECT_NE(picked.Out.find("\nListView1[1]: 2\t---\t0.02\t20 | Film\t0.4\t0.0002\t0\t10 | Laser\t0\t0.4\n"),
            std::string::npos)
      << picked.Out;
  EXPECT_NE(picked.Out.find("\nListView1[3]: \tCommon\t0.05\t\t0.76\t"), std::string::npos) << picked.Out;

  // Prices typed into the fields, per metre as they are shown.
  const TProgramRun typed =
      Cost({"--dblclick", "ListView1=1", "--set", "VexaNumericEdit1=30", "--set", "VexaNumericEdit2=10"});
  EXPECT_NE(typed.Out.find("\nListView1[1]: 2\t---\t0.02\t30 | Banner\t0.6\t0.0002\t0\t10 | Plotter\t0\t0.6\n"),
            std::string::npos)
      << typed.Out;
}

TEST_F(CostEndToEnd, OutlinesDrawnToTheMillimetreArePricedExactly) {
  // Through points and back, both outlines would arrive a few units in the last place
  // short (199.99999999999997 mm) and be cut down to 0.1999 m, 199.99 and 6.99.
  drawing = folder.Write("cuts.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="1000mm" height="1000mm" viewBox="0 0 1000 1000">
  <line id="line" x1="10" y1="50" x2="210" y2="50" stroke="black"/>
  <rect id="outline" x="99.9" y="99.9" width="200" height="500"/>
</svg>
)");
  folder.Write("root/ini/AI/Cost/Config.ini", "[eCOST]\necLA=1\n");  // the service by perimeter
  folder.Write("root/ini/AI/Cost/Cut.ini", "[Per mm]\nCost=1\n[Plotter]\nCost=0.005\n");
  const TProgramRun run = Cost({"--dblclick", "ListView1=1", "--set", "ComboBox2=1"});
  // 200 mm at 1 per mm (shown per metre: 1000).
  EXPECT_NE(run.Out.find("\nListView1[0]: 1\t---\t0\t12 | Banner\t0\t0.2\t0\t1000 | Per mm\t200\t200\n"),
            std::string::npos)
      << run.Out;
  // 2 x (200 + 500) = 1400 mm at 0.005 per mm; the material is 500 mm at 0.012.
  EXPECT_NE(run.Out.find("\nListView1[1]: 2\t---\t0.5\t12 | Banner\t6\t1.4\t0\t5 | Plotter\t7\t13\n"),
            std::string::npos)
      << run.Out;
}

}  // namespace
}  // namespace vexa::testing
