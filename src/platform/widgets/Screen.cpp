#include "platform/widgets/Screen.h"

#include <algorithm>

#include "platform/widgets/Errors.h"
#include "platform/widgets/Strings.h"

namespace vexa::widgets {

namespace {

void Erase(std::vector<TForm*>& list, TForm* form) {
  list.erase(std::remove(list.begin(), list.end(), form), list.end());
}

}  // namespace

void TScreen::SetSize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
}

TForm* TScreen::Forms(int index) const {
  if (index < 0 || index >= FormCount()) throw EListError(ListIndexError(index));
  return forms_[static_cast<std::size_t>(index)];
}

TForm* TScreen::ActiveForm() const { return activation_.empty() ? nullptr : activation_.back(); }

void TScreen::AddForm(TForm* form) { forms_.push_back(form); }

void TScreen::RemoveForm(TForm* form) {
  Erase(forms_, form);
  Erase(activation_, form);
}

void TScreen::FormActivated(TForm* form) {
  Erase(activation_, form);
  activation_.push_back(form);
}

void TScreen::FormHidden(TForm* form) { Erase(activation_, form); }

TScreen& Screen() {
  static TScreen screen;
  return screen;
}

}  // namespace vexa::widgets
