#include "platform/files/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TempSettingsRoot.h"

namespace vexa::files {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
  std::string contents;
  EXPECT_TRUE(ReadFile(file, contents)) << file;
  return contents;
}

// The names in a folder: a temporary file left behind would show here.
std::vector<std::string> EntriesOf(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  return names;
}

TEST(Resolve, MapsTheVexaFolderBelowTheSettingsRoot) {
  SetSettingsRoot("/data/root");
  const struct {
    std::string path;
    fs::path expected;
  } cases[] = {
      {"c:\\Vexa\\ini\\AI\\Grid\\Config.ini", "/data/root/ini/AI/Grid/Config.ini"},
      {"C:\\VEXA\\ini\\LangR5.ini", "/data/root/ini/LangR5.ini"},
      {"c:/vexa/log.txt", "/data/root/log.txt"},
      {"c:\\Vexa/ini\\AI/", "/data/root/ini/AI"},
      {"c:\\Vexa\\\\ini", "/data/root/ini"},
      {"c:\\Vexa", "/data/root"},
      {"c:\\Vexa\\", "/data/root"},
      {"c:\\VexaOther\\x.ini", "c:\\VexaOther\\x.ini"},
      {"c:\\Vexa.ini", "c:\\Vexa.ini"},
      {"d:\\Vexa\\x.ini", "d:\\Vexa\\x.ini"},
      {"c:Vexa\\x.ini", "c:Vexa\\x.ini"},
      {"/tmp/x.ini", "/tmp/x.ini"},
      {"relative/x.ini", "relative/x.ini"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Resolve(c.path), c.expected) << c.path;
}

TEST(Resolve, FollowsTheSettingsRootOfTheMoment) {
  SetSettingsRoot("/first");
  EXPECT_EQ(SettingsRoot(), fs::path("/first"));
  EXPECT_EQ(Resolve("c:\\Vexa\\a"), fs::path("/first/a"));
  SetSettingsRoot("/second");
  EXPECT_EQ(Resolve("c:\\Vexa\\a"), fs::path("/second/a"));
}

TEST(FileExists, TellsFilesFromFoldersBelowTheRoot) {
  testing::TempSettingsRoot root;
  root.Write("ini/LangR5.ini", "[Errors]\n");
  EXPECT_TRUE(FileExists("c:\\Vexa\\ini\\LangR5.ini"));
  EXPECT_FALSE(FileExists("c:\\Vexa\\ini"));
  EXPECT_FALSE(FileExists("c:\\Vexa\\ini\\HintR5.ini"));
  EXPECT_TRUE(DirectoryExists("c:\\Vexa\\ini"));
  EXPECT_TRUE(DirectoryExists("c:\\Vexa"));
  EXPECT_FALSE(DirectoryExists("c:\\Vexa\\ini\\LangR5.ini"));
  EXPECT_FALSE(DirectoryExists("c:\\Vexa\\missing"));
}

TEST(CreateDir, CreatesOneFolderWhoseParentExists) {
  testing::TempSettingsRoot root;
  EXPECT_TRUE(CreateDir("c:\\Vexa\\ini"));
  EXPECT_TRUE(fs::is_directory(root.Root() / "ini"));
  EXPECT_TRUE(CreateDir("c:\\Vexa\\ini")) << "an existing folder counts as created";
  EXPECT_FALSE(CreateDir("c:\\Vexa\\a\\b")) << "the parent is missing";
  EXPECT_FALSE(fs::exists(root.Root() / "a"));
  root.Write("file", "x");
  EXPECT_FALSE(CreateDir("c:\\Vexa\\file"));
}

TEST(WriteFileAtomically, CreatesAndReplacesTheWholeFile) {
  testing::TempSettingsRoot root;
  const fs::path file = root.Root() / "Config.ini";
  ASSERT_TRUE(WriteFileAtomically(file, "[Main]\nLW=1000\n"));
  EXPECT_EQ(Read(file), "[Main]\nLW=1000\n");
  ASSERT_TRUE(WriteFileAtomically(file, "short"));
  EXPECT_EQ(Read(file), "short");
  ASSERT_TRUE(WriteFileAtomically(file, ""));
  EXPECT_EQ(Read(file), "");
  EXPECT_EQ(EntriesOf(root.Root()), std::vector<std::string>{"Config.ini"});
}

TEST(WriteFileAtomically, KeepsTheFilesPermissions) {
  testing::TempSettingsRoot root;
  const fs::path file = root.Root() / "Config.ini";
  ASSERT_TRUE(WriteFileAtomically(file, "a"));
  EXPECT_EQ(fs::status(file).permissions(), fs::perms(0644));
  fs::permissions(file, fs::perms(0600));
  ASSERT_TRUE(WriteFileAtomically(file, "b"));
  EXPECT_EQ(fs::status(file).permissions(), fs::perms(0600));
}

TEST(WriteFileAtomically, FailsWithoutTouchingTheOldFile) {
  testing::TempSettingsRoot root;
  root.Write("blocker", "old");
  // A path below a regular file cannot be created, whoever runs the test.
  EXPECT_FALSE(WriteFileAtomically(root.Root() / "blocker" / "Config.ini", "new"));
  EXPECT_FALSE(WriteFileAtomically(root.Root() / "missing" / "Config.ini", "new"));
  // The target is a folder: the rename fails, and the temporary file must go again.
  fs::create_directory(root.Root() / "folder");
  EXPECT_FALSE(WriteFileAtomically(root.Root() / "folder", "new"));
  EXPECT_EQ(Read(root.Root() / "blocker"), "old");
  EXPECT_TRUE(fs::is_empty(root.Root() / "folder"));
  std::vector<std::string> entries = EntriesOf(root.Root());
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, (std::vector<std::string>{"blocker", "folder"}));
}

TEST(ReadFile, FailsForMissingFilesAndFolders) {
  testing::TempSettingsRoot root;
  std::string contents = "unchanged";
  EXPECT_FALSE(ReadFile(root.Root() / "missing", contents));
  EXPECT_FALSE(ReadFile(root.Root(), contents));
  EXPECT_EQ(contents, "unchanged");
}

TEST(ReadFile, ReadsEveryByte) {
  testing::TempSettingsRoot root;
  std::string binary = std::string("\xEF\xBB\xBF[a]\r\n", 8) + std::string(1, '\0') + "end";
  binary += std::string(200000, 'x');  // larger than one read
  root.Write("data", binary);
  EXPECT_EQ(Read(root.Root() / "data"), binary);
}

}  // namespace
}  // namespace vexa::files
