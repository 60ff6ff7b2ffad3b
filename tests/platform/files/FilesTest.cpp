/*
 * Tests path resolution, whole-file reads and writes, and the lock between processes against real
 * files in a temporary settings root. Paths that begin with c:\Vexa are mapped to that root, so
 * tests can place a file by its real path and look it up by its Windows name. Failures that are
 * hard to cause for real are injected at a named step for the lifetime of a scope object. Failed
 * writes also land in a list shared by the process, which tests clear before they count its
 * entries. Many tests end by listing the folder, since a leftover temporary or lock file would
 * show there.
 */
#include "platform/files/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/FileLock.h"
#include "platform/files/WriteFailures.h"
#include "support/FileFaults.h"
#include "support/TempSettingsRoot.h"

#if !defined(_WIN32)
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <chrono>

namespace vexa::files {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
  // Starts empty and is returned even if the read fails; the failed expectation is recorded
  // without ending the test.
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
  // Drive and folder match without case and with either slash, but the folder name must end there:
  // c:\VexaOther and c:\Vexa.ini come back unchanged. So does c:Vexa, which has no slash after the
  // drive. Repeated and trailing separators vanish from mapped paths.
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
  // The root is looked up on each call, so the same name leads to a new place as soon as the root
  // changes.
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
  // A regular file under that name is a failure, unlike the existing folder above.
  root.Write("file", "x");
  EXPECT_FALSE(CreateDir("c:\\Vexa\\file"));
}

TEST(WriteFileAtomically, CreatesAndReplacesTheWholeFile) {
  testing::TempSettingsRoot root;
  const fs::path file = root.Root() / "Config.ini";
  ASSERT_TRUE(WriteFileAtomically(file, "[Main]\nLW=1000\n"));
  EXPECT_EQ(Read(file), "[Main]\nLW=1000\n");
  // Goes from 15 bytes to 5, then to none: the old tail must not survive behind shorter contents.
  ASSERT_TRUE(WriteFileAtomically(file, "short"));
  EXPECT_EQ(Read(file), "short");
  ASSERT_TRUE(WriteFileAtomically(file, ""));
  EXPECT_EQ(Read(file), "");
  EXPECT_EQ(EntriesOf(root.Root()), std::vector<std::string>{"Config.ini"});
}

#if !defined(_WIN32)  // POSIX modes
TEST(WriteFileAtomically, KeepsTheFilesPermissions) {
  testing::TempSettingsRoot root;
  const fs::path file = root.Root() / "Config.ini";
  ASSERT_TRUE(WriteFileAtomically(file, "a"));
  EXPECT_EQ(fs::status(file).permissions(), fs::perms(0644));
  // Replacing by rename puts a new file in place of the old one, so the mode has to be carried
  // over. Without that, the second write would bring back 0644 and open a private file to other
  // users.
  fs::permissions(file, fs::perms(0600));
  ASSERT_TRUE(WriteFileAtomically(file, "b"));
  EXPECT_EQ(fs::status(file).permissions(), fs::perms(0600));
}
#endif

TEST(WriteFileAtomically, FailsWithoutTouchingTheOldFile) {
  testing::TempSettingsRoot root;
  root.Write("blocker", "old");
  // A path below a regular file cannot be created, whoever runs the test.
  EXPECT_FALSE(WriteFileAtomically(root.Root() / "blocker" / "Config.ini", "new"));
  // Missing parent folders are not created on the way.
  EXPECT_FALSE(WriteFileAtomically(root.Root() / "missing" / "Config.ini", "new"));
  // The target is a folder: the rename fails, and the temporary file must go again.
  fs::create_directory(root.Root() / "folder");
  EXPECT_FALSE(WriteFileAtomically(root.Root() / "folder", "new"));
  EXPECT_EQ(Read(root.Root() / "blocker"), "old");
  EXPECT_TRUE(fs::is_empty(root.Root() / "folder"));
  std::vector<std::string> entries = EntriesOf(root.Root());
  // The order of directory_iterator is unspecified, so the names are sorted before they are
  // compared.
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, (std::vector<std::string>{"blocker", "folder"}));
}

using testing::TFailingStep;

