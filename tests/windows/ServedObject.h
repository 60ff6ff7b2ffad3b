// The fake drawing host's automation side: document host objects served over IDispatch.
// Typed members answer their four-character dispatch identifiers, every member answers
// its name through GetIDsOfNames (any case), and a name the object's kind lacks gives
// DISP_E_UNKNOWNNAME. A host error becomes DISP_E_EXCEPTION with its text in EXCEPINFO.
#pragma once

#include <oaidl.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "host/Illustrator_TLB.h"

namespace vexa::testing {

// How the fake host misbehaves, for the tests of failing hosts.
struct TFakeHostMode {
  std::string failMember;  // this member (by name, any case) raises a host error
  bool failAll = false;    // every member raises one
  std::string exitMember;  // the process exits when this member is called
  std::string logPath;     // each call's member name is appended here as a line
  // What the application's late-bound OpenDrawing(text) does (a test's way to give the
  // host a new document); without it the member raises.
  std::function<void(const std::string& drawingText)> openDrawing;
  // What SelectItems(positions) and DrawingChanges() do (DrawingText.h), for the tests
  // that act on the drawing as its user and see what a command changed in it.
  std::function<void(const std::string& positions)> selectItems;
  std::function<std::string()> drawingChanges;
};
TFakeHostMode& FakeHostMode();

// Live served objects; the server ends when it falls back to 0.
long ServedObjectCount();
// When a served object was last called (the start of the process before any call).
std::chrono::steady_clock::time_point LastCallTime();

// A new reference to a served object over `object`, or null for an empty handle.
IDispatch* ServeApplication(const std::shared_ptr<Illustrator_TLB::IApplication>& object);
IDispatch* ServeColor(const std::shared_ptr<Illustrator_TLB::IColor>& object);

}  // namespace vexa::testing
