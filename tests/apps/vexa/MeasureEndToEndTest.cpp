// The measuring tools as users run them: `vexa length` and `vexa area` on small drawings
// in millimetres, checked by the values their windows show.
#include "VexaProgram.h"

#include <gtest/gtest.h>

#include <string>

namespace vexa::testing {
namespace {

// A page of 300 x 200 mm whose user unit is the millimetre, around `body`.
std::string Drawing(const std::string& body) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300mm\" height=\"200mm\" viewBox=\"0 0 300 200\">\n" +
         body + "</svg>\n";
}

// The value column of the area window's first row ("Object Area").
std::string ObjectArea(const std::string& out) {
  const std::string row = "\nListView1[0]: Object Area\t";
  const std::size_t at = out.find(row);
  if (at == std::string::npos) return "(no area row)";
  const std::size_t from = at + row.size();
  return out.substr(from, out.find('\n', from) - from);
}

const std::string kSquare = R"(  <path id="square" d="M 10,10 H 110 V 110 H 10 Z"/>
)";
// The same square with a 50 x 50 hole in the middle, in one path.
const std::string kSquareWithHole = R"(  <path id="frame" d="M 10,10 H 110 V 110 H 10 Z M 35,35 V 85 H 85 V 35 Z" fill-rule="evenodd"/>
)";

class MeasureEndToEnd : public ::testing::Test {
 protected:
  TVexaFolder folder;
};

TEST_F(MeasureEndToEnd, LengthAddsTheOutlinesOfAllSelectedPaths) {
  const std::string drawing = folder.Write("lines.svg", Drawing(R"(  <path id="short" d="M 10,10 H 110" stroke="black"/>
  <path id="long" d="M 10,50 L 210,50" stroke="black"/>
)"));
  const TProgramRun run = folder.Vexa({"length", drawing, "--decimal", "."});
  EXPECT_EQ(run.ExitStatus, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  EXPECT_EQ(run.Out.rfind("== TeLengthFm \"Vexa\"\n", 0), 0u) << run.Out;
  EXPECT_NE(run.Out.find("\nVexaNumericEdit1: 300.0000\n"), std::string::npos) << run.Out;
  EXPECT_NE(run.Out.find("\nelUnits: mm\n"), std::string::npos) << run.Out;

  const TProgramRun one = folder.Vexa({"length", drawing, "--decimal", ".", "--select", "long"});
  EXPECT_NE(one.Out.find("\nVexaNumericEdit1: 200.0000\n"), std::string::npos) << one.Out;
}

TEST_F(MeasureEndToEnd, AClippedGroupIsMeasuredByItsWholeMembers) {
  // A 40 x 40 mm square seen through a 10 x 10 mm window: the cut is the whole square.
  const std::string drawing = folder.Write("clipped.svg", Drawing(R"svg(  <clipPath id="window"><rect x="20" y="20" width="10" height="10"/></clipPath>
  <g id="clipped" clip-path="url(#window)"><rect x="10" y="10" width="40" height="40"/></g>
)svg"));
  const TProgramRun run = folder.Vexa({"length", drawing, "--decimal", "."});
  EXPECT_NE(run.Out.find("\nVexaNumericEdit1: 160.0000\n"), std::string::npos) << run.Out;
  folder.Write("root/ini/AI/Scale/Config.ini", "[Units]\nesUnits=0\n");  // square millimetres
  const TProgramRun area = folder.Vexa({"area", drawing, "--decimal", "."});
  EXPECT_EQ(ObjectArea(area.Out), "1600") << area.Out;
}

TEST_F(MeasureEndToEnd, AreaOfASquareIsShownInSquareMetresOnAFirstRun) {
  const std::string drawing = folder.Write("square.svg", Drawing(kSquare));
  const TProgramRun run = folder.Vexa({"area", drawing, "--decimal", "."});
  EXPECT_EQ(run.ExitStatus, 0) << run.Err;
  EXPECT_EQ(run.Out.rfind("== TScaleFm \"Vexa\"\n", 0), 0u) << run.Out;
  EXPECT_EQ(ObjectArea(run.Out), "0.01") << run.Out;
}

TEST_F(MeasureEndToEnd, AreaSubtractsHolesInTheStoredUnit) {
  const std::string drawing = folder.Write("frame.svg", Drawing(kSquareWithHole));
  const struct {
    const char* unit;
    const char* area;
  } cases[] = {
      {"0", "7500"},  // square millimetres: 100 * 100 - 50 * 50
      // 7500 / 10^6 lands a hair below 0.0075 and is still 0.0075 at 4 digits.
      {"1", "0.0075"},
      {"3", "0.75"},  // square decimetres
  };
  for (const auto& c : cases) {
    folder.Write("root/ini/AI/Scale/Config.ini", std::string("[Units]\nesUnits=") + c.unit + "\n");
    const TProgramRun run = folder.Vexa({"area", drawing, "--decimal", "."});
    EXPECT_EQ(run.ExitStatus, 0) << run.Err;
    EXPECT_EQ(ObjectArea(run.Out), c.area) << "unit " << c.unit << "\n" << run.Out;
  }
}

TEST_F(MeasureEndToEnd, AreaRemembersTheUnitOnlyWhenConfirmed) {
  const std::string drawing = folder.Write("square.svg", Drawing(kSquare));
  const TProgramRun chosen = folder.Vexa({"area", drawing, "--set", "esUnits=3", "--click", "Button1"});
  EXPECT_EQ(chosen.ExitStatus, 0) << chosen.Err;
  EXPECT_EQ(TVexaFolder::Read(folder.Root() / "ini/AI/Scale/Config.ini"), "[Units]\nesUnits=3\n");

  const TProgramRun next = folder.Vexa({"area", drawing, "--decimal", "."});
  EXPECT_EQ(ObjectArea(next.Out), "1") << next.Out;  // one square decimetre
  EXPECT_NE(next.Out.find("\nesUnits: Decimeter\n"), std::string::npos) << next.Out;
}

}  // namespace
}  // namespace vexa::testing
