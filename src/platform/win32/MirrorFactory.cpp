#include "platform/win32/MirrorKinds.h"

#include "platform/widgets/Form.h"

namespace vexa::win32 {

namespace {

// What a kind without a mirror of its own shows: an empty pane at its geometry.
class TPlainMirror : public TMirror {
 public:
  TPlainMirror(widgets::TControl& control, HWND parent) : TMirror(control, MakeChild(PaneClass(), 0, parent)) {}
};

}  // namespace

std::unique_ptr<TMirror> MakeMirror(widgets::TControl& control, HWND parent) {
  if (auto* form = dynamic_cast<widgets::TForm*>(&control)) return MakeFormMirror(*form);
  for (auto* make : {MakeButtonMirror, MakeTextMirror, MakeListMirror, MakePaneMirror}) {
    if (std::unique_ptr<TMirror> made = make(control, parent)) return made;
  }
  return std::make_unique<TPlainMirror>(control, parent);
}

}  // namespace vexa::win32
