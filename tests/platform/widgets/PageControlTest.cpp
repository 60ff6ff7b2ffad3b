/*
 * Checks how a tabbed container picks its active page and when it reports a change. The fixture
 * places two sheets in the container and counts change events. Changes made by program leave the
 * counter alone, whereas tab selection and clicks simulated by the driver raise it when the page
 * really switches.
 */
#include "WidgetsTestSupport.h"

namespace vexa::widgets::testing {
namespace {

class PageControlTest : public WidgetsTest {
 protected:
  PageControlTest() {
    pages = Place<TPageControl>(form, "PageControl1");
    align = Place<TTabSheet>(*pages, "TabSheet1");
    align->SetCaption("Align");
    distribute = Place<TTabSheet>(*pages, "TabSheet2");
    distribute->SetCaption("Distribute");
    pages->OnChange = [this](TObject*) { ++changes; };
  }

  TForm& form = *new TForm(nullptr);
  TPageControl* pages;
  TTabSheet* align;
  TTabSheet* distribute;
  int changes = 0;
};

TEST_F(PageControlTest, PagesAreTheTabSheetChildren) {
  // A child that is not a tab sheet is left out of the page count and does not disturb the page
  // indexes.
  Place<TPanel>(*pages, "NotAPage");
  EXPECT_EQ(pages->PageCount(), 2);
  EXPECT_EQ(pages->Pages(1), distribute);
  EXPECT_EQ(distribute->PageControl(), pages);
  EXPECT_EQ(distribute->PageIndex(), 1);
  EXPECT_THROW(pages->Pages(2), EListError);
}

TEST_F(PageControlTest, TheFirstPageIsActiveUntilAnotherIsChosen) {
  EXPECT_EQ(pages->ActivePage(), align);
  pages->SetActivePageIndex(1);
  EXPECT_EQ(pages->ActivePage(), distribute);
  EXPECT_EQ(changes, 0);  // by program: no event
  SelectTab(*pages, 0);
  EXPECT_EQ(pages->ActivePageIndex(), 0);
  SelectTab(*pages, 0);  // the tab already shown: no event
  EXPECT_EQ(changes, 1);
  // An index with no page behind it leaves no page active.
  pages->SetActivePageIndex(5);
  EXPECT_EQ(pages->ActivePage(), nullptr);
}

TEST_F(PageControlTest, WhenTheActivePageGoesTheFirstRemainingOneIsShown) {
  pages->SetActivePage(distribute);
  delete distribute;
  EXPECT_EQ(pages->ActivePage(), align);
  // Moving a sheet to another parent removes it as a page just as deletion does; with none left,
  // nothing is active.
  align->SetParent(&form);
  EXPECT_EQ(pages->ActivePage(), nullptr);
  EXPECT_EQ(pages->PageCount(), 0);
}

TEST_F(PageControlTest, TheDriverShowsThePageOfTheControlItActsOn) {
  auto* button = Place<TSpeedButton>(*distribute, "T_PanelDistrBH");
  int clicks = 0;
  button->OnClick = [&](TObject*) { ++clicks; };
  // The button lies on the second sheet while the first is showing, so the driver switches tabs
  // first, which counts as one user change.
  Click(*button);
  EXPECT_EQ(pages->ActivePage(), distribute);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace vexa::widgets::testing
