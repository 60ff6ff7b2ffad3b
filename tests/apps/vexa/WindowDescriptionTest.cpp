/*
 * Builds a tool window in memory, describes it with DescribeWindow and checks the result against
 * the widget dump, the control listing and the values the test has just set. AsDump turns a
 * description back into dump text so that the two can be compared as whole strings, and Find picks
 * out one control by name. The fixture holds what the tests share: a temporary settings root, a
 * comma as decimal separator, and the destruction of the forms after each test, which is why
 * windows are created with new and not deleted here.
 */
#include "WindowDescription.h"

#include "ControlListing.h"
#include "TestWindows.h"
#include "platform/widgets/Dump.h"
#include "support/TempSettingsRoot.h"
#include "ui/UiTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace vexa::cli {
namespace {

using testing::TToolFm;

// The dump's lines rebuilt from the controls the description says the dump prints, for
// a window whose every such control has a line of its own (no list box, no tree).
std::string AsDump(const TWindowDescription& window) {
  std::string out;
  for (const TControlDescription& control : window.Controls) {
    // Hidden controls stay in the description but not in the dump; without this skip they would
    // add lines the dump lacks.
    if (!control.InDump) continue;
    out += control.Name + ": " + control.Text + "\n";
    for (std::size_t i = 0; i < control.Rows.size(); ++i) {
      std::string row;
      // Cells are joined by tabs with none before the first, so row 0 of a control G with cells a
      // and b reads "G[0]: a", a tab, "b".
      for (std::size_t c = 0; c < control.Rows[i].size(); ++c) row += (c > 0 ? "\t" : "") + control.Rows[i][c];
      out += control.Name + "[" + std::to_string(i) + "]: " + row + "\n";
    }
  }
  return out;
}

// The first control of that name, or null. The pointer leads into the description, so it is valid
// only while that description lives.
const TControlDescription* Find(const TWindowDescription& window, const std::string& name) {
  for (const TControlDescription& control : window.Controls) {
    if (control.Name == name) return &control;
  }
  return nullptr;
}

class WindowDescriptionTest : public ::testing::Test {
 protected:
  // A destructor's body runs before the members are destroyed, so the forms go while the settings
  // root and the separator are still in place.
  ~WindowDescriptionTest() override { widgets::DestroyAllForms(); }
  vexa::testing::TempSettingsRoot root_;
  vexa::testing::DecimalSeparatorScope separator_{','};
};

TEST_F(WindowDescriptionTest, TheControlsTheDumpShowsComeInItsOrderWithItsTexts) {
  auto* window = new TToolFm(nullptr);
  window->Note->SetText("two\nlines");
  window->Keep->SetState(widgets::cbGrayed);
  window->Show();
  const TWindowDescription described = DescribeWindow(*window);
  EXPECT_EQ(described.Class, "TToolFm");
  EXPECT_EQ(described.Caption, "Vexa");
  EXPECT_EQ(AsDump(described), widgets::Dump(*window));
}

TEST_F(WindowDescriptionTest, HiddenAndDisabledControlsAreThereMarkedSo) {
  auto* window = new TToolFm(nullptr);
  window->Keep->SetVisible(false);
  window->Pages->SetEnabled(false);  // and with it everything on its pages
  window->Show();
  const TWindowDescription described = DescribeWindow(*window);
  const TControlDescription* keep = Find(described, "Keep");
  ASSERT_NE(keep, nullptr);
  EXPECT_FALSE(keep->Visible);
  EXPECT_FALSE(keep->InDump);
  const TControlDescription* width = Find(described, "Width");
  ASSERT_NE(width, nullptr);
  EXPECT_FALSE(width->Enabled);
  EXPECT_TRUE(width->Visible);
  const TControlDescription* cancel = Find(described, "CancelButton");
  ASSERT_NE(cancel, nullptr);
  EXPECT_TRUE(cancel->Enabled);
  // Only Pages was disabled, yet Keep is expected to be listed as disabled too. The leading line
  // break ties the match to the start of a line.
  EXPECT_NE(ListControls(described).find("\nKeep: TCheckBox, disabled, hidden\n  key: " + keep->Key +
                                         "\n  text: [ ] \n  value: 0\n"),
            std::string::npos)
      << ListControls(described);
}

TEST_F(WindowDescriptionTest, ValuesAreWhatSetTakesAndMenuItemsComeLast) {
  auto* window = new TToolFm(nullptr);
  window->Width->SetValue(12.5);
  window->Units->SetItemIndex(2);
  window->Right->SetChecked(true);
  window->Note->SetText("door");
  window->Pages->SetActivePageIndex(1);
  const TWindowDescription described = DescribeWindow(*window);
  // A control that takes no value has nullopt, which differs from "0" or an empty text. The comma
  // in 12,5 comes from the fixture's separator.
  const std::vector<std::pair<std::string, std::optional<std::string>>> values{
      {"Width", "12,5"}, {"Units", "2"},  {"Keep", "0"},  {"Left", "0"},
      {"Right", "1"},    {"Note", "door"}, {"Pages", "1"}, {"OkButton", std::nullopt},
  };
  for (const auto& [name, value] : values) {
    const TControlDescription* control = Find(described, name);
    ASSERT_NE(control, nullptr) << name;
    EXPECT_EQ(control->Value, value) << name;
  }
  EXPECT_EQ(Find(described, "Units")->Items, (std::vector<std::string>{"mm", "m", "inch"}));
  // The pop-up menu's item, disabled until the menu opens; the menu itself is no control.
  ASSERT_FALSE(described.Controls.empty());
  const TControlDescription& last = described.Controls.back();
  EXPECT_EQ(last.Name, "CopyItem");
  EXPECT_EQ(last.Class, "TMenuItem");
  EXPECT_FALSE(last.Enabled);
  EXPECT_EQ(Find(described, "Menu"), nullptr);
}

}  // namespace
}  // namespace vexa::cli