TEST(WriteFileAtomically, AFailureAtAnyStepSaysWhyAndKeepsTheOldFile) {
  testing::TempSettingsRoot root;
  const fs::path file = root.Root() / "Sheet.ini";
  const struct {
    TFileStep step;
    int error;
    std::string reason;
  } cases[] = {
      {TFileStep::Create, EACCES, "Permission denied"},
      {TFileStep::Write, ENOSPC, "No space left on device"},
      {TFileStep::Sync, ENOSPC, "No space left on device"},
      {TFileStep::Sync, EIO, "Input/output error"},
#if defined(_WIN32)  // no EDQUOT there
      {TFileStep::Close, ENOSPC, "No space left on device"},
#else
      {TFileStep::Close, EDQUOT, "Disk quota exceeded"},
#endif
      {TFileStep::Rename, ENOSPC, "No space left on device"},
  };
  for (const auto& c : cases) {
    // Each round starts with the old text and an empty failure list, so the single entry found
    // below belongs to this case.
    root.Write("Sheet.ini", "old");
    ClearUnwrittenFiles();
    {
      // Lives only in this block: the checks after it read the file and the folder with no failure
      // injected.
      const TFailingStep failure(c.step, c.error);
      const TFileResult result = WriteFileAtomically(file, "new");
      EXPECT_FALSE(result) << c.reason;
      EXPECT_EQ(result.Error, c.error);
      EXPECT_EQ(result.Reason(), c.reason);
    }
    EXPECT_EQ(Read(file), "old") << c.reason;
    // The temporary file must be gone whichever step failed, including the rename, when it is
    // already complete.
    EXPECT_EQ(EntriesOf(root.Root()), std::vector<std::string>{"Sheet.ini"}) << c.reason;
    const std::vector<TUnwrittenFile> unwritten = UnwrittenFiles();
    ASSERT_EQ(unwritten.size(), 1u) << c.reason;
    EXPECT_EQ(unwritten[0].Path, file);
    EXPECT_EQ(unwritten[0].Reason, c.reason);
  }
  // A real failure names the system's reason too.
  EXPECT_EQ(WriteFileAtomically(root.Root() / "Sheet.ini" / "x", "new").Reason(), "Not a directory");
}

// Failures are noted per path. Both writes fail, but the later success for a.ini takes off its own
// entry and leaves that of b.ini.
TEST(WriteFileAtomically, ALaterWriteOfTheFileTakesItsFailureOff) {
  testing::TempSettingsRoot root;
  ClearUnwrittenFiles();
  {
    const TFailingStep failure(TFileStep::Sync, ENOSPC);
    EXPECT_FALSE(WriteFileAtomically(root.Root() / "a.ini", "1"));
    EXPECT_FALSE(WriteFileAtomically(root.Root() / "b.ini", "1"));
  }
  ASSERT_TRUE(WriteFileAtomically(root.Root() / "a.ini", "2"));
  const std::vector<TUnwrittenFile> unwritten = UnwrittenFiles();
  ASSERT_EQ(unwritten.size(), 1u);
  EXPECT_EQ(unwritten[0].Path, root.Root() / "b.ini");
  // The list outlives this test, so the entry of b.ini is cleared here.
  ClearUnwrittenFiles();
}

TEST(WriteFileAtomically, RemovesOnlyItsOwnStaleTemporaries) {
  testing::TempSettingsRoot root;
  // Age separates the remains of a dead save from the file of one still running: eleven minutes
  // counts as stale, a file written just now does not.
  const auto elevenMinutesAgo = fs::file_time_type::clock::now() - std::chrono::minutes(11);
  const struct {
    const char* name;
    bool old;
    bool removed;
  } cases[] = {
      {".Sheet.ini.vexa-a1B2c3", true, true},    // left by a killed save
      {".Sheet.ini.vexa-Zz9Yy8", false, false},  // a save running right now
      {".Cut.ini.vexa-a1B2c3", true, false},     // another file's, its own save cleans it
      {".Sheet.ini.vexa-a1B2c", true, false},    // not a name mkstemp makes
      {".Sheet.ini.backup", true, false},        // the shop's own
      {"Sheet.ini.vexa-a1B2c3", true, false},
  };
  for (const auto& c : cases) {
    root.Write(c.name, "x");
    if (c.old) fs::last_write_time(root.Root() / c.name, elevenMinutesAgo);
  }
  // The ending "folder" has six letters, just like the endings mkstemp makes, so the name and the
  // age both fit. Only its being a folder keeps it.
  fs::create_directory(root.Root() / ".Sheet.ini.vexa-folder");  // not a plain file
#if !defined(_WIN32)  // MinGW's runtime cannot set the time of a folder
  fs::last_write_time(root.Root() / ".Sheet.ini.vexa-folder", elevenMinutesAgo);
#endif
  ASSERT_TRUE(WriteFileAtomically(root.Root() / "Sheet.ini", "new"));
  for (const auto& c : cases) EXPECT_EQ(fs::exists(root.Root() / c.name), !c.removed) << c.name;
  EXPECT_TRUE(fs::is_directory(root.Root() / ".Sheet.ini.vexa-folder"));
}

