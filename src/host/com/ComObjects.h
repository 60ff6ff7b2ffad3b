// The host interface's objects over IDispatch: each adapter holds the host object's
// dispatch reference and makes one automation call per member, by the member's dispatch
// identifier where it has a four-character code and by name otherwise.
#pragma once

#include <memory>
#include <string>

#include "host/Illustrator_TLB.h"
#include "host/com/Dispatch.h"

namespace vexa::com {

// What every adapter shares: the reference and the kind's name for errors.
class TComObject {
 public:
  TComObject(TDispatch object, std::string typeName);
  virtual ~TComObject();
  const TDispatch& Dispatch() const { return object_; }
  const std::string& TypeName() const { return typeName_; }

 protected:
  TVariant Get(std::string_view name) const;
  void Put(std::string_view name, const TVariant& value) const;
  TVariant CallNamed(std::string_view name, const std::vector<TVariant>& args = {}) const;

 private:
  TDispatch object_;
  std::string typeName_;
};

// The dispatch reference behind `object`, which must be an adapter of this file; `member`
// names the call that passes it. An empty handle gives an empty reference.
TDispatch DispatchOf(const std::shared_ptr<Illustrator_TLB::IHostObject>& object, std::string_view member);

// The host application object over `object` (from CoCreateInstance).
std::shared_ptr<Illustrator_TLB::IApplication> MakeComApplication(TDispatch object);
// An RGB colour object over `object`.
std::shared_ptr<Illustrator_TLB::IColor> MakeComColor(TDispatch object);

}  // namespace vexa::com
