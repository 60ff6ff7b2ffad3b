#include "platform/widgets/Buttons.h"
#include "platform/widgets/CheckBoxes.h"
#include "platform/widgets/Headless.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/Panels.h"
#include "platform/widgets/ToolBar.h"
#include "platform/win32/FaceCore.h"
#include "platform/win32/MirrorKinds.h"
#include "platform/win32/Pictures.h"

namespace vexa::win32 {

namespace {

// A button control whose click is the driver's Click, then shows what the model decided
// (a check box's state, a radio group's choice: the model's, not the control's).
class TButtonLikeMirror : public TMirror {
 public:
  TButtonLikeMirror(widgets::TControl& control, HWND parent, DWORD style)
      : TMirror(control, MakeChild(L"BUTTON", style, parent)) {}
  ~TButtonLikeMirror() override {
    if (glyph_) DeleteObject(glyph_);
  }

  void Command(int code) override {
    if (code != BN_CLICKED) return;
    widgets::TControl& clicked = Control();
    HandOver([&clicked] { widgets::Click(clicked); }, [this] { SyncState(); });
  }

 protected:
  void SyncState() override { SetWindowTextW(Window(), CaptionText(Control().Caption()).c_str()); }
  bool WindowUsesKey(WPARAM key) const override { return key == VK_SPACE || key == L' '; }
  // A button's glyph on the button's face; a tool bar's picture as it is, in place of the
  // caption (a tool bar shows no captions). A button shows a picture in place of its
  // caption (BS_BITMAP), so one with a caption keeps showing the caption.
  void ShowGlyph(const widgets::TBitmap& picture, bool glyph = true) {
    if (glyph_) DeleteObject(glyph_);
    glyph_ = glyph ? MakeGlyph(picture, GetSysColor(COLOR_BTNFACE)) : MakeBitmap(picture);
    const LONG_PTR style = GetWindowLongPtrW(Window(), GWL_STYLE) & ~static_cast<LONG_PTR>(BS_BITMAP);
    const bool pictureOnly = glyph_ && (!glyph || Control().Caption().empty());
    SetWindowLongPtrW(Window(), GWL_STYLE, style | (pictureOnly ? BS_BITMAP : 0));
    SendMessageW(Window(), BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(glyph_));
  }

 private:
  HBITMAP glyph_ = nullptr;
};

class TPushButtonMirror : public TButtonLikeMirror {
 public:
  TPushButtonMirror(widgets::TButton& button, HWND parent)
      : TButtonLikeMirror(button, parent, WS_TABSTOP | BS_PUSHBUTTON), button_(button) {}

 protected:
  void SyncState() override {
    TButtonLikeMirror::SyncState();
    SendMessageW(Window(), BM_SETSTYLE, button_.Default() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    if (auto* bitButton = dynamic_cast<widgets::TBitBtn*>(&button_)) ShowGlyph(bitButton->Glyph());
  }

 private:
  widgets::TButton& button_;
};

class TCheckBoxMirror : public TButtonLikeMirror {
 public:
  TCheckBoxMirror(widgets::TCheckBox& checkBox, HWND parent)
      : TButtonLikeMirror(checkBox, parent, WS_TABSTOP | (checkBox.AllowGrayed() ? BS_3STATE : BS_CHECKBOX)),
        checkBox_(checkBox) {}

 protected:
  void SyncState() override {
    TButtonLikeMirror::SyncState();
    WPARAM state = BST_UNCHECKED;
    if (checkBox_.State() == widgets::cbChecked) state = BST_CHECKED;
    if (checkBox_.State() == widgets::cbGrayed) state = BST_INDETERMINATE;
    SendMessageW(Window(), BM_SETCHECK, state, 0);
  }

 private:
  widgets::TCheckBox& checkBox_;
};

class TRadioButtonMirror : public TButtonLikeMirror {
 public:
  TRadioButtonMirror(widgets::TRadioButton& radio, HWND parent)
      : TButtonLikeMirror(radio, parent, WS_TABSTOP | BS_RADIOBUTTON), radio_(radio) {}

 protected:
  void SyncState() override {
    TButtonLikeMirror::SyncState();
    SendMessageW(Window(), BM_SETCHECK, radio_.Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
  }

 private:
  widgets::TRadioButton& radio_;
};

// A titled frame; the controls on it are its child windows.
class TGroupBoxMirror : public TMirror {
 public:
  TGroupBoxMirror(widgets::TGroupBox& groupBox, HWND parent)
      : TMirror(groupBox, MakeChild(L"BUTTON", BS_GROUPBOX | WS_CLIPCHILDREN, parent, WS_EX_CONTROLPARENT)) {}

 protected:
  void SyncState() override { SetWindowTextW(Window(), CaptionText(Control().Caption()).c_str()); }
  // A group box draws only its frame; as a parent of controls it fills the rest itself.
  bool Handle(UINT message, WPARAM wParam, LPARAM, LRESULT& result) override {
    if (message != WM_ERASEBKGND) return false;
    RECT area{};
    GetClientRect(Window(), &area);
    FillRect(reinterpret_cast<HDC>(wParam), &area, GetSysColorBrush(COLOR_BTNFACE));
    result = 1;
    return true;
  }
};

// A flat button that never takes the focus: a speed button (pushed in while down) and
// a tool button with its tool bar's picture.
class TFlatButtonMirror : public TButtonLikeMirror {
 public:
  TFlatButtonMirror(widgets::TControl& control, HWND parent)
      : TButtonLikeMirror(control, parent, BS_PUSHLIKE | BS_CHECKBOX | BS_FLAT) {}

 protected:
  void SyncState() override {
    TButtonLikeMirror::SyncState();
    if (auto* speed = dynamic_cast<widgets::TSpeedButton*>(&Control())) {
      SendMessageW(Window(), BM_SETCHECK, speed->Down() ? BST_CHECKED : BST_UNCHECKED, 0);
      ShowGlyph(speed->Glyph());
    }
    if (auto* tool = dynamic_cast<widgets::TToolButton*>(&Control())) {
      auto* bar = dynamic_cast<widgets::TToolBar*>(tool->Parent());
      const widgets::TImageList* images = bar ? bar->Images() : nullptr;
      if (images && tool->ImageIndex() >= 0 && tool->ImageIndex() < images->Count()) {
        ShowGlyph(images->Bitmap(tool->ImageIndex()), false);
      }
    }
  }
  // The model keeps the focus where it was.
  bool Handle(UINT message, WPARAM, LPARAM, LRESULT& result) override {
    if (message != WM_SETFOCUS) return false;
    result = 0;
    return true;
  }
};

}  // namespace

std::unique_ptr<TMirror> MakeButtonMirror(widgets::TControl& control, HWND parent) {
  using namespace widgets;
  if (auto* button = dynamic_cast<TButton*>(&control)) return std::make_unique<TPushButtonMirror>(*button, parent);
  if (auto* checkBox = dynamic_cast<TCheckBox*>(&control)) return std::make_unique<TCheckBoxMirror>(*checkBox, parent);
  if (auto* radio = dynamic_cast<TRadioButton*>(&control)) return std::make_unique<TRadioButtonMirror>(*radio, parent);
  if (auto* group = dynamic_cast<TGroupBox*>(&control)) return std::make_unique<TGroupBoxMirror>(*group, parent);
  if (dynamic_cast<TSpeedButton*>(&control) || dynamic_cast<TToolButton*>(&control)) {
    return std::make_unique<TFlatButtonMirror>(control, parent);
  }
  return nullptr;
}

}  // namespace vexa::win32
