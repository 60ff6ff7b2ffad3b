/*
 * Tests reading and editing of ini files through TIniFile, comparing the exact text on disk after
 * each edit. Parsing is lenient, and edits change as few bytes as they can, so comments, blank
 * lines, byte order mark and line endings survive. Reads follow the file as it is on disk at that
 * moment, and a write takes the lock, reads the file again, applies its edit and replaces the file
 * atomically. Edits can also be held back and committed together. A failed write throws, leaves
 * the old file in place and is noted in the list of unwritten files, which is shared by the
 * process and must be cleared between counts.
 */
#include "platform/ini/IniFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/Files.h"
#include "platform/files/WriteFailures.h"
#include "platform/locale/Numbers.h"
#include "support/FileFaults.h"
#include "support/TempSettingsRoot.h"

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

#include <cerrno>

namespace vexa::ini {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// Given in Windows form; it resolves to the path that FilePath builds below the temporary root.
constexpr const char* kFileName = "c:\\Vexa\\ini\\AI\\Cost\\Sheet.ini";

// A settings root with the folder of kFileName, and the file's text on disk.
class IniFileTest : public ::testing::Test {
 protected:
  // Makes the folder but not the file, so a test can start from a missing file. The folder is
  // needed because a write does not create missing parents.
  IniFileTest() { fs::create_directories(root_.Root() / "ini/AI/Cost"); }

  fs::path FilePath() const { return root_.Root() / "ini/AI/Cost/Sheet.ini"; }
  void WriteText(const std::string& text) const { root_.Write("ini/AI/Cost/Sheet.ini", text); }
  std::string Text() const {
    std::string text;
    // The marker keeps a missing file apart from an empty one, which gives an empty string.
    return files::ReadFile(FilePath(), text) ? text : "<missing>";
  }

  testing::TempSettingsRoot root_;
};

// Sets the locale's separator for one test.
class UnderSeparator {
 public:
  // Remembers the separator in force before changing it, so the destructor can put it back even
  // when a test returns early.
  explicit UnderSeparator(char separator) : previous_(locale::DecimalSeparator()) {
    locale::SetDecimalSeparator(separator);
  }
  ~UnderSeparator() { locale::SetDecimalSeparator(previous_); }
  // A copy would restore the separator a second time, at the end of its own lifetime, so copying
  // is ruled out.
  UnderSeparator(const UnderSeparator&) = delete;
  UnderSeparator& operator=(const UnderSeparator&) = delete;

