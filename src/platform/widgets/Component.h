// TComponent: a named object with an owner. An owner frees the components it owns when it
// is destroyed, in reverse order of ownership (the last created first), and finds them by
// name. Ownership is the only thing that frees: a control's parent does not own it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/Object.h"

namespace vexa::widgets {

enum TOperation { opInsert, opRemove };

class TComponent : public TObject {
  VEXA_CLASS(TComponent, TPersistent)

 public:
  // Joins the owner's list of components (last). `owner` may be null; an owned component
  // must have been created with new, because its owner deletes it.
  explicit TComponent(TComponent* owner);
  // Frees the owned components (last first), leaves the owner's list and tells the
  // components linked by FreeNotification that this one is gone.
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  const std::string& Name() const { return name_; }
  // Renames; throws EComponentError when another component of the same owner already has
  // the name (compared without regard to ASCII case). The empty name is never taken.
  void SetName(std::string_view name);

  std::int32_t Tag() const { return tag_; }
  void SetTag(std::int32_t tag) { tag_ = tag; }

  TComponent* Owner() const { return owner_; }
  // The owned components in ownership (creation) order.
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  // Throws EListError when the index is out of range.
  TComponent* Components(int index) const;
  // Position in the owner's list, or -1 without an owner.
  int ComponentIndex() const;
  // The directly owned component with that name, compared without regard to ASCII case;
  // null when there is none or the name is empty.
  TComponent* FindComponent(std::string_view name) const;

  // Links two components so that each is told (Notification with opRemove) when the other
  // is destroyed; used for references across owners (a list view's image list).
  void FreeNotification(TComponent* other);
  void RemoveFreeNotification(TComponent* other);

 protected:
  // Called when a component linked by FreeNotification is being destroyed; `component`
  // may only be compared, never used.
  virtual void Notification(TComponent* component, TOperation operation);
  // Frees every owned component, last first. Classes whose owned components depend on
  // their derived parts call it from their own destructor.
  void DestroyComponents();
  // Tells the change observers that this component is being destroyed, once; the
  // destructor does it at the latest, a class whose parts observers read does it first.
  void NoteDestruction();

 private:
  std::string name_;
  std::int32_t tag_ = 0;
  TComponent* owner_ = nullptr;
  std::vector<TComponent*> components_;
  std::vector<TComponent*> freeNotifies_;
  bool destructionNoted_ = false;
};

}  // namespace vexa::widgets
