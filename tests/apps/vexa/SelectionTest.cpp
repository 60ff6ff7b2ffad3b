#include "Selection.h"

#include "CommandLineUser.h"
#include "Console.h"
#include "RunError.h"
#include "host/document/Document.h"
#include "host/document/Item.h"
#include "host/svg/SvgFile.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vexa::cli {
namespace {

// Two layers, the bottom one holding a path and a group, content outside any layer last.
const char* const kLayers = R"(<svg xmlns="http://www.w3.org/2000/svg"
     xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape" width="100mm" height="100mm" viewBox="0 0 100 100">
  <g id="bottom" inkscape:groupmode="layer"><rect id="a1" width="5" height="5"/>
    <g id="g"><rect id="g1" x="10" width="5" height="5"/></g></g>
  <g id="top" inkscape:groupmode="layer"><rect id="b1" x="20" width="5" height="5"/>
    <rect id="hidden" x="30" width="5" height="5" display="none"/><rect id="empty" width="0" height="5"/></g>
</svg>)";

class SelectionTest : public ::testing::Test {
 protected:
  SelectionTest() {
    svg::SvgResult error;
    file = svg::TSvgFile::LoadFromText(kLayers, "layers.svg", error);
    EXPECT_TRUE(file) << error.message;
  }

  // The ids of the selected items, in selection order.
  std::vector<std::string> Selected() const {
    std::vector<std::string> ids;
    for (const auto& item : file->Document()->SelectedItems()) ids.push_back(file->IdOf(*item));
    return ids;
  }

  std::unique_ptr<svg::TSvgFile> file;
};

TEST_F(SelectionTest, AllIsEveryTopLevelItemInDocumentOrder) {
  SelectItems(*file, "all");
  EXPECT_EQ(Selected(), (std::vector<std::string>{"a1", "g", "b1"}));
}

TEST_F(SelectionTest, IdsAreSelectedInTheOrderGivenAtAnyDepth) {
  SelectItems(*file, "b1,g1,a1");
  EXPECT_EQ(Selected(), (std::vector<std::string>{"b1", "g1", "a1"}));
  SelectItems(*file, "g");  // replaces the earlier selection
  EXPECT_EQ(Selected(), (std::vector<std::string>{"g"}));
  SelectItems(*file, "");
  EXPECT_EQ(Selected(), std::vector<std::string>{});
}

// A selected group holds its members: a member named beside it, before or after, or a
// repeated id, is selected once, so that nothing is measured or priced twice.
TEST_F(SelectionTest, AMemberOfASelectedGroupIsNotSelectedAgain) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
      {"g,g1", {"g"}},
      {"g1,g", {"g"}},
      {"b1,g1,g,a1", {"b1", "g", "a1"}},
      {"a1,a1", {"a1"}},
      {"g1", {"g1"}},
  };
  for (const auto& [ids, selected] : cases) {
    SelectItems(*file, ids);
    EXPECT_EQ(Selected(), selected) << ids;
  }
}

TEST_F(SelectionTest, UnknownIdsAreNamedAndLeaveTheSelectionAsItWas) {
  SelectItems(*file, "a1");
  const std::vector<std::pair<std::string, std::string>> cases{
      {"b1,nope", "--select b1,nope: layers.svg has no element with the id nope"},
      {"x,b1,y", "--select x,b1,y: layers.svg has no elements with the ids x, y"},
      {"a1,,b1", "--select a1,,b1: layers.svg has no element with the id \"\""},
      {"ALL", "--select ALL: layers.svg has no element with the id ALL"},
      // Elements that are there but are no objects are told apart from missing ones.
      {"hidden", "--select hidden: in layers.svg the element with the id hidden is no object (a layer, or hidden, "
                 "or drawing nothing)"},
      {"b1,top,empty", "--select b1,top,empty: in layers.svg the elements with the ids top, empty are no objects "
                       "(a layer, or hidden, or drawing nothing)"},
      {"hidden,nope", "--select hidden,nope: layers.svg has no element with the id nope"},
  };
  for (const auto& [ids, message] : cases) {
    try {
      SelectItems(*file, ids);
      ADD_FAILURE() << ids;
    } catch (const ERunError& e) {
      EXPECT_EQ(e.ExitStatus, kExitUsage);
      EXPECT_EQ(e.what(), message);
    }
    EXPECT_EQ(Selected(), std::vector<std::string>{"a1"}) << ids;
  }
}

TEST_F(SelectionTest, ALaterSelectChangesTheSelectionBetweenActions) {
  std::ostringstream out;
  std::ostringstream err;
  TConsole console(out, err, false);
  TCommandLineUser user({{TActionKind::Select, "b1,a1", {}}}, {}, file.get(), console);
  user.RunRemainingActions();
  EXPECT_EQ(Selected(), (std::vector<std::string>{"b1", "a1"}));
}

}  // namespace
}  // namespace vexa::cli
