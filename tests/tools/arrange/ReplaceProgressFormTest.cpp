/*
 * Checks the replacement job itself, mostly by calling ReplaceObjectsWithObjectProcedure directly
 * on a prepared selection, then through ReplaceObjectsWithObject, which runs it behind a modal
 * busy window. The job reads the master from RPLOS and the objects from the document's selection,
 * puts a centred copy into the active layer for each object it replaces, and removes that object.
 * SetMaster fills RPLOS and must come before the job in the cases that expect a replacement. The
 * last case checks that unloading gives the master up again.
 */
#include "tools/arrange/ReplaceProgressForm.h"

#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/Timer.h"
#include "tools/arrange/ArrangeTestSupport.h"

#include <algorithm>

namespace vexa::ReplaceProgressForm {
namespace {

using namespace widgets;
using testing::TBoxMm;

class ReplacementTest : public testing::ArrangeTest {
 protected:
  // The 10 x 10 mm master, away from everything else and not selected.
  void SetMaster(std::shared_ptr<document::TLayer> layer = {}) {
    // The master is added unselected, so it takes part in a run only where a case selects it
    // explicitly.
    master_ = AddRectangle({200, 200, 10, 10}, false, std::move(layer));
    RPLOS = master_;
  }

  // Expects `item` to be a new 10 x 10 mm copy centred on (cx, cy).
  static void ExpectCopyCentredOn(const std::shared_ptr<document::TItem>& item, double cx, double cy) {
    // A failed ASSERT leaves this helper but not the calling test, which goes on with its next
    // line.
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->Changes().isNew);
    // Turns the centre into the top-left corner of a 10 mm box. Y grows upwards, so the top edge
    // is cy + 5: a centre of (10, 95) gives a corner at (5, 100).
    EXPECT_BOX_MM(*item, cx - 5, cy + 5, 10, 10);
  }

  // Keeps the master alive for the checks after a run, and counts as one of its owners in the
  // unloading case.
  std::shared_ptr<document::TPathItem> master_;
};

// A path the host will not delete.
class TUndeletablePath : public document::TPathItem {
 public:
  void Delete() override { throw Illustrator_TLB::EHostError("Delete: locked"); }
};

TEST_F(ReplacementTest, EachObjectBecomesACopyOfTheMasterCentredWhereItWas) {
  SetMaster();
  auto a = AddRectangle({0, 100, 20, 10});
  auto b = AddRectangle({50, 100, 30, 40});
  auto c = AddRectangle({100, 50, 5, 5});
  ReplaceObjectsWithObjectProcedure();

  EXPECT_TRUE(a->IsRemoved());
  EXPECT_TRUE(b->IsRemoved());
  EXPECT_TRUE(c->IsRemoved());
  const auto items = ItemsOf(*layer_);
  ASSERT_EQ(items.size(), 4u);
  // The master keeps its place at the front, and the copies follow it in the order in which their
  // originals were added.
  EXPECT_EQ(items[0], master_);
  EXPECT_BOX_MM(*master_, 200, 200, 10, 10);
  EXPECT_FALSE(master_->Changes().isNew);
  ExpectCopyCentredOn(items[1], 0 + 20 / 2.0, 100 - 10 / 2.0);
  ExpectCopyCentredOn(items[2], 50 + 30 / 2.0, 100 - 40 / 2.0);
  ExpectCopyCentredOn(items[3], 100 + 5 / 2.0, 50 - 5 / 2.0);
  // The redraw is requested once for the whole run, not once per object.
  EXPECT_EQ(application_->RedrawCount(), 1);
}

TEST_F(ReplacementTest, CopiesGoIntoTheActiveLayer) {
  auto upper = document_->AddLayer("Layer 2");
  SetMaster();
  auto a = AddRectangle({0, 100, 20, 10});
  // Index 1 is the added layer. The original lies in the first layer, so its copy must follow the
  // active layer rather than the layer of the object it replaces.
  document_->SetActiveLayerIndex(1);
  ReplaceObjectsWithObjectProcedure();
  EXPECT_EQ(ItemsOf(*layer_), (std::vector<std::shared_ptr<document::TItem>>{master_}));
  ASSERT_EQ(ItemsOf(*upper).size(), 1u);
  ExpectCopyCentredOn(ItemsOf(*upper)[0], 10, 95);
}

TEST_F(ReplacementTest, TheMasterInTheSelectionStaysAndTheOthersAreReplaced) {
  SetMaster();
  auto a = AddRectangle({0, 100, 20, 10});
  // The master is selected between two ordinary objects, so the job has to skip it and carry on
  // instead of stopping there. It is neither removed nor copied onto itself, which leaves three
  // items: the master and two copies.
  document_->Select(master_);
  auto b = AddRectangle({50, 100, 30, 40});
  ReplaceObjectsWithObjectProcedure();
  EXPECT_FALSE(master_->IsRemoved());
  EXPECT_BOX_MM(*master_, 200, 200, 10, 10);
  EXPECT_TRUE(a->IsRemoved());
  EXPECT_TRUE(b->IsRemoved());
  const auto items = ItemsOf(*layer_);
  ASSERT_EQ(items.size(), 3u);
  ExpectCopyCentredOn(items[1], 10, 95);
  ExpectCopyCentredOn(items[2], 65, 80);
}

TEST_F(ReplacementTest, AnObjectAtTheMastersStackPlaceInAnotherLayerIsReplacedToo) {
  auto upper = document_->AddLayer("Layer 2");
  SetMaster();
  // Both are the first item of their layer, so their z-order positions are equal.
  auto twin = AddRectangle({0, 100, 20, 10}, true, upper);
  // Confirms the setup: the two positions really are equal, so a job that recognised the master by
  // its z-order position would wrongly spare the twin as well. The master has to be told apart by
  // identity.
  ASSERT_EQ(twin->ZOrderPosition(), master_->ZOrderPosition());
  document_->Select(master_);
  ReplaceObjectsWithObjectProcedure();
  EXPECT_TRUE(twin->IsRemoved());
  EXPECT_FALSE(master_->IsRemoved());
  ASSERT_EQ(ItemsOf(*layer_).size(), 2u);  // the copy went into the active (first) layer
  ExpectCopyCentredOn(ItemsOf(*layer_)[1], 10, 95);
}

TEST_F(ReplacementTest, AFailureLeavesTheObjectItWasHandlingAsItWas) {
  SetMaster();
  auto a = AddRectangle({0, 100, 20, 10});
  // The locked object sits in the middle of the selection, so the run has one finished object
  // before the failure and one it does not reach.
  auto locked = AddRectangle<TUndeletablePath>({50, 100, 30, 40});
  auto c = AddRectangle({100, 50, 5, 5});
  ReplaceObjectsWithObjectProcedure();

  EXPECT_TRUE(a->IsRemoved());
  EXPECT_FALSE(locked->IsRemoved());
  EXPECT_FALSE(c->IsRemoved());
  const auto items = ItemsOf(*layer_);
  // The master, the locked object, the last object and a's copy; no copy for the locked one.
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0], master_);
  EXPECT_EQ(items[1], locked);
  EXPECT_EQ(items[2], c);
  ExpectCopyCentredOn(items[3], 10, 95);
  EXPECT_BOX_MM(*locked, 50, 100, 30, 40);
  EXPECT_BOX_MM(*c, 100, 50, 5, 5);
  // The finished replacement still has to appear on screen, so the failure does not suppress the
  // redraw.
  EXPECT_EQ(application_->RedrawCount(), 1);  // still asked to redraw
  EXPECT_TRUE(messages_.empty());
}

