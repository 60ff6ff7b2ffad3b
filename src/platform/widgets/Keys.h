// Keys that type no character: the platform's virtual key codes for the editing and
// navigation keys, and the modifier keys held with them. A key press reaches a control
// twice on the platform: as a key-down with its virtual key (OnKeyDown), and, when it
// types a character, as that character (OnKeyPress). Backspace is a character (8); Delete
// and the arrows are key-downs only.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/widgets/Object.h"
#include "platform/widgets/Types.h"

namespace vexa::widgets {

using TKey = std::uint16_t;
constexpr TKey VK_BACK = 0x08;
constexpr TKey VK_TAB = 0x09;
constexpr TKey VK_RETURN = 0x0D;
constexpr TKey VK_ESCAPE = 0x1B;
constexpr TKey VK_PRIOR = 0x21;  // Page Up
constexpr TKey VK_NEXT = 0x22;   // Page Down
constexpr TKey VK_END = 0x23;
constexpr TKey VK_HOME = 0x24;
constexpr TKey VK_LEFT = 0x25;
constexpr TKey VK_UP = 0x26;
constexpr TKey VK_RIGHT = 0x27;
constexpr TKey VK_DOWN = 0x28;
constexpr TKey VK_DELETE = 0x2E;

enum TShiftStateItem { ssShift, ssAlt, ssCtrl };
using TShiftState = TSet<TShiftStateItem>;

// Typed characters that are shortcuts rather than text (Ctrl with a letter).
constexpr char16_t kSelectAllChar = 1;  // Ctrl+A
constexpr char16_t kCopyChar = 3;       // Ctrl+C
constexpr char16_t kPasteChar = 22;     // Ctrl+V
constexpr char16_t kCutChar = 24;       // Ctrl+X

// A key-down handler; setting the key to 0 keeps the control from handling it.
using TKeyEvent = std::function<void(TObject* sender, TKey& key, TShiftState shift)>;

}  // namespace vexa::widgets
