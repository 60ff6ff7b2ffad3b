// What a Qt key press is to the model: a key-down that types no character (Delete,
// arrows, Home, End, PageUp, PageDown) or the characters it types (Backspace 8, Return
// 13, Escape 27, Ctrl+letter as its control character: Ctrl+A 1, Ctrl+C 3, ...).
#pragma once

#include <QKeyEvent>

#include <optional>
#include <string>

#include "platform/widgets/Keys.h"

namespace vexa::widgets {
class TForm;
}

namespace vexa::qt {

struct TModelKey {
  std::optional<widgets::TKey> Down;  // a key-down, or none
  widgets::TShiftState Shift;
  std::u16string Characters;  // UTF-16 code units typed
};

// Tab and Backtab (focus moves, which Qt handles) and keys the model has no use for
// (function keys, modifiers alone) give neither a key-down nor characters.
TModelKey TranslateKey(const QKeyEvent& event);

// Hands a translated key to the model window `form`, as the driver's PressKeyDown and
// PressKey do; returns false when the key gives the model nothing.
bool PressModelKey(widgets::TForm& form, const TModelKey& key);

}  // namespace vexa::qt
