// The owning dispatch handle, the calls made through it, and how failed calls become
// host errors.
#include "host/com/Dispatch.h"

#include <gtest/gtest.h>
#include <oleauto.h>

#include "host/com/HostErrors.h"
#include "windows/CountingDispatch.h"

namespace vexa::com {
namespace {

using Illustrator_TLB::EHostError;
using testing::TCountingDispatch;

// The message of the EHostError `call` raises; "" when it raises none.
template <class F>
std::string HostErrorOf(F call) {
  // Catches EHostError alone; any other exception passes through and fails the calling test.
  try {
    call();
  } catch (const EHostError& e) {
    return e.what();
  }
  return "";
}

TEST(ComDispatch, CopiesShareTheObjectAndEachReleasesItsOwnReference) {
  // Lives on the stack and counts from 0, so it has to outlive the handles, and a final count of 0
  // means that the references balance.
  TCountingDispatch object;
  {
    TDispatch first(&object);
    EXPECT_EQ(object.References(), 1);
    TDispatch copy = first;
    EXPECT_EQ(object.References(), 2);
    // A move hands the reference over, so the count stays at 2, whereas the copy before it raised
    // it.
    TDispatch moved = std::move(copy);
    EXPECT_EQ(object.References(), 2);
    EXPECT_FALSE(copy);  // NOLINT(bugprone-use-after-move): a moved-from handle is empty
    // The old reference is released and a new one taken on the same object, which has to net out
    // to 2.
    moved = first;       // the same object again: one reference each still
    EXPECT_EQ(object.References(), 2);
    moved = TDispatch();
    EXPECT_EQ(object.References(), 1);
  }
  EXPECT_EQ(object.References(), 0);
  // Stands for a reference the caller already owns. Adopt takes it without adding another and the
  // destructor gives it back: 1, then 0. An extra AddRef in Adopt would leave 1.
  object.AddRef();
  { TDispatch adopted = TDispatch::Adopt(&object); }
  EXPECT_EQ(object.References(), 0);
}

TEST(ComDispatch, ArgumentsReachTheCalleeLastFirstAndAPutNamesItsValue) {
  TCountingDispatch object;
  TDispatch dispatch(&object);
  // Arguments are written here in their natural order; IDispatch::Invoke expects them last first,
  // so the handle has to turn them round.
  dispatch.Call(DispIdOf("scRC"), "Rectangle", {FromDouble(1), FromDouble(2), FromBool(false)});
  dispatch.PutProperty(DispIdOf("RED "), "Red", FromDouble(255));
  dispatch.GetProperty(DISPID_VALUE, "Item", {FromInt(1)});
  ASSERT_EQ(object.Calls().size(), 3u);

  const auto& call = object.Calls()[0];
  EXPECT_EQ(call.id, 0x73635243);  // 's' 'c' 'R' 'C', the first in the highest byte
  ASSERT_EQ(call.args.size(), 3u);
  // The fixture turns the callee's reversed array back into the natural order.
  EXPECT_EQ(ToDouble(call.args[0].Get(), ""), 1);
  EXPECT_EQ(ToDouble(call.args[1].Get(), ""), 2);
  // The flag travels as a VARIANT boolean and is not turned into a number.
  EXPECT_EQ(call.args[2].Get().vt, VT_BOOL);
  EXPECT_TRUE(call.namedArgs.empty());

  const auto& put = object.Calls()[1];
  EXPECT_EQ(put.id, DispIdOf("RED "));
  EXPECT_EQ(put.flags, DISPATCH_PROPERTYPUT);
  // Automation requires the new value of a property put to carry this named argument.
  EXPECT_EQ(put.namedArgs, std::vector<DISPID>{DISPID_PROPERTYPUT});

  EXPECT_EQ(object.Calls()[2].id, DISPID_VALUE);
  // Tests the one bit, since a get may be combined with other flags such as DISPATCH_METHOD.
  EXPECT_NE(object.Calls()[2].flags & DISPATCH_PROPERTYGET, 0);
}

TEST(ComDispatch, FourCharacterCodesPutTheFirstCharacterHighest) {
  // One byte for each character: a is 0x61, i is 0x69, A is 0x41 and D is 0x44.
  EXPECT_EQ(DispIdOf("aiAD"), 0x61694144);
  EXPECT_EQ(DispIdOf("sele"), 0x73656C65);
  // The trailing space is part of the code and fills the lowest byte with 0x20.
  EXPECT_EQ(DispIdOf("RED "), 0x52454420);
}

TEST(ComDispatch, NamesAreLookedUpAndAnUnknownOneIsAMissingMember) {
  TCountingDispatch object;
  object.names[L"Width"] = 17;
  TDispatch dispatch(&object);
  dispatch.GetByName("Width", "PathItem");
  EXPECT_EQ(object.Calls().at(0).id, 17);
  // The second argument names the owner in the message. The text carries no code, unlike a member
  // refused during the call itself.
  EXPECT_EQ(HostErrorOf([&] { dispatch.GetByName("PathPoints", "GroupItem"); }),
            "PathPoints: GroupItem has no such member");
}

// A callee may leave the description empty and supply this function; the caller must run it before
// reading the text, or the reason is lost.
HRESULT __stdcall FillLater(EXCEPINFO* info) {
  info->bstrDescription = SysAllocString(L"filled in later");
  return S_OK;
}

TEST(ComDispatch, AFailedCallBecomesAHostErrorThatSaysWhy) {
  struct TCase {
    const char* name;
    HRESULT result;
    std::function<void(EXCEPINFO&)> exception;
    std::string message;
  };
  const TCase cases[] = {
      {"the host's own description", DISP_E_EXCEPTION,
       [](EXCEPINFO& info) {
         info.bstrSource = SysAllocString(L"Host");
         info.bstrDescription = SysAllocString(L"No document is open \u00E9");
         info.scode = E_FAIL;
       },
       "Width: No document is open \xC3\xA9 (0x80004005)"},
      {"a description filled in on demand", DISP_E_EXCEPTION,
       [](EXCEPINFO& info) { info.pfnDeferredFillIn = FillLater; }, "Width: filled in later (0x80020009)"},
      {"an exception without a text", DISP_E_EXCEPTION, [](EXCEPINFO& info) { info.scode = E_INVALIDARG; },
       "Width: call failed (0x80070057)"},
      {"a disconnected host", RPC_E_DISCONNECTED, nullptr, "Width: the host has gone away (0x80010108)"},
      {"a host that no longer answers", HRESULT_FROM_WIN32(RPC_S_SERVER_UNAVAILABLE), nullptr,
       "Width: the host has gone away (0x800706BA)"},
      {"a member the object lacks", DISP_E_MEMBERNOTFOUND, nullptr, "Width: no such member (0x80020003)"},
      {"a wrong argument", DISP_E_TYPEMISMATCH, nullptr, "Width: an argument of the wrong type (0x80020005)"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh object for each case keeps one case's result and exception filler out of the next.
    TCountingDispatch object;
    object.invokeResult = c.result;
    object.fillException = c.exception;
    TDispatch dispatch(&object);
    EXPECT_EQ(HostErrorOf([&] { dispatch.GetProperty(17, "Width"); }), c.message);
  }
}

TEST(ComDispatch, CallsOnAnEmptyHandleRaiseInsteadOfCrashing) {
  TDispatch empty;
  // Covers access by id and, below, by name; it asks for some message and leaves the wording open.
  EXPECT_NE(HostErrorOf([&] { empty.GetProperty(DispIdOf("aiAD"), "ActiveDocument"); }), "");
  EXPECT_NE(HostErrorOf([&] { empty.PutByName("Width", "PathItem", FromDouble(1)); }), "");
}

TEST(ComHostErrors, TheCodesOfAVanishedHostAreKnown) {
  // HRESULT_FROM_WIN32 wraps the RPC errors that arrive as Win32 codes, for example 1722 as
  // 0x800706BA.
  for (HRESULT gone : {RPC_E_DISCONNECTED, RPC_E_SERVER_DIED, RPC_E_SERVER_DIED_DNE, CO_E_OBJNOTCONNECTED,
                       HRESULT_FROM_WIN32(RPC_S_SERVER_UNAVAILABLE), HRESULT_FROM_WIN32(RPC_S_CALL_FAILED)}) {
    EXPECT_TRUE(HostWentAway(gone)) << std::hex << gone;
  }
  // These report a failed call or a class that is not registered, which does not mean that a
  // connected host has vanished.
  for (HRESULT other : {E_FAIL, DISP_E_EXCEPTION, REGDB_E_CLASSNOTREG}) EXPECT_FALSE(HostWentAway(other));
}

}  // namespace
}  // namespace vexa::com
