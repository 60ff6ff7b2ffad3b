/*
 * Tracks which tab sheet of a page control is active. Pages are not stored separately but picked
 * out of the child controls by type on each call, so indexes follow child order. The insert and
 * remove hooks keep the active page valid as children come and go, and each change of it is passed
 * to NotifyChange.
 */
#include "platform/widgets/PageControl.h"

#include "platform/widgets/Changes.h"
#include "platform/widgets/Errors.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Strings.h"

namespace vexa::widgets {

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner) {}

TPageControl* TTabSheet::PageControl() const { return dynamic_cast<TPageControl*>(Parent()); }

void TTabSheet::SetPageControl(TPageControl* pageControl) { SetParent(pageControl); }

int TTabSheet::PageIndex() const {
  const TPageControl* pages = PageControl();
  if (!pages) return -1;
  for (int i = 0; i < pages->PageCount(); ++i) {
    if (pages->Pages(i) == this) return i;
  }
  return -1;
}

bool TTabSheet::IsShownByParent() const {
  const TPageControl* pages = PageControl();
  return !pages || pages->ActivePage() == this;
}

TPageControl::TPageControl(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 289, 193); }

int TPageControl::PageCount() const {
  int count = 0;
  for (int i = 0; i < ControlCount(); ++i) {
    if (dynamic_cast<TTabSheet*>(Controls(i))) ++count;
  }
  return count;
}

TTabSheet* TPageControl::Pages(int index) const {
  int count = 0;
  // Children that are not tab sheets are not counted: with page, button, page, index 1 gives the
  // third child. A negative index skips the loop and throws.
  for (int i = 0; i < ControlCount() && index >= 0; ++i) {
    if (auto* page = dynamic_cast<TTabSheet*>(Controls(i))) {
      if (count++ == index) return page;
    }
  }
  throw EListError(ListIndexError(index));
}

TTabSheet* TPageControl::ActivePage() const { return static_cast<TTabSheet*>(activePage_); }

void TPageControl::SetActivePage(TTabSheet* page) {
  if (page == activePage_) return;
  if (page && page->Parent() != this) return;
  // Focus is dropped while the old page is still active, because a control on a page that is no
  // longer shown must not keep it.
  if (activePage_) {
    TForm* form = GetParentForm(*this);
    if (form && activePage_->ContainsControl(form->ActiveControl())) form->SetActiveControl(nullptr);
  }
  activePage_ = page;
  NotifyChange(*this, {TChange::ActivePage});
}

int TPageControl::ActivePageIndex() const {
  const TTabSheet* page = ActivePage();
  return page ? page->PageIndex() : -1;
}

void TPageControl::SetActivePageIndex(int index) {
  SetActivePage(index >= 0 && index < PageCount() ? Pages(index) : nullptr);
}

void TPageControl::UserSelectPage(int index) {
  // Pages throws before anything changes. OnChange fires even if the page was already active, as
  // SetActivePage then merely returns.
  SetActivePage(Pages(index));
  if (OnChange) OnChange(this);
}

void TPageControl::ControlInserted(TControl* control) {
  if (!activePage_) {
    if (auto* page = dynamic_cast<TTabSheet*>(control)) {
      activePage_ = page;
      NotifyChange(*this, {TChange::ActivePage});
    }
  }
}

void TPageControl::ControlRemoved(TControl* control) {
  // Compares addresses only, so the leaving control's type does not matter, even if it is partly
  // destroyed.
  if (static_cast<TControl*>(activePage_) != control) return;
  activePage_ = PageCount() > 0 ? Pages(0) : nullptr;
  NotifyChange(*this, {TChange::ActivePage});
}

}  // namespace vexa::widgets
