// The shared command table on the document host, in process.
#include "entry/HostCommandTable.h"

#include <gtest/gtest.h>

#include "host/ClassRegistry.h"
#include "host/IllustratorTLB.h"
#include "host/document/Application.h"
#include "host/document/DrawingText.h"
#include "support/TempSettingsRoot.h"
#include "ui/TranslateForm.h"

namespace vexa::testing {
namespace {

TEST(HostCommandTable, EveryRowGivesItsFiguresOnTheDocumentHost) {
  TempSettingsRoot settings;
  // This must precede the rows, since one that opens the about window reads the version from the
  // file placed here.
  InstallBuiltLibrary(settings.Root());
  ClassRegistry::Clear();
  IllustratorTLB::Initialization();
  TranslateForm::LoadCaptions();
  auto host = std::make_shared<document::TApplication>();
  document::RegisterHostClasses(host);
  // Each lambda asks `host` for its document at call time, because every row opens a new drawing
  // and a document kept from an earlier row would be stale.
  const TDrawingHost drawing{
      [&](const std::string& text) { host->Open(DrawingFromText(text)); },
      [&](const std::string& positions) { SelectInDrawingOrder(*host->Document(), positions); },
      [&] { return DrawingChanges(*host->Document()); }};
  const std::vector<THostCommandRow> rows = ReadHostCommandRows();
  // Without this check an empty table would pass with nothing run.
  ASSERT_FALSE(rows.empty());
  for (const THostCommandRow& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<std::string> differences = RunHostCommandRow(row, drawing);
    // ADD_FAILURE does not end the test, so one failing row leaves the rest to run.
    for (const std::string& difference : differences) ADD_FAILURE() << difference;
  }
  // Teardown goes in the reverse order of the set-up: captions, host connection, then class
  // factories.
  TranslateForm::ReleaseCaptions();
  IllustratorTLB::Finalization();
  ClassRegistry::Clear();
}

}  // namespace
}  // namespace vexa::testing
