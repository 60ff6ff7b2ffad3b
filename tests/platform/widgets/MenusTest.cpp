/*
 * Covers menu trees: building them, clicking items, moving items between parents, and tearing them
 * down. Each item the helper makes has two ties: the window owns it as a component, which lets it
 * be found by name, and a parent item holds its place in the tree. The tests check that both ties
 * stay consistent when an item is moved or destroyed.
 */
#include <vector>

#include "WidgetsTestSupport.h"

namespace vexa::widgets::testing {
namespace {

class MenusTest : public WidgetsTest {
 protected:
  // Ownership goes to the form whatever the parent is; only Add decides where the item sits in the
  // menu.
  TMenuItem* Item(TMenuItem* parent, const char* name, const char* caption) {
    auto* item = new TMenuItem(&form);
    item->SetName(name);
    item->SetCaption(caption);
    parent->Add(item);
    return item;
  }

  TForm& form = *new TForm(nullptr);
};

TEST_F(MenusTest, MenusAreTreesOfItemsOwnedByTheWindow) {
  auto* popup = new TPopupMenu(&form);
  TMenuItem* copy = Item(popup->Items(), "qwerqwer1", "Copy to clipboard");
  TMenuItem* fileName = Item(copy, "N1", "File name");
  Item(copy, "N2", "Sheet");
  Item(popup->Items(), "qwer1", "Save to file (CSV)");
  fileName->SetDefault(true);

  ASSERT_EQ(popup->Items()->Count(), 2);
  EXPECT_EQ(popup->Items()->Items(0), copy);
  EXPECT_EQ(copy->Count(), 2);
  EXPECT_EQ(copy->Items(1)->Caption(), "Sheet");
  EXPECT_EQ(fileName->Parent(), copy);
  EXPECT_EQ(fileName->MenuIndex(), 0);
  EXPECT_TRUE(fileName->Default());
  EXPECT_EQ(form.FindComponent("N2"), copy->Items(1));
  EXPECT_THROW(copy->Items(2), EListError);
  // The copy item is already the parent of this one, so accepting it as a child would close a loop
  // in the tree.
  EXPECT_THROW(fileName->Add(copy), EInvalidOperation);
}

TEST_F(MenusTest, ClickingAnItemFiresItsHandlerWhenItIsEnabled) {
  auto* menu = new TMainMenu(&form);
  TMenuItem* top = Item(menu->Items(), "File", "File");
  TMenuItem* save = Item(top, "Save", "Save");
  int clicks = 0;
  save->OnClick = [&](TObject*) { ++clicks; };
  ClickMenuItem(*save);
  EXPECT_EQ(clicks, 1);
  // The clicked item itself stays enabled; a disabled ancestor is enough to make it unreachable.
  top->SetEnabled(false);
  EXPECT_THROW(ClickMenuItem(*save), EDriverError);
  top->SetEnabled(true);
  save->SetVisible(false);
  EXPECT_THROW(ClickMenuItem(*save), EDriverError);
  EXPECT_EQ(clicks, 1);
}

TEST_F(MenusTest, MovingAnItemTakesItOutOfItsOldParent) {
  auto* menu = new TPopupMenu(&form);
  TMenuItem* a = Item(menu->Items(), "A", "a");
  TMenuItem* b = Item(menu->Items(), "B", "b");
  TMenuItem* c = Item(a, "C", "c");
  // Adding an item that already has a parent moves it, so it is never listed under two parents.
  b->Add(c);
  EXPECT_EQ(a->Count(), 0);
  EXPECT_EQ(c->Parent(), b);
  // The new parent is also the old one here, so this reorders the items from a, b to b, a and the
  // count stays 2.
  menu->Items()->Insert(0, b);
  EXPECT_EQ(menu->Items()->Items(0), b);
  EXPECT_EQ(menu->Items()->Count(), 2);
  // Two items allow positions 0 to 2. The refused insertion must leave the item where it was,
  // under b, and not detached from both.
  EXPECT_THROW(menu->Items()->Insert(3, c), EListError);
  EXPECT_EQ(c->Parent(), b);
}

TEST_F(MenusTest, DestroyingAnItemFreesItsSubItems) {
  auto* menu = new TPopupMenu(&form);
  TMenuItem* top = Item(menu->Items(), "Top", "top");
  Item(top, "Sub", "sub");
  // The sub-item is owned by the form, yet it goes with its parent item and its name can no longer
  // be found there.
  delete top;
  EXPECT_EQ(menu->Items()->Count(), 0);
  EXPECT_EQ(form.FindComponent("Sub"), nullptr);
  Item(menu->Items(), "Again", "again");
  delete menu;  // frees the whole tree, items owned by the window included
  EXPECT_EQ(form.FindComponent("Again"), nullptr);
  EXPECT_EQ(form.ComponentCount(), 0);
}

TEST_F(MenusTest, APopupRecordsWhereItOpened) {
  auto* popup = new TPopupMenu(&form);
  int popups = 0;
  popup->OnPopup = [&](TObject*) { ++popups; };
  Screen().SetCursorPos({300, 200});
  popup->Popup(Screen().CursorPos().X, Screen().CursorPos().Y);
  EXPECT_EQ(popup->PopupCount(), 1);
  EXPECT_EQ(popup->PopupPoint(), (TPoint{300, 200}));
  EXPECT_EQ(popups, 1);
}

}  // namespace
}  // namespace vexa::widgets::testing