 private:
  char previous_;
};

TEST_F(IniFileTest, ResolvesItsNameBelowTheSettingsRoot) {
  const TIniFile ini(kFileName);
  // The name stays as it was given; only the path is resolved.
  EXPECT_EQ(ini.FileName(), kFileName);
  EXPECT_EQ(ini.Path(), FilePath());
}

TEST_F(IniFileTest, MissingFileReadsAsEmptyAndIsNotCreated) {
  const TIniFile ini(kFileName);
  EXPECT_EQ(ini.ReadString("eCOST", "ecMW", "980"), "980");
  EXPECT_EQ(ini.ReadInteger("eCOST", "ecUnits", 7), 7);
  EXPECT_EQ(ini.ReadFloat("eCOST", "ecOP", 1.5), 1.5);
  EXPECT_TRUE(ini.ReadBool("eCOST", "ecOutput0", true));
  EXPECT_EQ(ini.ReadSections(), Strings{});
  EXPECT_EQ(ini.ReadSection("eCOST"), Strings{});
  EXPECT_FALSE(ini.SectionExists("eCOST"));
  EXPECT_FALSE(ini.ValueExists("eCOST", "ecMW"));
  // Neither opening nor reading may leave an empty file behind.
  EXPECT_FALSE(fs::exists(FilePath()));
}

TEST_F(IniFileTest, FolderInPlaceOfTheFileReadsAsEmpty) {
  // Something that cannot be read as a file gives the defaults instead of an exception; only
  // writing to it fails.
  fs::create_directory(FilePath());
  const TIniFile ini(kFileName);
  EXPECT_EQ(ini.ReadString("a", "b", "default"), "default");
}

TEST_F(IniFileTest, ComparesNamesWithoutCase) {
  WriteText("[Main]\nLW=1000\n[Баннер]\nCost=0.012\n[ΑΛΦΑ]\nΚλειδί=1\n");
  const TIniFile ini(kFileName);
  EXPECT_EQ(ini.ReadString("main", "lw", ""), "1000");
  EXPECT_EQ(ini.ReadString("MAIN", "Lw", ""), "1000");
  EXPECT_EQ(ini.ReadString("баннер", "COST", ""), "0.012");
  EXPECT_EQ(ini.ReadString("БАННЕР", "cost", ""), "0.012");
  // The key would match here, so the miss comes from the accent in the section name: case is
  // folded, accents are not. The next line finds the accented key written in capitals.
  EXPECT_EQ(ini.ReadString("άλφα", "κλειδί", "none"), "none") << "accents are letters of their own";
  EXPECT_EQ(ini.ReadString("αλφα", "ΚΛΕΙΔΊ", ""), "1");
}

TEST_F(IniFileTest, WritesIntoTheSectionOfAnyCase) {
  WriteText("[Баннер]\nCost=0.012\n");
  TIniFile ini(kFileName);
  // The caller's spelling only finds the line. Header and key keep the spelling of the file.
  ini.WriteString("баннер", "COST", "0.02");
  EXPECT_EQ(Text(), "[Баннер]\nCost=0.02\n");
}

TEST_F(IniFileTest, TrimsNamesAndValues) {
  // Blanks are dropped inside the brackets, on both sides of the equals sign and at the line ends.
  // Names passed by the caller are trimmed as well, as the last check shows.
  WriteText("  [ Main ]  \n\t LW \t=  1000 \t\n");
  const TIniFile ini(kFileName);
  EXPECT_EQ(ini.ReadSections(), Strings{"Main"});
  EXPECT_EQ(ini.ReadSection("Main"), Strings{"LW"});
  EXPECT_EQ(ini.ReadString("Main", "LW", ""), "1000");
  EXPECT_EQ(ini.ReadString(" Main\t", " LW ", ""), "1000");
}

TEST_F(IniFileTest, StripsOneMatchingPairOfQuotes) {
  // Blanks around the value go first, then one pair of equal quotes, so blanks inside the quotes
  // stay. A single quote character is not a pair and is kept, and nested quotes lose only the
  // outer pair.
  WriteText(
      "[q]\n"
      "double=\"a b\"\n"
      "single= 'a b' \n"
      "inner=\" a \"\n"
      "mixed=\"a'\n"
      "one=\"\n"
      "empty=\"\"\n"
      "nested=\"'a'\"\n"
      "middle=a \"b\" c\n");
  const TIniFile ini(kFileName);
  const struct {
    const char* key;
    const char* value;
  } cases[] = {
      {"double", "a b"}, {"single", "a b"}, {"inner", " a "},   {"mixed", "\"a'"},
      {"one", "\""},     {"empty", ""},     {"nested", "'a'"}, {"middle", "a \"b\" c"},
  };
  for (const auto& c : cases) EXPECT_EQ(ini.ReadString("q", c.key, "default"), c.value) << c.key;
}

TEST_F(IniFileTest, SplitsAKeyLineAtTheFirstEquals) {
  // Later equals signs belong to the value. A line that starts with one has an empty key, which
  // can still be read by asking for an empty name.
  WriteText("[s]\na=b=c\n=nameless\n");
  const TIniFile ini(kFileName);
  EXPECT_EQ(ini.ReadString("s", "a", ""), "b=c");
  EXPECT_EQ(ini.ReadString("s", "", ""), "nameless");
}

TEST_F(IniFileTest, ReadsOnlyKeyLinesInsideSections) {
  // A key line needs a section above it, an equals sign and no leading semicolon. A header without
  // its closing bracket still opens a section, so inside=2 belongs to unclosed and not to s.
  WriteText(
      "before=1\n"
      "[s]\n"
      "; key=commented\n"
      "no equals sign\n"
      "key=value\n"
      "[unclosed\n"
      "inside=2\n");
  const TIniFile ini(kFileName);
  EXPECT_EQ(ini.ReadSections(), (Strings{"s", "unclosed"}));
  EXPECT_EQ(ini.ReadSection("s"), Strings{"key"});
  EXPECT_EQ(ini.ReadString("s", "; key", "default"), "default");
  EXPECT_EQ(ini.ReadString("s", "no equals sign", "default"), "default");
  EXPECT_EQ(ini.ReadString("", "before", "default"), "default");
  EXPECT_EQ(ini.ReadString("unclosed", "inside", ""), "2");
}

TEST_F(IniFileTest, ListsSectionsInFileOrderWithDuplicates) {
  WriteText("[Banner]\nCost=1\n[Film]\nCost=2\n[banner]\nCost=3\n[Empty]\n");
  const TIniFile ini(kFileName);
  // An empty section and a repeated one are both listed, each in its own spelling.
  EXPECT_EQ(ini.ReadSections(), (Strings{"Banner", "Film", "banner", "Empty"}));
}

TEST_F(IniFileTest, FirstOfDuplicateSectionsAndKeysIsReadAndWritten) {
  WriteText("[Banner]\nCost=1\ncost=9\n[Film]\nCost=2\n[BANNER]\nCost=3\nExtra=4\n");
  TIniFile ini(kFileName);
  EXPECT_EQ(ini.ReadString("Banner", "Cost", ""), "1");
  EXPECT_EQ(ini.ReadString("Banner", "Extra", "none"), "none") << "sections are not merged";
  EXPECT_EQ(ini.ReadSection("banner"), (Strings{"Cost", "cost"}));
  // A write changes the same line a read returns: the first matching key of the first matching
  // section. Here cost=9 and the later BANNER stay untouched.
  ini.WriteString("banner", "COST", "5");
  EXPECT_EQ(Text(), "[Banner]\nCost=5\ncost=9\n[Film]\nCost=2\n[BANNER]\nCost=3\nExtra=4\n");
}

TEST_F(IniFileTest, ReplacingAValueKeepsEveryOtherLineByteForByte) {
  // The header is followed by a comment, which is ignored when the section is looked up but kept
  // in the file.
  const std::string before =
      "; price list\n"
      "\n"
      "[Main]   ; trailing comment\n"
      "   LW =  1000   \n"
      "a line without equals\n"
      "\t\n"
      "LC=50\n"
      "; the end\n";
  WriteText(before);
  TIniFile ini(kFileName);
  ini.WriteString("main", "lw", "1200");
  // Only the changed line is laid out anew. It loses its indent and the blanks around the equals
  // sign, but keeps the key as the file spells it, although the call said lw.
  EXPECT_EQ(Text(),
            "; price list\n"
            "\n"
            "[Main]   ; trailing comment\n"
            "LW=1200\n"
            "a line without equals\n"
            "\t\n"
            "LC=50\n"
            "; the end\n");
}

TEST_F(IniFileTest, NewKeyGoesAfterTheLastNonBlankLineOfItsSection) {
  WriteText("[Main]\nLW=1000\n; note\n\n\n[Other]\nx=1\n");
  TIniFile ini(kFileName);
  ini.WriteInteger("Main", "LC", 50);
  // The comment counts as content, so LC lands below it. The two blank lines still separate the
  // section from the next header.
  EXPECT_EQ(Text(), "[Main]\nLW=1000\n; note\nLC=50\n\n\n[Other]\nx=1\n");
  ini.WriteInteger("Other", "y", 2);
  EXPECT_EQ(Text(), "[Main]\nLW=1000\n; note\nLC=50\n\n\n[Other]\nx=1\ny=2\n");
}

TEST_F(IniFileTest, NewKeyInAnEmptySectionGoesRightBelowItsHeader) {
  WriteText("[Empty]\n\n[Next]\n");
  TIniFile ini(kFileName);
  ini.WriteString("Empty", "k", "v");
  // With no line but blank ones in the section, the header itself is the last non-blank line.
  EXPECT_EQ(Text(), "[Empty]\nk=v\n\n[Next]\n");
}

TEST_F(IniFileTest, NewSectionGoesAtTheEndAfterOneBlankLine) {
  // The blank line is added only where there is text before it and none is there yet. A last line
  // without an ending gets one first, or the blank line would be missing.
  const struct {
    const char* before;
    const char* after;
  } cases[] = {
      {"", "[New]\nk=v\n"},
      {"[A]\nx=1\n", "[A]\nx=1\n\n[New]\nk=v\n"},
      {"[A]\nx=1\n\n", "[A]\nx=1\n\n[New]\nk=v\n"},
      {"[A]\nx=1", "[A]\nx=1\n\n[New]\nk=v\n"},
      {"; only a comment\n", "; only a comment\n\n[New]\nk=v\n"},
  };
  for (const auto& c : cases) {
    WriteText(c.before);
    TIniFile ini(kFileName);
    ini.WriteString("New", "k", "v");
    EXPECT_EQ(Text(), c.after) << c.before;
  }
}

TEST_F(IniFileTest, FirstWriteCreatesTheFileWithOneSection) {
  TIniFile ini(kFileName);
  ini.WriteFloat("eCOST", "ecMW", 980);
  ini.WriteBool("eCOST", "ecSort", false);
  // A whole number is written without a decimal mark and false as 0. The second write finds the
  // section made by the first and adds no other.
  EXPECT_EQ(Text(), "[eCOST]\necMW=980\necSort=0\n");
}

TEST_F(IniFileTest, KeepsByteOrderMarkAndLineEndings) {
  // The byte order mark is not part of the first header, or Main would not be found. Lines that
  // are added, including the blank one before Grid, end the way the file's lines do.
  WriteText("\xEF\xBB\xBF[Main]\r\nLW=1000\r\n");
  TIniFile ini(kFileName);
  EXPECT_EQ(ini.ReadSections(), Strings{"Main"});
  ini.WriteString("Main", "LW", "1");
  ini.WriteString("Main", "LC", "2");
  ini.WriteString("Grid", "GH", "3");
  EXPECT_EQ(Text(), "\xEF\xBB\xBF[Main]\r\nLW=1\r\nLC=2\r\n\r\n[Grid]\r\nGH=3\r\n");
}

TEST_F(IniFileTest, KeepsEachLinesOwnEndingInAMixedFile) {
  WriteText("[A]\nx=1\r\n; c\r\n[B]\ny=2");
  TIniFile ini(kFileName);
  ini.WriteString("A", "x", "5");
  EXPECT_EQ(Text(), "[A]\nx=5\r\n; c\r\n[B]\ny=2");
  // The last line has no ending, so it must get one before z can follow. Both take a plain line
  // feed like the first line of the file, although other lines end in CR LF.
  ini.WriteString("B", "z", "3");
  EXPECT_EQ(Text(), "[A]\nx=5\r\n; c\r\n[B]\ny=2\nz=3\n");
}

TEST_F(IniFileTest, ALineEndsAtALoneCarriageReturnToo) {
  // In the third case k=before ends at the first carriage return, and the CR LF after it is a
  // blank line. So n=1 goes between the two. In each case the added line takes the ending of the
  // file's first line, while the replaced line keeps its own.
  struct Case {
    const char* file;
    const char* written;  // after writing k=after and n=1
  } cases[] = {
      {"[s]\nk=before\r", "[s]\nk=after\rn=1\n"},
      {"[s]\rk=before\rx=2\r", "[s]\rk=after\rx=2\rn=1\r"},
      {"[s]\r\nk=before\r\r\n", "[s]\r\nk=after\rn=1\r\n\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.file)));
    WriteText(c.file);
    TIniFile ini(kFileName);
    EXPECT_EQ(ini.ReadString("s", "k", ""), "before");
    ini.WriteString("s", "k", "after");
    ini.WriteString("s", "n", "1");
    EXPECT_EQ(Text(), c.written);
    // A new object parses the text from disk, which shows that the endings just written are still
    // read as line ends.
    EXPECT_EQ(TIniFile(kFileName).ReadString("s", "k", ""), "after");
  }
}

TEST_F(IniFileTest, EraseSectionRemovesTheFirstSectionUpToTheNextHeader) {
  WriteText("; head\n[Banner]\nCost=1\n; about film\n\n[Film]\nCost=2\n[banner]\nCost=3\n");
  TIniFile ini(kFileName);
  ini.EraseSection("BANNER");
  // The section runs up to the next header, so the comment and the blank line above Film go with
  // Banner. Lines before the first header belong to no section and stay.
  EXPECT_EQ(Text(), "; head\n[Film]\nCost=2\n[banner]\nCost=3\n");
  EXPECT_EQ(ini.ReadString("Banner", "Cost", ""), "3") << "the duplicate is now the first";
  ini.EraseSection("Film");
  ini.EraseSection("Banner");
  EXPECT_EQ(Text(), "; head\n");
  EXPECT_EQ(ini.ReadSections(), Strings{});
}

TEST_F(IniFileTest, EraseOrDeleteOfSomethingMissingWritesNothing) {
  TIniFile ini(kFileName);
  ini.EraseSection("Banner");
  ini.DeleteKey("Banner", "Cost");
  EXPECT_FALSE(fs::exists(FilePath()));
  // The CR LF and the missing ending of the last line would show if the file were written anew in
  // a tidied form.
  WriteText("[Banner]\r\nCost=1");
  ini.EraseSection("Film");
  ini.DeleteKey("Banner", "Price");
  ini.DeleteKey("Film", "Cost");
  EXPECT_EQ(Text(), "[Banner]\r\nCost=1");
}

TEST_F(IniFileTest, DeleteKeyRemovesOneKeyLine) {
  WriteText("[Main]\nLW=1\nlw=2\nLC=3\n[Other]\nLW=4\n");
  TIniFile ini(kFileName);
  // Only the first match goes. The duplicate lw=2 then becomes the value that is read, and the LW
  // of another section is left alone.
  ini.DeleteKey("main", "LW");
  EXPECT_EQ(Text(), "[Main]\nlw=2\nLC=3\n[Other]\nLW=4\n");
  EXPECT_EQ(ini.ReadString("Main", "LW", ""), "2");
}

TEST_F(IniFileTest, ReadIntegerTakesDecimalOrHexadecimal) {
  // Hexadecimal fills all 32 bits, so 0XFFFFFFFF reads as -1, while decimal 2147483648 is one
  // above the largest value and gives the default. So does 1.5, which is not cut to 1.
  WriteText("[i]\ndec=42\nneg=-7\nhex=0x1F\nfull=0XFFFFFFFF\ndollar=$10\nreal=1.5\nword=yes\nempty=\nbig=2147483648\n");
  const TIniFile ini(kFileName);
  const struct {
    const char* key;
    std::int32_t value;
  } cases[] = {
      {"dec", 42},   {"neg", -7},    {"hex", 31},   {"full", -1},     {"dollar", 16},
      {"real", 99},  {"word", 99},   {"empty", 99}, {"big", 99},     {"missing", 99},
  };
  for (const auto& c : cases) EXPECT_EQ(ini.ReadInteger("i", c.key, 99), c.value) << c.key;
}

TEST_F(IniFileTest, ReadBoolIsAnyNonZeroInteger) {
  WriteText("[b]\none=1\nzero=0\ntwo=2\nminus=-1\nyes=yes\ntrue=true\n");
  const TIniFile ini(kFileName);
  EXPECT_TRUE(ini.ReadBool("b", "one", false));
  EXPECT_FALSE(ini.ReadBool("b", "zero", true));
  EXPECT_TRUE(ini.ReadBool("b", "two", false));
  EXPECT_TRUE(ini.ReadBool("b", "minus", false));
  // Words are not integers, so yes and true give the caller's default. Asking for yes with both
  // defaults shows that the word itself has no say.
  EXPECT_TRUE(ini.ReadBool("b", "yes", true));
  EXPECT_FALSE(ini.ReadBool("b", "yes", false));
  EXPECT_FALSE(ini.ReadBool("b", "true", false));
  EXPECT_TRUE(ini.ReadBool("b", "missing", true));
}

TEST_F(IniFileTest, RealNumbersReadWithEitherSeparatorUnderEitherLocale) {
  // Files move between machines with different locales.
  WriteText("[r]\npoint=12.5\ncomma=12,5\ntiny=1,5E-7\nbad=12.5.1\nboth=1,000.5\n");
  const TIniFile ini(kFileName);
  for (const char separator : {'.', ','}) {
    SCOPED_TRACE(separator);
    // Destroyed at the end of each round, so the next one starts from the separator that was in
    // force before the loop.
    UnderSeparator under(separator);
    EXPECT_EQ(ini.ReadFloat("r", "point", 980), 12.5);
    EXPECT_EQ(ini.ReadFloat("r", "comma", 980), 12.5);
    EXPECT_EQ(ini.ReadFloat("r", "tiny", 980), 1.5e-7);
    EXPECT_EQ(ini.ReadFloat("r", "bad", 980), 980);
    EXPECT_EQ(ini.ReadFloat("r", "both", 980), 980);
  }
}

TEST_F(IniFileTest, WriteFloatUsesTheGeneralFormatOfTheLocale) {
  TIniFile ini(kFileName);
  {
    UnderSeparator comma(',');
    ini.WriteFloat("r", "price", 12.5);
    // The sum is 0.30000000000000004 as a double but is written as 0,3, so the text holds fewer
    // digits than an exact round trip would need.
    ini.WriteFloat("r", "sum", 0.1 + 0.2);
  }
  // The block above has ended, so this value is written with the separator in force before it,
  // which the expected text takes to be a point.
  ini.WriteFloat("r", "tiny", 1.5e-7);
  EXPECT_EQ(Text(), "[r]\nprice=12,5\nsum=0,3\ntiny=1.5E-7\n");
}

TEST_F(IniFileTest, ValuesThatWouldReadBackDifferentlyAreQuoted) {
  TIniFile ini(kFileName);
  // Reading trims blanks and strips one pair of quotes, so such values are written inside an extra
  // pair. A value that is itself quoted gets a second pair, and reading takes off only that one.
  const std::string values[] = {" padded ", "\ttab", "\"quoted\"", "'single'", "plain", "", "\"", "a\"b\""};
  for (const std::string& value : values) {
    ini.WriteString("v", "key", value);
    EXPECT_EQ(ini.ReadString("v", "key", "default"), value);
    // Reads through a second object as well, so the value must come back from the file and not
    // just from what the first object remembers.
    EXPECT_EQ(TIniFile(kFileName).ReadString("v", "key", "default"), value);
  }
  ini.WriteString("v", "key", "plain");
  ini.WriteString("v", "other", " x");
  EXPECT_EQ(Text(), "[v]\nkey=plain\nother=\" x\"\n");
}

TEST_F(IniFileTest, NamesAreWrittenTrimmed) {
  TIniFile ini(kFileName);
  // Names are trimmed on reading, so writing the blanks would only put text into the file that no
  // lookup takes into account.
  ini.WriteString("  Banner ", "\tCost ", "1");
  EXPECT_EQ(Text(), "[Banner]\nCost=1\n");
  EXPECT_EQ(ini.ReadString("Banner", "Cost", ""), "1");
}

TEST_F(IniFileTest, RefusesNamesAndValuesThatCannotStandInALine) {
  WriteText("[Main]\nLW=1000\n");
  TIniFile ini(kFileName);
  // The message carries the resolved path, not the name the object was opened with.
  const std::string message =
      "Unable to write to " + FilePath().string() + ": a name or value that a profile line cannot hold";
  // Each of these would parse as something else. A closing bracket ends the section name early, an
  // equals sign cuts the key short, a leading [ or ; turns the key into a header or a comment, and
  // a line break starts a new line. The value with [x] would even open a new section.
  const struct {
    const char* section;
    const char* key;
    const char* value;
  } cases[] = {
      {"Ban]ner", "Cost", "1"}, {"Ban\nner", "Cost", "1"}, {"Main", "L=W", "1"},
      {"Main", "L\rW", "1"},    {"Main", "[LW", "1"},      {"Main", ";LW", "1"},
      {"Main", "LW", "1\n[x]"}, {"Main", "LW", "1\r"},
  };
  for (const auto& c : cases) {
    try {
      ini.WriteString(c.section, c.key, c.value);
      ADD_FAILURE() << "no exception for " << c.section << " / " << c.key << " / " << c.value;
    } catch (const EIniFileException& error) {
      EXPECT_EQ(error.what(), message);
    }
  }
  // A refused edit leaves nothing behind, neither in the file nor for the accepted write that
  // follows.
  EXPECT_EQ(Text(), "[Main]\nLW=1000\n");
  // Position decides: an opening bracket may stand in a section name, a closing one or a semicolon
  // inside a key, and an equals sign in a value, since the line is split at the first.
  ini.WriteString("[Ban[ner", "Co]st;x", "a=b;c");  // these characters are harmless
  EXPECT_EQ(ini.ReadString("[Ban[ner", "Co]st;x", ""), "a=b;c");
}

TEST_F(IniFileTest, FailedWriteThrowsAndLeavesTheFileAsItWas) {
  // A folder in place of the file: the temporary file can be made, the rename cannot.
  fs::create_directory(FilePath());
  TIniFile blocked(kFileName);
  try {
    blocked.WriteString("Main", "LW", "1");
    FAIL() << "no exception";
  } catch (const EIniFileException& error) {
    EXPECT_EQ(std::string(error.what()), "Unable to write to " + FilePath().string() + ": Is a directory");
  }
  EXPECT_TRUE(fs::is_empty(FilePath()));
  // Folders are not listed by Files, so the one standing in for Sheet.ini does not show here.
  EXPECT_EQ(root_.Files(), Strings{}) << "no temporary file is left";
}

TEST_F(IniFileTest, FailedWriteKeepsReadingWhatIsOnDisk) {
  root_.Write("blocker", "");
  TIniFile ini("c:\\Vexa\\blocker\\Config.ini");  // a path below a regular file
  EXPECT_THROW(ini.WriteString("Main", "LW", "1"), EIniFileException);
  // The refused value must not linger in memory, or the program would go on showing a setting that
  // was never saved.
  EXPECT_EQ(ini.ReadString("Main", "LW", "none"), "none");
  EXPECT_EQ(root_.Files(), Strings{"blocker"});
}

TEST_F(IniFileTest, FailedWritesSayWhyAndAreNoted) {
  WriteText("[Main]\nLW=1000\n");
  // A failed read has to stop the write as well. If the file were taken as empty, the edit would
  // replace all its other lines with a single key.
  const struct {
    files::TFileStep step;
    int error;
    const char* reason;
  } cases[] = {
      {files::TFileStep::OpenLock, EACCES, "Permission denied"},
      {files::TFileStep::Read, EIO, "Input/output error"},
      {files::TFileStep::Write, ENOSPC, "No space left on device"},
      {files::TFileStep::Sync, ENOSPC, "No space left on device"},
      {files::TFileStep::Rename, ENOSPC, "No space left on device"},
  };
  for (const auto& c : cases) {
    files::ClearUnwrittenFiles();
    TIniFile ini(kFileName);
    {
      // Ends before the checks below, so these read the real state of the file. A new TIniFile in
      // each round keeps one case from affecting the next.
      const testing::TFailingStep failure(c.step, c.error);
      try {
        ini.WriteString("Main", "LW", "5");
        ADD_FAILURE() << "no exception: " << c.reason;
      } catch (const EIniFileException& error) {
        EXPECT_EQ(error.what(), "Unable to write to " + FilePath().string() + ": " + c.reason);
      }
    }
    EXPECT_EQ(Text(), "[Main]\nLW=1000\n") << c.reason;
    EXPECT_EQ(ini.ReadString("Main", "LW", ""), "1000") << c.reason;
    // The lock file must be gone too, whether the failure came before or after it was taken.
    EXPECT_EQ(root_.Files(), Strings{"ini/AI/Cost/Sheet.ini"}) << "no temporary or lock file: " << c.reason;
    ASSERT_EQ(files::UnwrittenFiles().size(), 1u);
    EXPECT_EQ(files::UnwrittenFiles()[0].Reason, c.reason);
  }
  files::ClearUnwrittenFiles();
}

TEST_F(IniFileTest, AWriteKeepsWhatAnotherProcessWroteSinceTheLastRead) {
  WriteText("[Main]\nLW=1000\n");
  TIniFile ini(kFileName);
  EXPECT_EQ(ini.ReadString("Main", "LW", ""), "1000");
  // The other process writes while this one waits for the lock.
  bool written = false;
  // Called at each step of a file operation. Returning 0 reports no error, so the step goes on,
  // and the flag makes the foreign write happen once.
  const testing::TFileStepScope other([&](files::TFileStep step) {
    if (step == files::TFileStep::Lock && !written) {
      written = true;
      WriteText("[Main]\nLW=1000\nLC=50\n");
    }
    return 0;
  });
  ini.WriteString("Main", "LW", "2");
  // LC=50 survives because the edit is applied to the text read after the lock was taken. Applied
  // to the text of the earlier read, it would wipe out the other process's line.
  EXPECT_EQ(Text(), "[Main]\nLW=2\nLC=50\n");
}

TEST_F(IniFileTest, DeferredEditsAreMadeTogetherOnTheFileAsItIsThen) {
  WriteText("[Main]\nLW=1000\n; the shop's note\n");
  TIniFile ini(kFileName);
  ini.DeferEdits();
  ini.WriteString("Main", "LW", "1");
  ini.WriteString("Grid", "GH", "50");
  // Deleting a missing key is harmless in a deferred batch too and must not spoil the commit.
  ini.DeleteKey("Main", "Gone");
  EXPECT_EQ(ini.ReadString("Main", "LW", ""), "1") << "reads see what is held back";
  EXPECT_EQ(ini.ReadString("Grid", "GH", ""), "50");
  EXPECT_EQ(Text(), "[Main]\nLW=1000\n; the shop's note\n") << "the file does not yet";
  WriteText("[Main]\nLW=1000\n; the shop's note\nLH=5\n");  // another process meanwhile
  // The held-back edits are replayed on the file as it is now, not written out as a whole text. So
  // LH=5 from the other process stays, LW is replaced in its place and Grid is added at the end.
  ini.CommitEdits();
  EXPECT_EQ(Text(), "[Main]\nLW=1\n; the shop's note\nLH=5\n\n[Grid]\nGH=50\n");
  // Committing also ends the deferral, so this edit needs no further commit.
  ini.WriteString("Main", "LH", "6");  // written at once again
  EXPECT_EQ(Text(), "[Main]\nLW=1\n; the shop's note\nLH=6\n\n[Grid]\nGH=50\n");
}

#if !defined(_WIN32)  // inode numbers
TEST_F(IniFileTest, WritesThatChangeNothingLeaveTheFileAlone) {
  WriteText("[Main]\nLW=1000\n");
  struct stat before {};
  ASSERT_EQ(::stat(FilePath().c_str(), &before), 0);
  TIniFile ini(kFileName);
  ini.WriteString("Main", "LW", "1000");
  ini.WriteInteger("main", "lw", 1000);
  // The two edits cancel out. What counts is the resulting text compared with the file, not the
  // number of edits made.
  ini.DeferEdits();
  ini.WriteString("Main", "LW", "7");
  ini.WriteString("Main", "LW", "1000");
  ini.CommitEdits();
  struct stat after {};
  ASSERT_EQ(::stat(FilePath().c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino) << "an atomic rewrite would give the file a new inode";
  EXPECT_EQ(Text(), "[Main]\nLW=1000\n");
}
#endif

TEST_F(IniFileTest, TwoObjectsOnOneFileSeeEachOthersWrites) {
  TIniFile first(kFileName);
  // Another spelling of the same path, so the objects have to meet in the file and not through
  // equal names.
  TIniFile second("C:/VEXA/ini/AI/Cost/Sheet.ini");
  EXPECT_EQ(second.ReadString("Banner", "Cost", "none"), "none");
  // Neither size nor time stamp may differ between these writes, so a reader that relied on the
  // two alone could return the previous value.
  for (const char* value : {"1", "2", "3"}) {  // same size, written within one clock tick
    first.WriteString("Banner", "Cost", value);
    EXPECT_EQ(second.ReadString("Banner", "Cost", ""), value);
  }
  second.WriteString("Banner", "Cost", "4");
  second.EraseSection("Banner");
  second.WriteString("Film", "Cost", "5");
  EXPECT_EQ(first.ReadSections(), Strings{"Film"});
  // The first object last wrote to Banner, which the second has erased since. The edit must build
  // on the current file and not bring the old section back.
  first.WriteString("Film", "Cost", "6");
  EXPECT_EQ(Text(), "[Film]\nCost=6\n");
}

TEST_F(IniFileTest, SeesChangesMadeOutsideTheProgram) {
  WriteText("[Main]\nLW=1000\n");
  const TIniFile ini(kFileName);
  EXPECT_EQ(ini.ReadString("Main", "LW", ""), "1000");
  WriteText("[Main]\nLW=2\n");
  EXPECT_EQ(ini.ReadString("Main", "LW", ""), "2");
  // Once the file is gone the default is returned, not the value read last.
  fs::remove(FilePath());
  EXPECT_EQ(ini.ReadString("Main", "LW", "none"), "none");
}

TEST_F(IniFileTest, SectionAndValueExistence) {
  WriteText("[Keys]\nCost=1\n[NoKeys]\n; comment\nno equals\n");
  const TIniFile ini(kFileName);
  EXPECT_TRUE(ini.SectionExists("keys"));
  // This differs from ReadSections, which lists a section without keys as well. Comments and lines
  // without an equals sign are not keys.
  EXPECT_FALSE(ini.SectionExists("NoKeys")) << "a section without keys does not count";
  EXPECT_FALSE(ini.SectionExists("Missing"));
  EXPECT_TRUE(ini.ValueExists("KEYS", "cost"));
  EXPECT_FALSE(ini.ValueExists("Keys", "Price"));
  EXPECT_FALSE(ini.ValueExists("NoKeys", "no equals"));
}

TEST_F(IniFileTest, PriceListRewrittenWholeKeepsListOrder) {
  WriteText("[Banner]\nCost=0.012\n[Film]\nCost=0.02\n");
  TIniFile ini(kFileName);
  // The names are collected once, before the first erase, so erasing does not disturb the loop.
  for (const std::string& section : ini.ReadSections()) ini.EraseSection(section);
  // Erasing every section leaves an empty file; it is not deleted, or Text would return its
  // marker.
  EXPECT_EQ(Text(), "");
  const struct {
    const char* name;
    double cost;
  } items[] = {{"Film", 0.02}, {"Баннер", 0.015}, {"баннер", 0.3048}};
  // The third item finds the section of the second, so 0.3048 replaces 0.015 under the spelling
  // written first. Film now comes first because sections are added in the order of the list.
  for (const auto& item : items) ini.WriteFloat(item.name, "Cost", item.cost);
  EXPECT_EQ(Text(), "[Film]\nCost=0.02\n\n[Баннер]\nCost=0.3048\n")
      << "names equal without case share one section; the later price remains";
}

TEST_F(IniFileTest, ReadsALongPriceList) {
  std::string text;
  for (int i = 1; i <= 1000; ++i) text += "[Item " + std::to_string(i) + "]\nCost=" + std::to_string(i) + "\n";
  WriteText(text);
  const TIniFile ini(kFileName);
  const Strings sections = ini.ReadSections();
  ASSERT_EQ(sections.size(), 1000u);
  // Item numbers start at 1 and the index at 0, so entry i holds the cost i + 1. Whole numbers of
  // this size are exact as doubles, which makes the plain comparison valid.
  for (std::size_t i = 0; i < sections.size(); ++i) {
    EXPECT_EQ(ini.ReadFloat(sections[i], "Cost", 0), static_cast<double>(i + 1)) << sections[i];
  }
}

}  // namespace
}  // namespace vexa::ini
