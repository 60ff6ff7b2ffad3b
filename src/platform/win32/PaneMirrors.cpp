#include "platform/widgets/Headless.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Panels.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/ToolBar.h"
#include "platform/win32/FaceCore.h"
#include "platform/win32/MirrorKinds.h"
#include "platform/win32/Pictures.h"

namespace vexa::win32 {

namespace {

// Where a page without bounds of its own goes: the page control's display area, as the
// platform places pages (4 pixels in, below the tabs).
constexpr int kPageLeft = 4;
constexpr int kPageTop = 24;

// A pane of the face's own class that draws its frame: a raised panel with its caption
// in the middle, a sunken bevel (a line when thin), a tool bar's strip.
class TPaneMirror : public TMirror {
 public:
  TPaneMirror(widgets::TControl& control, HWND parent)
      : TMirror(control, MakeChild(PaneClass(), WS_CLIPCHILDREN, parent, WS_EX_CONTROLPARENT)) {}

 protected:
  bool PaintsItself() const override { return true; }
  void SyncState() override { InvalidateRect(Window(), nullptr, TRUE); }
  // A bevel is drawn on its parent, as a frame around the controls that have windows.
  bool LiesUnderSiblings() const override { return dynamic_cast<widgets::TBevel*>(&Control()) != nullptr; }

  void Paint(HDC context) override {
    RECT area{};
    GetClientRect(Window(), &area);
    FillRect(context, &area, GetSysColorBrush(COLOR_BTNFACE));
    if (auto* panel = dynamic_cast<widgets::TPanel*>(&Control())) {
      if (panel->BevelWidth() > 0) DrawEdge(context, &area, BDR_RAISEDINNER, BF_RECT);
      if (TFaceCore* face = CurrentFace()) SelectObject(context, face->Fonts().Font(panel->Font()));
      SetBkMode(context, TRANSPARENT);
      const std::wstring caption = CaptionText(panel->Caption());
      DrawTextW(context, caption.c_str(), -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    } else if (dynamic_cast<widgets::TBevel*>(&Control())) {
      UINT sides = BF_RECT;
      if (area.bottom <= 3) sides = BF_TOP;
      if (area.right <= 3) sides = BF_LEFT;
      DrawEdge(context, &area, BDR_SUNKENOUTER, sides);
    } else if (dynamic_cast<widgets::TToolBar*>(&Control())) {
      DrawEdge(context, &area, BDR_RAISEDINNER, BF_BOTTOM);
    }
  }
};

// A tab control over the pages; a tab click is the driver's SelectTab. A page shows only
// while it is the active one.
class TPageControlMirror : public TMirror {
 public:
  TPageControlMirror(widgets::TPageControl& pageControl, HWND parent)
      : TMirror(pageControl, MakeChild(WC_TABCONTROLW, WS_TABSTOP | WS_CLIPCHILDREN, parent, WS_EX_CONTROLPARENT)),
        pageControl_(pageControl) {}

  LRESULT Notify(NMHDR& header) override {
    if (header.code != TCN_SELCHANGE) return 0;
    const int index = TabCtrl_GetCurSel(Window());
    if (index < 0) return 0;
    widgets::TPageControl& pages = pageControl_;
    HandOver([&pages, index] { widgets::SelectTab(pages, index); }, [this] { ShowTabs(); });
    return 0;
  }

 protected:
  void SyncState() override { ShowTabs(); }

  void SyncChange(const widgets::TChangeNote& note) override {
    ShowTabs();
    if (note.What != widgets::TChange::ActivePage) return;
    TFaceCore* face = CurrentFace();
    for (int i = 0; face && i < pageControl_.PageCount(); ++i) {
      if (TMirror* page = face->MirrorOf(*pageControl_.Pages(i))) page->Sync({widgets::TChange::Visible});
    }
  }

  bool WindowUsesKey(WPARAM) const override { return true; }

