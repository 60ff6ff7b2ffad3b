/*
 * Walks a control tree depth first, deciding by class name whether a visited control's children
 * follow.
 */
#include "ui/ControlWalk.h"

#include "platform/widgets/WinControl.h"

#include <vector>

namespace vexa::ui {

bool IsEnteredContainer(const widgets::TComponent& Sender) {
  const std::string kind = Sender.ClassName();
  // Windows are matched by their declared parent name, the other containers by their own exact
  // name.
  return Sender.ClassParentName() == "TForm" || kind == "TPanel" || kind == "TGroupBox" ||
         kind == "TPageControl" || kind == "TTabSheet";
}

void ForEachReachableControl(widgets::TComponent* Sender, const std::function<void(widgets::TComponent&)>& visit) {
  std::vector<widgets::TComponent*> pending;
  if (Sender) pending.push_back(Sender);
  while (!pending.empty()) {
    widgets::TComponent* current = pending.back();
    pending.pop_back();
    // The visit comes before the children are read, and the stack holds plain pointers, so `visit`
    // must not destroy this control or a pending one.
    visit(*current);
    auto* container = dynamic_cast<widgets::TWinControl*>(current);
    if (container == nullptr || !IsEnteredContainer(*current)) continue;
    // Pushed last child first, so that the first child is visited next.
    for (int i = container->ControlCount() - 1; i >= 0; --i) pending.push_back(container->Controls(i));
  }
}

}  // namespace vexa::ui
