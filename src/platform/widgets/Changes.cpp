#include "platform/widgets/Changes.h"

#include <algorithm>

namespace vexa::widgets {

namespace {

std::vector<TChangeObserver*>& Observers() {
  static std::vector<TChangeObserver*> observers;
  return observers;
}

}  // namespace

TChangeObserverScope::TChangeObserverScope(TChangeObserver& observer) : observer_(&observer) {
  Observers().push_back(observer_);
}

TChangeObserverScope::~TChangeObserverScope() { std::erase(Observers(), observer_); }

bool HasChangeObservers() { return !Observers().empty(); }

void NotifyChange(TComponent& component, const TChangeNote& note) {
  // By index: an observer may install or remove observers while it is told.
  const std::vector<TChangeObserver*>& observers = Observers();
  for (std::size_t i = 0; i < observers.size(); ++i) observers[i]->Changed(component, note);
}

}  // namespace vexa::widgets