 private:
  void ShowTabs() {
    while (TabCtrl_GetItemCount(Window()) > pageControl_.PageCount()) {
      TabCtrl_DeleteItem(Window(), TabCtrl_GetItemCount(Window()) - 1);
    }
    for (int i = 0; i < pageControl_.PageCount(); ++i) {
      std::wstring caption = CaptionText(pageControl_.Pages(i)->Caption());
      TCITEMW tab{};
      tab.mask = TCIF_TEXT;  // sent as the W messages: the macros send ANSI ones without UNICODE
      tab.pszText = caption.data();
      if (i < TabCtrl_GetItemCount(Window())) {
        SendMessageW(Window(), TCM_SETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&tab));
      } else {
        SendMessageW(Window(), TCM_INSERTITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&tab));
      }
    }
    if (pageControl_.ActivePageIndex() >= 0) TabCtrl_SetCurSel(Window(), pageControl_.ActivePageIndex());
  }

  widgets::TPageControl& pageControl_;
};

// A page: its caption is its page control's tab, so a caption change is the page
// control's to show.
class TTabSheetMirror : public TPaneMirror {
 public:
  TTabSheetMirror(widgets::TTabSheet& sheet, HWND parent) : TPaneMirror(sheet, parent), sheet_(sheet) {}

 protected:
  void SyncChange(const widgets::TChangeNote& note) override {
    TFaceCore* face = CurrentFace();
    widgets::TPageControl* pageControl = sheet_.PageControl();
    if (note.What == widgets::TChange::Text && face && pageControl) {
      if (TMirror* tabs = face->MirrorOf(*pageControl)) tabs->Sync(note);
    }
  }

  void SyncGeometry() override {
    const widgets::TPageControl* pageControl = sheet_.PageControl();
    if (!pageControl || (sheet_.Width() > 0 && sheet_.Height() > 0)) return TMirror::SyncGeometry();
    SetWindowPos(Window(), nullptr, kPageLeft, kPageTop, pageControl->Width() - 2 * kPageLeft,
                 pageControl->Height() - kPageTop - kPageLeft, SWP_NOZORDER | SWP_NOACTIVATE);
  }

 private:
  widgets::TTabSheet& sheet_;
};

class TProgressBarMirror : public TMirror {
 public:
  TProgressBarMirror(widgets::TProgressBar& progress, HWND parent)
      : TMirror(progress, MakeChild(PROGRESS_CLASSW, 0, parent)), progress_(progress) {}

 protected:
  void SyncState() override {
    SendMessageW(Window(), PBM_SETRANGE32, static_cast<WPARAM>(progress_.Min()), progress_.Max());
    SendMessageW(Window(), PBM_SETPOS, static_cast<WPARAM>(progress_.Position()), 0);
    // A tool's long loop runs no messages: the bar is drawn now.
    UpdateWindow(Window());
  }

 private:
  widgets::TProgressBar& progress_;
};

class TImageMirror : public TMirror {
 public:
  TImageMirror(widgets::TImage& image, HWND parent)
      : TMirror(image, MakeChild(L"STATIC", SS_BITMAP, parent)), image_(image) {}
  ~TImageMirror() override {
    if (picture_) DeleteObject(picture_);
  }

 protected:
  void SyncState() override {
    HBITMAP made = MakeBitmap(image_.Picture());
    SendMessageW(Window(), STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(made));
    if (picture_) DeleteObject(picture_);
    picture_ = made;
  }
  // The static control sizes itself to its picture; the model's size stands.
  void SyncGeometry() override {}
  void SyncVisibility() override {
    TMirror::SyncGeometry();
    TMirror::SyncVisibility();
  }

 private:
  widgets::TImage& image_;
  HBITMAP picture_ = nullptr;
};

}  // namespace

std::unique_ptr<TMirror> MakePaneMirror(widgets::TControl& control, HWND parent) {
  using namespace widgets;
  if (auto* pages = dynamic_cast<TPageControl*>(&control)) return std::make_unique<TPageControlMirror>(*pages, parent);
  if (auto* sheet = dynamic_cast<TTabSheet*>(&control)) return std::make_unique<TTabSheetMirror>(*sheet, parent);
  if (auto* bar = dynamic_cast<TProgressBar*>(&control)) return std::make_unique<TProgressBarMirror>(*bar, parent);
  if (auto* image = dynamic_cast<TImage*>(&control)) return std::make_unique<TImageMirror>(*image, parent);
  if (dynamic_cast<TPanel*>(&control) || dynamic_cast<TBevel*>(&control) || dynamic_cast<TToolBar*>(&control)) {
    return std::make_unique<TPaneMirror>(control, parent);
  }
  return nullptr;
}

}  // namespace vexa::win32
