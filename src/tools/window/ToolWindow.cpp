/*
 * Ties a window's end to the state outside it: closing clears the open flag and asks for freeing,
 * and destruction runs the stored callback.
 */
#include "tools/window/ToolWindow.h"

#include <utility>

#include "platform/widgets/Design.h"

namespace vexa::ToolWindow {

TToolWindowBase::TToolWindowBase(widgets::TComponent* owner) : TForm(owner) {}

TToolWindowBase::~TToolWindowBase() {
  // Windows without a callback are normal, and calling an empty std::function would throw.
  if (whenDestroyed_) whenDestroyed_();
}

void TToolWindowBase::FormCreate(widgets::TObject*) { widgets::MakeToolWindow(*this); }

void TToolWindowBase::FormKeyPress(widgets::TObject*, char16_t& Key) { widgets::CloseOnEscape(*this, Key); }

void TToolWindowBase::FormClose(widgets::TObject*, widgets::TCloseAction& Action) {
  if (formShown_ != nullptr) *formShown_ = false;
  Action = widgets::caFree;
}

void TToolWindowBase::SetWhenDestroyed(std::function<void()> whenDestroyed, bool* formShown) {
  whenDestroyed_ = std::move(whenDestroyed);
  formShown_ = formShown;
}

}  // namespace vexa::ToolWindow
