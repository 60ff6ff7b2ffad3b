/*
 * Checks how a version is read from the notes of an ELF file, mostly by building images in memory,
 * writing them below a temporary settings root and asking GetFileVersion for them by their
 * "c:\Vexa\" path. Good images must give their four numbers, damaged ones "-1.-1.-1.-1". The last
 * test reads the note compiled into this program instead, which checks the macro that writes notes
 * against the reader.
 */
#include "tools/about/ElfVersionNote.h"

#include "support/TempSettingsRoot.h"
#include "tools/about/ElfImage.h"
#include "tools/about/VexaConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace vexa::VexaConfig {
namespace {

using testing::kSectionNote;
using testing::kSectionProgBits;
using testing::TElfImage;

// This test program carries a note of its own, made as the shared libraries make theirs.
VEXA_VERSION_NOTE(7, 8, 9, 10);

class ElfVersionNote : public ::testing::Test {
 protected:
  // The version GetFileVersion reports for a file of these bytes.
  std::string VersionOf(const std::string& bytes) {
    // Each call overwrites the same file, so a test may try many images in turn.
    root.Write("VexaAICS6_Starter.so", bytes);
    std::int32_t a = 0, b = 0, c = 0, d = 0;
    return GetFileVersion("c:\\Vexa\\VexaAICS6_Starter.so", a, b, c, d);
  }

