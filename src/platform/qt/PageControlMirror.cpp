#include <QFrame>
#include <QTabBar>

#include "platform/qt/FaceCore.h"
#include "platform/qt/MirrorKinds.h"
#include "platform/widgets/Headless.h"
#include "platform/widgets/PageControl.h"

namespace vexa::qt {

namespace {

constexpr int kTabHeight = 21;  // the tab row above the pages
// Where a page without bounds of its own goes: the page control's display area, as the
// platform places pages (4 pixels in, below the tabs).
constexpr int kPageLeft = 4;
constexpr int kPageTop = 24;

// A row of tabs over a framed page area; the pages are the tab sheets' own widgets at
// their model geometry, only the active one shown.
class TPageControlMirror : public TMirror {
 public:
  TPageControlMirror(widgets::TPageControl& pageControl, QWidget* parent)
      : TMirror(pageControl, new QWidget(parent)), pageControl_(pageControl) {
    frame_ = new QFrame(Widget());
    frame_->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    tabs_ = new QTabBar(Widget());
    tabs_->setDrawBase(false);
    connect(tabs_, &QTabBar::tabBarClicked, this, [this](int index) {
      if (Syncing() || index < 0) return;
      widgets::TPageControl& pages = pageControl_;
      HandOver([&pages, index] { widgets::SelectTab(pages, index); }, [this] { ShowTabs(); });
    });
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

  void SyncGeometry() override {
    TMirror::SyncGeometry();
    tabs_->setGeometry(0, 0, pageControl_.Width(), kTabHeight);
    frame_->setGeometry(0, kTabHeight - 1, pageControl_.Width(), pageControl_.Height() - kTabHeight + 1);
    frame_->lower();
  }

  bool WidgetUsesKey(const QKeyEvent&) const override { return true; }

 private:
  void ShowTabs() {
    while (tabs_->count() > pageControl_.PageCount()) tabs_->removeTab(tabs_->count() - 1);
    for (int i = 0; i < pageControl_.PageCount(); ++i) {
      const QString caption = CaptionText(pageControl_.Pages(i)->Caption());
      if (i < tabs_->count()) {
        tabs_->setTabText(i, caption);
      } else {
        tabs_->addTab(caption);
      }
    }
    if (pageControl_.ActivePageIndex() >= 0) tabs_->setCurrentIndex(pageControl_.ActivePageIndex());
  }

  widgets::TPageControl& pageControl_;
  QFrame* frame_;
  QTabBar* tabs_;
};

// A page: its caption is its page control's tab, so a caption change is the page
// control's to show.
class TTabSheetMirror : public TMirror {
 public:
  TTabSheetMirror(widgets::TTabSheet& sheet, QWidget* parent) : TMirror(sheet, new QWidget(parent)), sheet_(sheet) {}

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
    Widget()->setGeometry(kPageLeft, kPageTop, pageControl->Width() - 2 * kPageLeft,
                          pageControl->Height() - kPageTop - kPageLeft);
  }

 private:
  widgets::TTabSheet& sheet_;
};

}  // namespace

std::unique_ptr<TMirror> MakePageControlMirror(widgets::TPageControl& pageControl, QWidget* parent) {
  return std::make_unique<TPageControlMirror>(pageControl, parent);
}

std::unique_ptr<TMirror> MakeTabSheetMirror(widgets::TTabSheet& sheet, QWidget* parent) {
  return std::make_unique<TTabSheetMirror>(sheet, parent);
}

}  // namespace vexa::qt
