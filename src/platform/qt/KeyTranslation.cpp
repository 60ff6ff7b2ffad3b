/*
 * Turns a Qt key press into what the model takes and feeds it to a form. TranslateKey sorts a
 * press into a key-down or characters, never both, and notes Shift, Ctrl and Alt either way.
 * PressModelKey then sends the key-down with its modifiers, or the characters one code unit at a
 * time.
 */
#include "platform/qt/KeyTranslation.h"

#include "platform/widgets/Headless.h"

namespace vexa::qt {

namespace {

std::optional<widgets::TKey> VirtualKey(int key) {
  switch (key) {
    case Qt::Key_Delete: return widgets::VK_DELETE;
    case Qt::Key_Left: return widgets::VK_LEFT;
    case Qt::Key_Right: return widgets::VK_RIGHT;
    case Qt::Key_Up: return widgets::VK_UP;
    case Qt::Key_Down: return widgets::VK_DOWN;
    case Qt::Key_Home: return widgets::VK_HOME;
    case Qt::Key_End: return widgets::VK_END;
    case Qt::Key_PageUp: return widgets::VK_PRIOR;
    case Qt::Key_PageDown: return widgets::VK_NEXT;
    default: return std::nullopt;
  }
}

}  // namespace

TModelKey TranslateKey(const QKeyEvent& event) {
  TModelKey result;
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  if (modifiers & Qt::ShiftModifier) result.Shift.Include(widgets::ssShift);
  if (modifiers & Qt::ControlModifier) result.Shift.Include(widgets::ssCtrl);
  if (modifiers & Qt::AltModifier) result.Shift.Include(widgets::ssAlt);
  const int key = event.key();
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return result;
  // The assignment is also the test: Down stays empty for a key outside the table, and the
  // character rules below then apply.
  if ((result.Down = VirtualKey(key))) return result;
  switch (key) {
    case Qt::Key_Backspace: result.Characters = u"\b"; return result;
    case Qt::Key_Return:
    case Qt::Key_Enter: result.Characters = u"\r"; return result;
    case Qt::Key_Escape: result.Characters = u"\x1B"; return result;
    default: break;
  }
  // Worked out from the key because the filter below would drop a control character in the event's
  // text. Ctrl+V gives 21 + 1 = 22.
  if ((modifiers & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) {
    result.Characters = std::u16string(1, static_cast<char16_t>(key - Qt::Key_A + 1));
    return result;
  }
  const QString text = event.text();
  for (QChar unit : text) {
    // A character beyond 16 bits comes as two surrogate units, and both pass.
    if (unit.unicode() >= 32 && unit.unicode() != 127) result.Characters += static_cast<char16_t>(unit.unicode());
  }
  return result;
}

bool PressModelKey(widgets::TForm& form, const TModelKey& key) {
  if (key.Down) {
    widgets::PressKeyDown(form, *key.Down, key.Shift);
    return true;
  }
  for (char16_t unit : key.Characters) widgets::PressKey(form, unit);
  return !key.Characters.empty();
}

}  // namespace vexa::qt
