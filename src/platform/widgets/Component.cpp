/*
 * Maintains two relations between components: the owner's list, which decides who deletes whom,
 * and the free-notification links, which are stored on both sides. Destruction runs through both
 * in a fixed order: observers are told, owned components are deleted, the owner's list is left,
 * and linked components are notified last.
 */
#include "platform/widgets/Component.h"

#include <algorithm>

#include "platform/widgets/Changes.h"
#include "platform/widgets/Errors.h"
#include "platform/widgets/Strings.h"

namespace vexa::widgets {

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
  NoteDestruction();
  DestroyComponents();
  // Skipped when the owner is doing the deleting, because DestroyComponents has already cleared
  // owner_.
  if (owner_) std::erase(owner_->components_, this);
  owner_ = nullptr;
  // The loop runs over a local list, so a Notification that calls RemoveFreeNotification cannot
  // change it midway.
  const std::vector<TComponent*> linked = std::move(freeNotifies_);  // leaves the member empty
  for (TComponent* other : linked) {
    // The other side forgets this component before it is notified, so no pointer to it stays
    // behind.
    std::erase(other->freeNotifies_, this);
    other->Notification(this, opRemove);
  }
}

void TComponent::SetName(std::string_view name) {
  if (name == name_) return;
  if (owner_ && !name.empty()) {
    const TComponent* existing = owner_->FindComponent(name);
    // Finding itself is allowed, so a component can change just the case of its name, "Edit1" to
    // "EDIT1".
    if (existing && existing != this) {
      throw EComponentError("A component named " + std::string(name) + " already exists");
    }
  }
  name_ = std::string(name);
}

TComponent* TComponent::Components(int index) const {
  CheckListIndex(index, ComponentCount());
  return components_[static_cast<std::size_t>(index)];
}

int TComponent::ComponentIndex() const {
  if (!owner_) return -1;
  const auto& list = owner_->components_;
  const auto found = std::find(list.begin(), list.end(), this);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  if (name.empty()) return nullptr;
  for (TComponent* component : components_) {
    if (SameText(component->Name(), name)) return component;
  }
  return nullptr;
}

void TComponent::FreeNotification(TComponent* other) {
  if (!other || other == this) return;
  if (std::find(freeNotifies_.begin(), freeNotifies_.end(), other) != freeNotifies_.end()) return;
  freeNotifies_.push_back(other);
  other->freeNotifies_.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* other) {
  if (!other) return;
  std::erase(freeNotifies_, other);
  std::erase(other->freeNotifies_, this);
}

void TComponent::Notification(TComponent*, TOperation) {}

void TComponent::NoteDestruction() {
  // A derived destructor may have reported already; the flag keeps the base destructor from
  // reporting twice.
  if (destructionNoted_) return;
  destructionNoted_ = true;
  NotifyChange(*this, {TChange::Destroyed});
}

void TComponent::DestroyComponents() {
  // Each deletion may free further components of this list (a panel freeing its own), so
  // the list is read afresh every time.
  while (!components_.empty()) {
    TComponent* last = components_.back();
    components_.pop_back();
    // Taken off the list and cut from its owner first, so the dying component does not search this
    // list again.
    last->owner_ = nullptr;
    delete last;
  }
}

}  // namespace vexa::widgets
