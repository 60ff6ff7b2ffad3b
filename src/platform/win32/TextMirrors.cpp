/*
 * Shows labels, edits and combo boxes as STATIC, EDIT and COMBOBOX windows. State goes from the
 * model to the window through the sync methods. Typing and text selection come back through a text
 * field bridge, which an edit always has and a combo box has only when its text is editable; a
 * pick from the list comes back as a command. The mirrors and their bridges keep references to the
 * controls, so a control has to outlive its mirror.
 */
#include <memory>

#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/Headless.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ListNavigation.h"
#include "platform/win32/FaceCore.h"
#include "platform/win32/MirrorKinds.h"
#include "platform/win32/TextFieldBridge.h"

namespace vexa::win32 {

namespace {

// How far a combo box's drop-down list reaches below the field.
constexpr int kDropDownHeight = 160;

class TLabelMirror : public TMirror {
 public:
  TLabelMirror(widgets::TLabel& label, HWND parent) : TMirror(label, MakeChild(L"STATIC", 0, parent)), label_(label) {}

  // The brush belongs to the system, so nobody deletes it. The transparent mode lets it show
  // behind the letters.
  HBRUSH ControlColor(HDC context) override {
    SetTextColor(context, ColorRef(label_.Font().Color));
    SetBkMode(context, TRANSPARENT);
    return GetSysColorBrush(COLOR_BTNFACE);
  }

 protected:
  void SyncState() override {
    DWORD style = SS_LEFTNOWORDWRAP;
    // Later tests win: a wrapped label that is also centred ends with SS_CENTER.
    if (label_.WordWrap()) style = SS_LEFT;
    if (label_.Alignment() == widgets::taRightJustify) style = SS_RIGHT;
    if (label_.Alignment() == widgets::taCenter) style = SS_CENTER;
    // The static types are numbers in one field, not separate flags, so the old one is cleared
    // first: SS_CENTER (1) left in under SS_RIGHT (2) would give 3, which is SS_ICON.
    const LONG_PTR kept = GetWindowLongPtrW(Window(), GWL_STYLE) & ~static_cast<LONG_PTR>(SS_TYPEMASK);
    SetWindowLongPtrW(Window(), GWL_STYLE, kept | static_cast<LONG_PTR>(style));
    SetWindowTextW(Window(), CaptionText(label_.Caption()).c_str());
  }

 private:
  widgets::TLabel& label_;
};

class TEditMirror : public TMirror {
 public:
  TEditMirror(widgets::TEdit& edit, HWND parent)
      : TMirror(edit, MakeChild(L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, parent, WS_EX_CLIENTEDGE)),
        edit_(edit),
        bridge_(Window(), edit, [&edit] { return TTextFieldBridge::TSelection{edit.Anchor(), edit.Caret()}; }) {}

 protected:
  void SyncState() override {
    SendMessageW(Window(), EM_SETREADONLY, edit_.ReadOnly(), 0);
    bridge_.Show();
  }

 private:
  widgets::TEdit& edit_;
  // Built on the window the base has already made, and destroyed before the base, so it unhooks
  // from the edit first.
  TTextFieldBridge bridge_;
};

// The user's pick in the list is the driver's SelectItem; an editable box's text is a
// model text field.
class TComboBoxMirror : public TMirror {
 public:
  TComboBoxMirror(widgets::TComboBox& comboBox, HWND parent)
      : TMirror(comboBox, MakeChild(L"COMBOBOX",
                                    WS_TABSTOP | WS_VSCROLL |
                                        (comboBox.Style() == widgets::csDropDownList ? CBS_DROPDOWNLIST : CBS_DROPDOWN),
                                    parent)),
        comboBox_(comboBox) {
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof(parts);
    // A drop-down list has no edit inside, so it gets no bridge, and the rest of the class tests
    // for that.
    if (comboBox.Style() != widgets::csDropDownList && GetComboBoxInfo(Window(), &parts) && parts.hwndItem) {
      bridge_ = std::make_unique<TTextFieldBridge>(parts.hwndItem, comboBox, [&comboBox] {
        return TTextFieldBridge::TSelection{comboBox.Anchor(), comboBox.Caret()};
      });
    }
  }

  void Command(int code) override {
    if (code != CBN_SELCHANGE) return;
    const int index = static_cast<int>(SendMessageW(Window(), CB_GETCURSEL, 0, 0));
    if (index < 0) return;
    widgets::TComboBox& picked = comboBox_;
    // The action captures the control and not the mirror, so it doesn't depend on the mirror
    // outliving what the model does with the pick.
    HandOver([&picked, index] { widgets::SelectItem(picked, index); }, [this] { ShowSelection(); });
  }

 protected:
  // Items go first: refilling the list drops its selection.
  void SyncState() override {
    ShowItems();
    ShowSelection();
  }

  void SyncChange(const widgets::TChangeNote& note) override {
    if (note.What == widgets::TChange::Items) ShowItems();
    ShowSelection();
  }

  // The field has the model's height; the list drops below it.
  void SyncGeometry() override {
    // Win32 counts the dropped list in a combo box's height: a field 21 high is given 181.
    SetWindowPos(Window(), nullptr, Control().Left(), Control().Top(), Control().Width(),
                 Control().Height() + kDropDownHeight, SWP_NOZORDER | SWP_NOACTIVATE);
  }

  // The box's own handling of a message (an item picked puts its text in the edit) is not
  // the user's editing.
  bool Handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
    // Focus and key messages take the common path. Others run with the bridge's owner count
    // raised, so an EM_SETSEL the box sends its edit goes straight through; otherwise the bridge
    // would report it to the model as the user's selection.
    if (!bridge_ || message == WM_SETFOCUS || message == WM_KEYDOWN || message == WM_CHAR) return false;
    bridge_->OwnerWorks([&] { result = Default(message, wParam, lParam); });
    return true;
  }

  // The model steps through the items with the navigation keys; the box would step
  // again. It opens its list itself (F4, Alt with an arrow).
  bool WindowUsesKey(WPARAM key) const override { return !widgets::IsNavigationKey(static_cast<widgets::TKey>(key)); }

 private:
  // The box is made without CBS_SORT, so its indexes match the model's.
  void ShowItems() {
    SendMessageW(Window(), CB_RESETCONTENT, 0, 0);
    for (const std::string& item : comboBox_.Items().All()) {
      SendMessageW(Window(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
    }
  }

  void ShowSelection() {
    // An index of -1 clears the box's selection. Selecting an item also writes its text into the
    // edit, so the bridge shows the model's text and caret afterwards.
    SendMessageW(Window(), CB_SETCURSEL, static_cast<WPARAM>(comboBox_.ItemIndex()), 0);
    if (bridge_) bridge_->Show();
  }

  widgets::TComboBox& comboBox_;
  std::unique_ptr<TTextFieldBridge> bridge_;
};

}  // namespace

// Null tells the caller to try the next maker.
std::unique_ptr<TMirror> MakeTextMirror(widgets::TControl& control, HWND parent) {
  if (auto* label = dynamic_cast<widgets::TLabel*>(&control)) return std::make_unique<TLabelMirror>(*label, parent);
  if (auto* edit = dynamic_cast<widgets::TEdit*>(&control)) return std::make_unique<TEditMirror>(*edit, parent);
  if (auto* box = dynamic_cast<widgets::TComboBox*>(&control)) return std::make_unique<TComboBoxMirror>(*box, parent);
  return nullptr;
}

}  // namespace vexa::win32