  testing::TempSettingsRoot root;
};

TEST_F(ElfVersionNote, ReadsTheFourNumbersInEveryClassAndByteOrder) {
  for (bool is64 : {false, true}) {
    for (bool bigEndian : {false, true}) {
      TElfImage image(is64, bigEndian);
      // The GNU note comes first, so the reader has to step over its 36 bytes to reach the right
      // one. 65535 is the largest number accepted; 65536 is refused further down.
      image.Section(kSectionNote, image.Note("GNU", 3, {1, 2, 3, 4, 5}) + image.Note("Vexa", 1, {1, 2, 3, 65535}));
      EXPECT_EQ(VersionOf(image.Build()), "1.2.3.65535") << is64 << bigEndian;
    }
  }
}

TEST_F(ElfVersionNote, FindsTheNoteInAnyNoteSection) {
  TElfImage image(true, false);
  // Taking this section would give 9.9.9.9. The GNU note after it has the wanted type, so only its
  // name rules it out.
  image.Section(kSectionProgBits, image.Note("Vexa", 1, {9, 9, 9, 9}))  // not a note section
      .Section(kSectionNote, image.Note("GNU", 1, {0, 0, 0, 0}))
      .Section(kSectionNote, image.Note("Vexa", 1, {2, 0, 1, 7}));
  EXPECT_EQ(VersionOf(image.Build()), "2.0.1.7");
}

TEST_F(ElfVersionNote, TheOutParametersCarryTheNumbers) {
  root.Write("lib.so", testing::LibraryWithVersion(1, 0, 0, 0));
  // 9 occurs in neither result, so a number left unwritten would show, even where 0 is expected.
  std::int32_t major = 9, minor = 9, release = 9, build = 9;
  EXPECT_EQ(GetFileVersion("c:\\Vexa\\lib.so", major, minor, release, build), "1.0.0.0");
  EXPECT_EQ(major, 1);
  EXPECT_EQ(minor, 0);
  EXPECT_EQ(release, 0);
  EXPECT_EQ(build, 0);
  EXPECT_EQ(GetFileVersion("c:\\Vexa\\missing.so", major, minor, release, build), "-1.-1.-1.-1");
  EXPECT_EQ(major, -1);
  EXPECT_EQ(minor, -1);
  EXPECT_EQ(release, -1);
  EXPECT_EQ(build, -1);
}

TEST_F(ElfVersionNote, AFileWithoutAVersionNoteHasNoVersion) {
  const TElfImage image(true, false);
  auto with = [&](std::string contents, std::uint32_t type = kSectionNote) {
    TElfImage built(true, false);
    built.Section(type, std::move(contents));
    return built;
  };
  const std::string cases[] = {
      "",
      "plain text, not a library",
      std::string("\x7F" "ELF", 4),
      std::string("\x7F" "ELF\x03\x01", 6) + std::string(100, '\0'),  // unknown class
      image.Build(),                                                   // no sections
      with(image.Note("Vexb", 1, {1, 0, 0, 0})).Build(),
      with(image.Note("Vexa", 2, {1, 0, 0, 0})).Build(),
      with(image.Note("Vexa", 1, {1, 0, 0})).Build(),                  // three numbers
      with(image.Note("Vexa", 1, {1, 0, 0, 65536})).Build(),           // beyond a version word
      with(image.Note("Vexa", 1, {1, 0, 0, 0}), kSectionProgBits).Build(),
  };
  for (const std::string& bytes : cases) EXPECT_EQ(VersionOf(bytes), "-1.-1.-1.-1") << bytes.size();
}

TEST_F(ElfVersionNote, TruncatedAndHostileFilesReadAsNoVersion) {
  const std::string whole = testing::LibraryWithVersion(1, 0, 0, 0);
  // Shows that the uncut file is readable, or the cuts below would prove nothing. It has 228
  // bytes: a header of 64, a note of 36 and two table entries of 64.
  ASSERT_EQ(VersionOf(whole), "1.0.0.0");
  // The section table is at the end: every shorter file lacks part of it.
  for (std::size_t length = 0; length < whole.size(); ++length) {
    EXPECT_EQ(VersionOf(whole.substr(0, length)), "-1.-1.-1.-1") << length;
  }

  auto hostile = [](auto change) {
    TElfImage image(true, false);
    image.Section(kSectionNote, image.Note("Vexa", 1, {1, 0, 0, 0}));
    change(image);
    return image.Build();
  };
  // The huge values aim at sums that wrap at 64 bits: a table offset of 2^64 - 11 plus 128 bytes
  // of table would come to 117, inside the file. A size of 20 ends the section just before the
  // four numbers, after 12 bytes of sizes and type and 8 of padded name.
  const std::string cases[] = {
      hostile([](TElfImage& i) { i.TableOffsetOverride = ~std::uint64_t{0} - 10; }),
      hostile([](TElfImage& i) { i.TableOffsetOverride = 1u << 30; }),
      hostile([](TElfImage& i) { i.EntrySizeOverride = 8; }),
      hostile([](TElfImage& i) { i.FirstOffsetOverride = ~std::uint64_t{0} - 4; }),
      hostile([](TElfImage& i) { i.FirstSizeOverride = ~std::uint64_t{0}; }),
      hostile([](TElfImage& i) { i.FirstSizeOverride = 1000; }),
      hostile([](TElfImage& i) { i.FirstSizeOverride = 20; }),  // the note cut off
  };
  for (const std::string& bytes : cases) EXPECT_EQ(VersionOf(bytes), "-1.-1.-1.-1");

  // Note sizes that point far past the section.
  TElfImage image(true, false);
  std::string note = image.Note("Vexa", 1, {1, 0, 0, 0});
  // Offset 0 holds the name's size, offset 4 the description's. 0xFFFFFFFF rounded up to a
  // multiple of 4 in 32 bits would wrap to 0.
  for (int field : {0, 4}) {
    std::string broken = note;
    broken.replace(static_cast<std::size_t>(field), 4, image.Number(0xFFFFFFFF, 4));
    TElfImage built(true, false);
    built.Section(kSectionNote, broken);
    EXPECT_EQ(VersionOf(built.Build()), "-1.-1.-1.-1") << field;
  }
}

TEST(ElfVersionNoteOfAProgram, ANoteCompiledInIsReadBackFromTheFile) {
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  const std::optional<TFileVersion> version = ReadElfVersionNote(self);
  ASSERT_TRUE(version.has_value());
  EXPECT_EQ(*version, (TFileVersion{7, 8, 9, 10}));
}

}  // namespace
}  // namespace vexa::VexaConfig
