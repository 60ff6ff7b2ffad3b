/*
 * Covers the rules of component ownership: who frees whom, how owned components are listed and
 * named, and how references between components end. Most tests build an owner on the stack and
 * give it components made with new, which the owner frees at the end of the scope. The last two
 * link controls to image lists and menus of a different lifetime and destroy either side first.
 */
#include <vector>

#include "WidgetsTestSupport.h"

namespace vexa::widgets::testing {
namespace {

// A component that writes its name into a log when it is destroyed.
class TLoggedComponent : public TComponent {
 public:
  // The log is held by reference and written in the destructor, so it must outlive the component.
  // The tests declare it before the owner.
  TLoggedComponent(TComponent* owner, std::string name, std::vector<std::string>& log)
      : TComponent(owner), log_(log) {
    SetName(name);
  }
  ~TLoggedComponent() override { log_.push_back(Name()); }

 private:
  std::vector<std::string>& log_;
};

TEST(Component, OwnerFreesOwnedComponentsLastFirst) {
  std::vector<std::string> destroyed;
  {
    // The inner scope ends the owner's life while the log stays readable. Third goes first; Second
    // logs itself and then frees Inner; First is last.
    TComponent owner(nullptr);
    new TLoggedComponent(&owner, "First", destroyed);
    auto* second = new TLoggedComponent(&owner, "Second", destroyed);
    new TLoggedComponent(second, "Inner", destroyed);
    new TLoggedComponent(&owner, "Third", destroyed);
  }
  // A component's own destructor runs before it frees what it owns.
  EXPECT_EQ(destroyed, (std::vector<std::string>{"Third", "Second", "Inner", "First"}));
}

TEST(Component, ComponentsAreListedInCreationOrder) {
  TComponent owner(nullptr);
  auto* a = new TComponent(&owner);
  auto* b = new TComponent(&owner);
  ASSERT_EQ(owner.ComponentCount(), 2);
  EXPECT_EQ(owner.Components(0), a);
  EXPECT_EQ(owner.Components(1), b);
  EXPECT_EQ(a->ComponentIndex(), 0);
  EXPECT_EQ(b->ComponentIndex(), 1);
  EXPECT_EQ(b->Owner(), &owner);
  // A component without an owner has no place in a list and answers -1.
  EXPECT_EQ(owner.ComponentIndex(), -1);
  EXPECT_THROW(owner.Components(2), EListError);
  EXPECT_THROW(owner.Components(-1), EListError);
}

TEST(Component, DestroyingAComponentTakesItOutOfItsOwner) {
  TComponent owner(nullptr);
  auto* a = new TComponent(&owner);
  auto* b = new TComponent(&owner);
  delete a;
  ASSERT_EQ(owner.ComponentCount(), 1);
  EXPECT_EQ(owner.Components(0), b);
  // The list closes the gap: b moves from index 1 to 0, so an index must not be kept across a
  // deletion.
  EXPECT_EQ(b->ComponentIndex(), 0);
}

TEST(Component, FindComponentIgnoresAsciiCase) {
  TComponent owner(nullptr);
  auto* button = new TComponent(&owner);
  button->SetName("OKButton");
  new TComponent(&owner);  // unnamed
  EXPECT_EQ(owner.FindComponent("okbutton"), button);
  EXPECT_EQ(owner.FindComponent("OKBUTTON"), button);
  EXPECT_EQ(owner.FindComponent("OKButton1"), nullptr);
  // An empty name finds nothing, even though an unnamed component is in the list.
  EXPECT_EQ(owner.FindComponent(""), nullptr);
}

TEST(Component, ANameIsTakenOncePerOwner) {
  TComponent owner(nullptr);
  TComponent other(nullptr);
  auto* first = new TComponent(&owner);
  first->SetName("Edit1");
  auto* second = new TComponent(&owner);
  // Names clash regardless of ASCII case, as FindComponent could not tell them apart. The refused
  // call leaves the old name, here the empty one, in place.
  EXPECT_THROW(second->SetName("EDIT1"), EComponentError);
  EXPECT_EQ(second->Name(), "");
  first->SetName("Edit1");  // renaming to its own name is no clash
  auto* elsewhere = new TComponent(&other);
  elsewhere->SetName("Edit1");
  new TComponent(&owner);  // several unnamed components are fine
  EXPECT_EQ(owner.ComponentCount(), 3);
}

TEST(Component, TagDefaultsToZero) {
  TComponent component(nullptr);
  EXPECT_EQ(component.Tag(), 0);
  component.SetTag(-7);
  EXPECT_EQ(component.Tag(), -7);
}

TEST(Component, ReferencesAcrossOwnersAreClearedWhenTheTargetGoes) {
  TForm form(nullptr);
  auto* list = new TListView(&form);
  auto* bar = new TToolBar(&form);
  auto* edit = new TEdit(&form);
  {
    // Neither object belongs to the form, so both die at the end of this block while the controls
    // still refer to them. The references must then read as null instead of dangling.
    TImageList images(nullptr);
    TPopupMenu menu(nullptr);
    list->SetSmallImages(&images);
    bar->SetImages(&images);
    edit->SetPopupMenu(&menu);
    EXPECT_EQ(list->SmallImages(), &images);
    EXPECT_EQ(edit->PopupMenu(), &menu);
  }
  EXPECT_EQ(list->SmallImages(), nullptr);
  EXPECT_EQ(bar->Images(), nullptr);
  EXPECT_EQ(edit->PopupMenu(), nullptr);
}

TEST(Component, AReferringControlMayGoFirst) {
  TImageList images(nullptr);
  {
    // Here the user of the images dies before them. The image list has to survive that and still
    // serve another list view.
    TListView list(nullptr);
    list.SetSmallImages(&images);
  }
  TListView later(nullptr);
  later.SetSmallImages(&images);
  EXPECT_EQ(later.SmallImages(), &images);
}

}  // namespace
}  // namespace vexa::widgets::testing
