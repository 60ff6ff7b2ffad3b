/*
 * Gives the adapters their late-bound access: reads, writes and calls pass to the held reference
 * together with the adapter's kind name, which lets an unknown-member error say what lacked it.
 */
#include "host/com/ComObjects.h"

#include <utility>

namespace vexa::com {

TComObject::TComObject(TDispatch object, std::string typeName)
    : object_(std::move(object)), typeName_(std::move(typeName)) {}

TComObject::~TComObject() = default;

TVariant TComObject::Get(std::string_view name) const { return object_.GetByName(name, typeName_); }

void TComObject::Put(std::string_view name, const TVariant& value) const {
  object_.PutByName(name, typeName_, value);
}

TVariant TComObject::CallNamed(std::string_view name, const std::vector<TVariant>& args) const {
  return object_.CallByName(name, typeName_, args);
}

// Casts sideways from the interface to the adapter base; any other implementation fails the cast
// and raises. The result is a copy that holds its own reference.
TDispatch DispatchOf(const std::shared_ptr<Illustrator_TLB::IHostObject>& object, std::string_view member) {
  if (!object) return {};
  auto* adapter = dynamic_cast<TComObject*>(object.get());
  if (adapter == nullptr) {
    throw Illustrator_TLB::EHostError(std::string(member) + ": the object is not one of this host");
  }
  return adapter->Dispatch();
}

}  // namespace vexa::com