TEST_F(ReplacementTest, WithoutAUsableMasterNothingChanges) {
  auto a = AddRectangle({0, 100, 20, 10});
  ReplaceObjectsWithObjectProcedure();  // no master set
  SetMaster();
  master_->Delete();
  ReplaceObjectsWithObjectProcedure();
  EXPECT_FALSE(a->IsRemoved());
  // The one remaining item is the untouched rectangle, as the deleted master no longer counts.
  EXPECT_EQ(ItemsOf(*layer_).size(), 1u);
  EXPECT_TRUE(document_->ChangedItems().empty());
}

TEST_F(ReplacementTest, RunsBehindAModalBusyWindowThatIsFreedAfterwards) {
  SetMaster();
  auto a = AddRectangle({0, 100, 20, 10});
  // Starts from another value, so the 2 expected below must have been set by
  // ReplaceObjectsWithObject.
  Method = 0;
  ReplaceObjectsWithObject();
  EXPECT_EQ(Method, 2);
  EXPECT_TRUE(a->IsRemoved());
  const std::vector<std::string> shown = ShownClasses();
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "TReplaceProgressFm"), 1);
  EXPECT_EQ(ReplaceProgressFm, nullptr);
  EXPECT_EQ(Screen().FormCount(), 0);
}

TEST_F(ReplacementTest, TheBusyWindowRunsTheJobOnlyWhenShownModally) {
  TReplaceProgressFm window(nullptr);
  EXPECT_EQ(window.Caption(), "Vexa");
  EXPECT_EQ(window.BorderStyle(), bsSingle);
  EXPECT_EQ(window.FormStyle(), fsStayOnTop);
  EXPECT_EQ(window.Position(), poScreenCenter);
  EXPECT_EQ(window.ExStyle() & WS_EX_TOOLWINDOW, WS_EX_TOOLWINDOW);
  EXPECT_EQ(window.ClientWidth(), 300);
  EXPECT_EQ(window.ClientHeight(), 35 + 1);
  EXPECT_EQ(window.ProgressBar1->BoundsRect(), (TRect{10, 10, 10 + 280, 10 + 16}));
  EXPECT_FALSE(window.Timer1->Enabled());
  EXPECT_EQ(window.Timer1->Interval(), 10);

  SetMaster();
  auto a = AddRectangle({0, 100, 20, 10});
  // Everything the job needs is in place: a master, a selection and the Method value that
  // ReplaceObjectsWithObject sets. A plain Show must still leave the timer off and the object
  // alone.
  Method = 2;
  window.Show();
  EXPECT_FALSE(a->IsRemoved());
  EXPECT_FALSE(window.Timer1->Enabled());
}

TEST_F(ReplacementTest, UnloadingLetsGoOfTheMaster) {
  SetMaster();
  Finalization();
  EXPECT_EQ(RPLOS, nullptr);
  // RPLOS was an owner too, so the count would be 3 if unloading had kept it.
  EXPECT_EQ(master_.use_count(), 2);  // the layer and this case
}

}  // namespace
}  // namespace vexa::ReplaceProgressForm