#if !defined(_WIN32)  // fork
// Whether `fd` becomes readable within `milliseconds`.
bool Readable(int fd, int milliseconds) {
  // A timeout gives 0 and an error gives -1, and both count as not readable. A closed write end
  // makes poll return 1 as well, so the caller still has to check what it reads.
  pollfd polled{fd, POLLIN, 0};
  return ::poll(&polled, 1, milliseconds) == 1;
}

TEST(FileLock, AnotherProcessWaitsUntilItIsReleased) {
  testing::TempSettingsRoot root;
  const fs::path file = root.Root() / "Sheet.ini";
  // The first pipe tells the child to try the lock, the second brings back its answer. Each side
  // blocks on the other's byte, so the order does not depend on timing.
  int go[2];
  int taken[2];
  ASSERT_EQ(::pipe(go), 0);
  ASSERT_EQ(::pipe(taken), 0);
  // Forked before the lock is taken, so that the child holds no copy of it.
  const pid_t child = ::fork();
  if (child == 0) {
    char start = 0;
    // The child leaves through _exit on every path, so it runs neither the remaining tests nor the
    // destructor of root, which belongs to the parent.
    if (::read(go[0], &start, 1) != 1) ::_exit(2);
    char done = 'n';
    {
      // The block ends before the answer is written, so the child has already released the lock
      // when the parent reads y.
      const TFileLock lock(file);
      if (lock.Error() == 0) done = 'y';
    }
    ::_exit(::write(taken[1], &done, 1) == 1 ? 0 : 2);
  }
  ::close(go[0]);
  ::close(taken[1]);
  // Held in an optional so that reset can release it in the middle of the test.
  std::optional<TFileLock> held(std::in_place, file);
  ASSERT_EQ(held->Error(), 0);
  EXPECT_TRUE(fs::exists(root.Root() / "Sheet.ini.lock"));
  ASSERT_EQ(::write(go[1], "g", 1), 1);
  // The child has its start signal and should now be blocked on the lock, so 200 ms must pass
  // without an answer.
  EXPECT_FALSE(Readable(taken[0], 200)) << "the other process took a lock that is held";
  held.reset();
  // Ten seconds is only an upper bound for a slow machine; poll returns as soon as the answer
  // arrives.
  ASSERT_TRUE(Readable(taken[0], 10000));
  char done = 0;
  EXPECT_EQ(::read(taken[0], &done, 1), 1);
  EXPECT_EQ(done, 'y');
  ::close(go[1]);
  ::close(taken[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(EntriesOf(root.Root()), std::vector<std::string>{}) << "the lock file goes with the last holder";
}
#endif

TEST(FileLock, ALockFileLeftByADeadHolderIsTakenAndRemoved) {
  testing::TempSettingsRoot root;
  // The lock file exists but nobody holds it. Its mere presence must not block, or a killed
  // program would lock the sheet for good.
  root.Write("Sheet.ini.lock", "");
  {
    const TFileLock lock(root.Root() / "Sheet.ini");
    EXPECT_EQ(lock.Error(), 0);
  }
  EXPECT_FALSE(fs::exists(root.Root() / "Sheet.ini.lock"));
}

TEST(FileLock, AFolderThatCannotHoldTheLockFileSaysWhy) {
  testing::TempSettingsRoot root;
  // Built before the failure is injected, so ENOENT comes from the system itself.
  const TFileLock missing(root.Root() / "missing" / "Sheet.ini");
  EXPECT_EQ(missing.Error(), ENOENT);
  const TFailingStep failure(TFileStep::OpenLock, EACCES);
  const TFileLock refused(root.Root() / "Sheet.ini");
  EXPECT_EQ(refused.Error(), EACCES);
  EXPECT_TRUE(fs::is_empty(root.Root()));
}

TEST(ReadFile, FailsForMissingFilesAndFolders) {
  testing::TempSettingsRoot root;
  // A failed read leaves the caller's string alone, so a default placed there beforehand survives.
  std::string contents = "unchanged";
  EXPECT_FALSE(ReadFile(root.Root() / "missing", contents));
  EXPECT_FALSE(ReadFile(root.Root(), contents));
  EXPECT_EQ(contents, "unchanged");
}

TEST(ReadFile, ReadsEveryByte) {
  testing::TempSettingsRoot root;
  // The length 8 covers the byte order mark, [a] and the line ending. The zero byte is added
  // separately, and it must neither end the text nor be dropped.
  std::string binary = std::string("\xEF\xBB\xBF[a]\r\n", 8) + std::string(1, '\0') + "end";
  binary += std::string(200000, 'x');  // larger than one read
  root.Write("data", binary);
  EXPECT_EQ(Read(root.Root() / "data"), binary);
}

}  // namespace
}  // namespace vexa::files
