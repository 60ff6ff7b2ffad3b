/*
 * Builds Win32 menus from a tree of model items and leads a chosen command back to its item. Fill
 * works down the tree, noting the item of each list in lists_ and numbering commands through IdOf.
 * Refill updates a list in place where SameShape allows it, else empties it and calls Fill. Refill
 * and Picked check a stored pointer with IsUnder before handing it on or reading it, so the root
 * passed in must be alive.
 */
#include "platform/win32/MenuItems.h"

#include <string>

#include "platform/widgets/Menus.h"
#include "platform/win32/FaceCore.h"
#include "platform/win32/Mirror.h"

namespace vexa::win32 {

namespace {

// Whether `item` is `root` or below it; compares pointers only, so a freed item is
// never read.
bool IsUnder(const widgets::TMenuItem& root, const widgets::TMenuItem* item) {
  std::vector<const widgets::TMenuItem*> open{&root};
  while (!open.empty()) {
    const widgets::TMenuItem* at = open.back();
    open.pop_back();
    if (at == item) return true;
    for (int i = 0; i < at->Count(); ++i) open.push_back(at->Items(i));
  }
  return false;
}

}  // namespace

UINT TShownMenu::IdOf(widgets::TMenuItem& item) {
  // Ids count from 1, which leaves 0 for no command: with two commands known, a third item gets id
  // 3 and sits at commands_[2], where Picked looks. An item seen before keeps its id.
  const auto [found, added] = ids_.try_emplace(&item, static_cast<UINT>(commands_.size() + 1));
  if (added) commands_.push_back(&item);
  return found->second;
}

void TShownMenu::Fill(HMENU menu, widgets::TMenuItem& parent) {
  lists_[menu] = &parent;
  for (int i = 0; i < parent.Count(); ++i) {
    widgets::TMenuItem& entry = *parent.Items(i);
    if (!entry.Visible()) continue;
    if (entry.Caption() == "-") {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    const UINT state = (entry.Enabled() ? MF_ENABLED : MF_GRAYED) | (entry.Checked() ? MF_CHECKED : MF_UNCHECKED);
    const std::wstring caption = CaptionText(entry.Caption());
    if (entry.Count() > 0) {
      HMENU list = CreatePopupMenu();
      // The list gets no command id; its handle takes that place in AppendMenuW, and the parent
      // menu then owns it.
      Fill(list, entry);
      AppendMenuW(menu, MF_POPUP | state, reinterpret_cast<UINT_PTR>(list), caption.c_str());
      continue;
    }
    const UINT id = IdOf(entry);
    AppendMenuW(menu, MF_STRING | state, id, caption.c_str());
    if (entry.Default()) SetMenuDefaultItem(menu, id, FALSE);
  }
}

bool TShownMenu::Refill(HMENU menu, const widgets::TMenuItem& root) {
  const auto found = lists_.find(menu);
  if (found == lists_.end() || !IsUnder(root, found->second)) return false;
  widgets::TMenuItem& item = *found->second;
  std::vector<widgets::TMenuItem*> entries;
  for (int i = 0; i < item.Count(); ++i) {
    if (item.Items(i)->Visible()) entries.push_back(item.Items(i));
  }
  if (SameShape(menu, entries)) {
    // In place: a bar that opens keeps its lists and the entry the user is on.
    for (std::size_t i = 0; i < entries.size(); ++i) Update(menu, static_cast<UINT>(i), *entries[i]);
    return true;
  }
  // Deleting a list's entry destroys the lists below it too.
  while (GetMenuItemCount(menu) > 0) DeleteMenu(menu, 0, MF_BYPOSITION);
  // Lists below get new handles, which Fill records; commands keep the ids they had.
  Fill(menu, item);
  return true;
}

bool TShownMenu::SameShape(HMENU menu, const std::vector<widgets::TMenuItem*>& entries) const {
  // Positions are compared one to one, so `entries` must leave out hidden items just as Fill does.
  if (GetMenuItemCount(menu) != static_cast<int>(entries.size())) return false;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_SUBMENU;
    GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
    const bool separator = entries[i]->Caption() == "-";
    if (separator != ((info.fType & MFT_SEPARATOR) != 0)) return false;
    if (!separator && (entries[i]->Count() > 0) != (info.hSubMenu != nullptr)) return false;
  }
  return true;
}

void TShownMenu::Update(HMENU menu, UINT position, widgets::TMenuItem& entry) {
  if (entry.Caption() == "-") return;
  std::wstring caption = CaptionText(entry.Caption());
  MENUITEMINFOW info{};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_STRING | MIIM_STATE | MIIM_SUBMENU;
  GetMenuItemInfoW(menu, position, TRUE, &info);
  if (info.hSubMenu) {
    // The list may now stand for another item than when it was filled, so its link is renewed.
    lists_[info.hSubMenu] = &entry;  // filled again as it opens
  } else {
    info.fMask |= MIIM_ID;
    info.wID = IdOf(entry);
  }
  // Without this flag SetMenuItemInfoW leaves the attached list as it is.
  info.fMask &= ~static_cast<UINT>(MIIM_SUBMENU);
  info.dwTypeData = caption.data();
  info.fState = (entry.Enabled() ? MFS_ENABLED : MFS_GRAYED) | (entry.Checked() ? MFS_CHECKED : MFS_UNCHECKED) |
                (entry.Default() ? MFS_DEFAULT : 0);
  SetMenuItemInfoW(menu, position, TRUE, &info);
}

widgets::TMenuItem* TShownMenu::Picked(UINT id, const widgets::TMenuItem& root) const {
  if (id == 0 || id > commands_.size()) return nullptr;
  widgets::TMenuItem* item = commands_[id - 1];
  return IsUnder(root, item) ? item : nullptr;
}

}  // namespace vexa::win32
