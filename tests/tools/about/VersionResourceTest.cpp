// The about window on Windows: the version comes from the library file's version
// resource. The Windows tests run in the folder that holds the built plug-in libraries.
#if defined(_WIN32)

#include "platform/widgets/Form.h"
#include "platform/widgets/Label.h"
#include "support/TempSettingsRoot.h"
#include "tools/about/Deployment.h"
#include "tools/about/LibraryFile.h"
#include "tools/about/VexaConfig.h"
#include "ui/TranslateForm.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace vexa::VexaConfig {
namespace {

class VersionResource : public ::testing::Test {
 protected:
  VersionResource() { TranslateForm::LoadCaptions(); }
  ~VersionResource() override { widgets::DestroyAllForms(); }

  // The about window's version line with the given file installed as the library.
  std::string VersionLine() {
    TConfFm window(nullptr);
    return window.Label1->Caption();
  }

  testing::TempSettingsRoot root;
};

TEST_F(VersionResource, TheAboutWindowShowsTheVersionOfTheInstalledLibrary) {
  ASSERT_EQ(LibraryFileName(), "VexaAICS6_Starter.dll");
  EXPECT_EQ(VersionLine(), ProductLine() + "\r\rversion: -1.-1.-1.-1");  // not installed

  std::filesystem::copy_file("VexaAICS6_Starter.dll", root.Root() / "VexaAICS6_Starter.dll");
  EXPECT_EQ(VersionLine(), ProductLine() + "\r\rversion: " VEXA_PROJECT_VERSION);
}

TEST_F(VersionResource, BothLibrariesCarryTheProjectVersion) {
  for (const char* library : {"VexaAICS6_Starter.dll", "VexaAICS5_Starter.dll"}) {
    std::filesystem::copy_file(library, root.Root() / library);
    std::int32_t major = -2, minor = -2, release = -2, build = -2;
    EXPECT_EQ(GetFileVersion(std::string("c:\\Vexa\\") + library, major, minor, release, build), VEXA_PROJECT_VERSION)
        << library;
    EXPECT_EQ(std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(release) + "." +
                  std::to_string(build),
              VEXA_PROJECT_VERSION);
  }
}

TEST_F(VersionResource, AFileWithoutAResourceHasNoVersion) {
  root.Write("VexaAICS6_Starter.dll", "MZ not really a library");
  EXPECT_EQ(VersionLine(), ProductLine() + "\r\rversion: -1.-1.-1.-1");
  std::int32_t major = 0, minor = 0, release = 0, build = 0;
  EXPECT_EQ(GetFileVersion("c:\\Vexa\\missing.dll", major, minor, release, build), "-1.-1.-1.-1");
  EXPECT_EQ(major, -1);
}

}  // namespace
}  // namespace vexa::VexaConfig

#endif
