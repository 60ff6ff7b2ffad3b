/*
 * Keeps two window lists: one in creation order and one in activation order, whose last entry is
 * the active window.
 */
#include "platform/widgets/Screen.h"

#include <algorithm>

#include "platform/widgets/Strings.h"

namespace vexa::widgets {

void TScreen::SetSize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
}

TForm* TScreen::Forms(int index) const {
  CheckListIndex(index, FormCount());
  return forms_[static_cast<std::size_t>(index)];
}

TForm* TScreen::ActiveForm() const { return activation_.empty() ? nullptr : activation_.back(); }

void TScreen::AddForm(TForm* form) { forms_.push_back(form); }

void TScreen::RemoveForm(TForm* form) {
  std::erase(forms_, form);
  std::erase(activation_, form);
}

void TScreen::FormActivated(TForm* form) {
  // Erasing first keeps each window listed once: with A, B, C, activating A gives B, C, A, and
  // hiding A then makes C active.
  std::erase(activation_, form);
  activation_.push_back(form);
}

void TScreen::FormHidden(TForm* form) { std::erase(activation_, form); }

TScreen& Screen() {
  static TScreen screen;
  return screen;
}

}  // namespace vexa::widgets
