// Walks over what a window owns, for the rules that look inside windows.
#pragma once

#include <functional>
#include <vector>

namespace vexa::widgets {
class TComponent;
class TForm;
}  // namespace vexa::widgets

namespace vexa::cli {

// Calls `visit` for every component `root` owns, and for what those own in turn, breadth
// first (as the driver finds components by name). Stops when `visit` returns true and
// then returns true. Iterative, so deep ownership costs no stack.
bool AnyOwnedComponent(const widgets::TComponent& root, const std::function<bool(widgets::TComponent&)>& visit);

// Whether the window owns an enabled timer with a handler: a window that works by its
// timer (the collector's progress window) closes itself.
bool HasRunningTimer(const widgets::TForm& window);

// The windows that are open (visible) now, newest first.
std::vector<widgets::TForm*> OpenWindowsNewestFirst();

}  // namespace vexa::cli
