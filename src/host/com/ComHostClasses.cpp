/*
 * Connects class identifiers to live host objects. Registration stores one factory per identifier;
 * when a factory runs, the identifier text becomes a GUID, COM creates the object, and the adopted
 * reference is wrapped in its adapter. Failures on that path are raised under the name "Create"
 * plus the identifier, so a malformed identifier shows up at creation, not at registration.
 */
#include "host/com/ComHostClasses.h"

#include <objbase.h>

#include <string>

#include "host/ClassRegistry.h"
#include "host/HostClassIds.h"
#include "host/com/ComObjects.h"
#include "host/com/HostErrors.h"

namespace vexa::com {

namespace {

GUID GuidOf(std::string_view text) {
  std::wstring wide = WideFromUtf8(text);
  GUID guid{};
  HRESULT hr = CLSIDFromString(wide.c_str(), &guid);
  if (FAILED(hr)) RaiseCallFailed("Create " + std::string(text), hr);
  return guid;
}

// A new object of `classId`, local server or in process, asked for IDispatch. A running
// host answers its application class with itself.
TDispatch CreateObject(std::string_view classId) {
  const std::string member = "Create " + std::string(classId);
  CLSID clsid = GuidOf(classId);
  IDispatch* object = nullptr;
  HRESULT hr = CoCreateInstance(clsid, nullptr, CLSCTX_LOCAL_SERVER | CLSCTX_INPROC_SERVER, IID_IDispatch,
                                reinterpret_cast<void**>(&object));
  if (FAILED(hr)) RaiseCallFailed(member, hr);
  if (object == nullptr) RaiseCallFailed(member, E_POINTER);
  // CoCreateInstance has already counted this reference for the caller; the sharing constructor
  // would add a second one that nobody releases.
  return TDispatch::Adopt(object);
}

}  // namespace

void RegisterComHostClasses() {
  const Illustrator_TLB::THostClassIds& ids = Illustrator_TLB::HostClassIds();
  // The factories capture their own copies of the text, so they hold no view into the identifier
  // table.
  std::string application(ids.Application);
  std::string rgbColor(ids.RGBColor);
  ClassRegistry::Register(ids.Application, [application] { return MakeComApplication(CreateObject(application)); });
  ClassRegistry::Register(ids.RGBColor, [rgbColor] { return MakeComColor(CreateObject(rgbColor)); });
}

}  // namespace vexa::com
