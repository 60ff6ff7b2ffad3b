// The shared command table over COM: the library in process, as in the plug-in, reaching
// the fake drawing host (a local server in this test's Wine prefix) through the class
// registry's COM factories.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>

#include "entry/HostCommandTable.h"
#include "host/ClassRegistry.h"
#include "host/IllustratorTLB.h"
#include "host/com/ComHostClasses.h"
#include "host/com/ComObjects.h"
#include "support/TempSettingsRoot.h"
#include "ui/TranslateForm.h"
#include "windows/RunProgram.h"

namespace vexa::testing {
namespace {

// Runs the fake host with `arguments` and waits for it: its status, or the error that
// kept it from starting.
DWORD RunFakeHost(const std::string& arguments) {
  std::optional<DWORD> status = RunAndWait("FakeHost.exe " + arguments);
  return status ? *status : GetLastError();
}

TEST(ComHostCommandTable, EveryRowGivesTheDocumentHostsFiguresOverCom) {
  ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
  ASSERT_EQ(RunFakeHost("/regserver"), 0u);
  TempSettingsRoot settings;
  InstallBuiltLibrary(settings.Root());
  ClassRegistry::Clear();
  com::RegisterComHostClasses();
  IllustratorTLB::Initialization();
  TranslateForm::LoadCaptions();
  ASSERT_TRUE(IllustratorTLB::CreateAI().aiCreated);
  const com::TDispatch host = com::DispatchOf(IllustratorTLB::ai, "OpenDrawing");
  const TDrawingHost drawing{
      [&](const std::string& text) { host.CallByName("OpenDrawing", "Application", {com::FromString(text)}); },
      [&](const std::string& positions) {
        host.CallByName("SelectItems", "Application", {com::FromString(positions)});
      },
      [&] { return com::ToString(host.CallByName("DrawingChanges", "Application", {}).Get(), "DrawingChanges"); }};
  const std::vector<THostCommandRow> rows = ReadHostCommandRows();
  ASSERT_FALSE(rows.empty());
  for (const THostCommandRow& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<std::string> differences = RunHostCommandRow(row, drawing);
    for (const std::string& difference : differences) ADD_FAILURE() << difference;
  }
  TranslateForm::ReleaseCaptions();
  IllustratorTLB::Finalization();
  ClassRegistry::Clear();
  EXPECT_EQ(RunFakeHost("/unregserver"), 0u);
  CoUninitialize();
}

}  // namespace
}  // namespace vexa::testing
