// The walk shared by unit switching and settings persistence: a window, tab page or
// control and every control reachable inside it.
#pragma once

#include <functional>

namespace vexa::widgets {
class TComponent;
}

namespace vexa::ui {

// Whether the walk enters Sender: a window whose class derives directly from the form
// class ("TForm"), or exactly a "TPanel", "TGroupBox", "TPageControl" or "TTabSheet".
// Other containers (and classes derived from these) are not entered.
bool IsEnteredContainer(const widgets::TComponent& Sender);

// Calls visit for Sender, then, when Sender is entered, for each control placed directly
// on it, in child order, entering those in turn (depth first, as a recursion would, but
// on an explicit stack so that deep nesting cannot exhaust the call stack). A null Sender
// visits nothing.
void ForEachReachableControl(widgets::TComponent* Sender, const std::function<void(widgets::TComponent&)>& visit);

}  // namespace vexa::ui
