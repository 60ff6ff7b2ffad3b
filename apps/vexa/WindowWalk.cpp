/*
 * Finds things by walking component ownership and the screen's list of forms. The timer check is
 * the general ownership walk with a test that stops at the first running timer.
 */
#include "WindowWalk.h"

#include "platform/widgets/Form.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/Timer.h"

#include <deque>

namespace vexa::cli {

bool AnyOwnedComponent(const widgets::TComponent& root, const std::function<bool(widgets::TComponent&)>& visit) {
  std::deque<const widgets::TComponent*> owners{&root};
  while (!owners.empty()) {
    const widgets::TComponent* owner = owners.front();
    owners.pop_front();
    for (int i = 0; i < owner->ComponentCount(); ++i) {
      widgets::TComponent* component = owner->Components(i);
      // The root itself is never passed to visit. The visitor must not free components, as their
      // pointers are queued for the next level.
      if (visit(*component)) return true;
      owners.push_back(component);
    }
  }
  return false;
}

bool HasRunningTimer(const widgets::TForm& window) {
  return AnyOwnedComponent(window, [](widgets::TComponent& component) {
    const auto* timer = dynamic_cast<const widgets::TTimer*>(&component);
    // All three conditions are needed: a timer with interval 0 or without a handler does not count
    // as running.
    return timer && timer->Enabled() && timer->Interval() > 0 && static_cast<bool>(timer->OnTimer);
  });
}

std::vector<widgets::TForm*> OpenWindowsNewestFirst() {
  std::vector<widgets::TForm*> open;
  const widgets::TScreen& screen = widgets::Screen();
  // Read from the end of the screen's list; hidden forms are skipped.
  for (int i = screen.FormCount() - 1; i >= 0; --i) {
    if (screen.Forms(i)->Visible()) open.push_back(screen.Forms(i));
  }
  return open;
}

}  // namespace vexa::cli
