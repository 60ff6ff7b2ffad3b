// TPageControl with its TTabSheet pages. A page's parent is its page control; only the
// active page is shown, so controls on the other pages cannot take the focus.
#pragma once

#include "platform/widgets/WinControl.h"

namespace vexa::widgets {

class TPageControl;

class TTabSheet : public TWinControl {
  VEXA_CLASS(TTabSheet, TWinControl)

 public:
  explicit TTabSheet(TComponent* owner);

  // The page control this page belongs to (its parent), or null.
  TPageControl* PageControl() const;
  void SetPageControl(TPageControl* pageControl);
  // Position among the page control's pages, -1 without one.
  int PageIndex() const;
  // True only while this is its page control's active page (or it has no page control).
  bool IsShownByParent() const override;
};

class TPageControl : public TWinControl {
  VEXA_CLASS(TPageControl, TCustomTabControl)

 public:
  // 289 x 193 pixels, no pages.
  explicit TPageControl(TComponent* owner);

  // The pages: the TTabSheet children, in order.
  int PageCount() const;
  // Throws EListError when the index is out of range.
  TTabSheet* Pages(int index) const;

  // The page shown; the first page added becomes active, and when the active page leaves,
  // the first remaining page does. Null without pages.
  TTabSheet* ActivePage() const;
  // Shows another page (ignored for a page of another control); fires nothing. A focused
  // control on the page that is left loses the focus.
  void SetActivePage(TTabSheet* page);
  int ActivePageIndex() const;
  // An index out of range leaves no page active.
  void SetActivePageIndex(int index);
  // The user clicked the tab of page `index`: it becomes active, then OnChange.
  // Throws EListError when the index is out of range.
  void UserSelectPage(int index);

  TNotifyEvent OnChange;

 protected:
  void ControlInserted(TControl* control) override;
  void ControlRemoved(TControl* control) override;

 private:
  TWinControl* activePage_ = nullptr;  // kept as a window control: compared when it leaves
};

}  // namespace vexa::widgets
