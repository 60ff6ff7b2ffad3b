/*
 * Drawings are loaded from disk or from text into a document of items, looked up by id, edited and
 * saved again. A load returns a file object or null and reports through an SvgResult with a
 * status, a message and, for parse errors, a line. Saving writes the edits back into the SVG text
 * and gives new items an id. The tests also cover input that must be refused, bad parts that cost
 * only themselves, and files opened for reading only.
 */
#include "host/svg/SvgFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "host/svg/SvgTesting.h"

namespace vexa::svg {
namespace {

using testing::ItemWithId;
using testing::PointFile;
using testing::Read;

// A folder in the temporary folder, removed with everything in it at the end.
class TempFolder {
 public:
  // The process id and the test's name keep parallel runs apart. The folder is emptied first, as
  // process ids are used again and an ended run may have left files behind.
  explicit TempFolder(const std::string& name)
      : path_(std::filesystem::temp_directory_path() / ("vexa-svg-" + std::to_string(::getpid()) + "-" + name)) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

void WriteText(const std::filesystem::path& file, std::string_view text) {
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // file can be read right after. Binary mode keeps the line ends as given.
  std::ofstream(file, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string.
std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

const std::string kDrawing = PointFile(R"svg(<rect id="r" x="10" y="10" width="20" height="10"/>)svg");

TEST(SvgFile, LoadReadsTheFileAndNamesItTheDocumentsPath) {
  const TempFolder folder("load");
  WriteText(folder / "sign.svg", kDrawing);
  SvgResult error;
  std::unique_ptr<TSvgFile> file = TSvgFile::Load(folder / "sign.svg", error);
  ASSERT_TRUE(file) << error.message;
  EXPECT_EQ(file->Document()->aiFS(), (folder / "sign.svg").string());
  EXPECT_TRUE(file->FindById("r"));
  EXPECT_FALSE(file->FindById("nothing"));
  // An untouched drawing is saved exactly as it was read.
  EXPECT_EQ(file->SaveToText(), kDrawing);
}

TEST(SvgFile, SaveCanWriteOverTheFileItWasReadFrom) {
  const TempFolder folder("over");
  const std::filesystem::path path = folder / "sign.svg";
  WriteText(path, kDrawing);
  SvgResult error;
  std::unique_ptr<TSvgFile> file = TSvgFile::Load(path, error);
  ASSERT_TRUE(file) << error.message;
  // The document's (0, 100) is the SVG point (0, 0) here, so a rectangle at x=10, y=10 needs the
  // translation by -10 and -10 expected below.
  ItemWithId(*file, "r")->SetPosition({0, 100});
  error = file->Save(path);
  ASSERT_TRUE(error) << error.message;
  EXPECT_EQ(ReadText(path), file->SaveToText());
  EXPECT_THAT(ReadText(path), ::testing::HasSubstr(R"svg(transform="matrix(1 0 0 1 -10 -10)")svg"));
  // Saving again writes the same: the changes are not applied twice.
  error = file->Save(path);
  ASSERT_TRUE(error) << error.message;
  EXPECT_EQ(ReadText(path), file->SaveToText());
  // The drawing must be the only entry in the folder, so a save leaves no helper file beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / ""), std::filesystem::directory_iterator()), 1);
}

TEST(SvgFile, AFailedSaveKeepsTheOldFile) {
  const TempFolder folder("fail");
  WriteText(folder / "sign.svg", kDrawing);
  WriteText(folder / "blocker", "a file where a folder should be");
  SvgResult error;
  std::unique_ptr<TSvgFile> file = TSvgFile::Load(folder / "sign.svg", error);
  ASSERT_TRUE(file) << error.message;
  ItemWithId(*file, "r")->Delete();
  // The parent of the target is a regular file, so nothing can be created below it, and the
  // message is the system's own text for that.
  error = file->Save(folder / "blocker" / "sign.svg");
  EXPECT_FALSE(error);
  EXPECT_EQ(error.message, "Not a directory");
  EXPECT_FALSE(file->Save(folder / ""));  // a folder
  EXPECT_EQ(ReadText(folder / "blocker"), "a file where a folder should be");
  // The deletion stays in memory: the file that was loaded still holds the rectangle.
  EXPECT_EQ(ReadText(folder / "sign.svg"), kDrawing);
}

// Wraps a rectangle in the given number of groups. With the root and the rectangle itself, a depth
// of 250 makes 252 levels, under the limit of 256.
std::string Nested(int depth) {
  std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\">";
  for (int i = 0; i < depth; ++i) text += "<g>";
  text += "<rect id=\"deep\" width=\"1\" height=\"1\"/>";
  for (int i = 0; i < depth; ++i) text += "</g>";
  return text + "</svg>";
}

// Each entity from lol1 on holds ten references to the one before it, so the single &lol9; in the
// text stands for 10^9 copies of "lol".
std::string BillionLaughs() {
  std::string text = "<!DOCTYPE svg [\n<!ENTITY lol0 \"lol\">\n";
  for (int i = 1; i < 10; ++i) {
    text += "<!ENTITY lol" + std::to_string(i) + " \"";
    for (int j = 0; j < 10; ++j) text += "&lol" + std::to_string(i - 1) + ";";
    text += "\">\n";
  }
  return text + "]>\n<svg xmlns=\"http://www.w3.org/2000/svg\"><text>&lol9;</text></svg>";
}

struct BadFile {
  std::string text;
  std::string_view error;
};

TEST(SvgFile, BadFilesGiveOneLineErrors) {
  // The root is judged by its exact namespace, not by its prefix or local name: an "svg:svg" bound
  // to another namespace is refused, and so is one whose namespace merely starts like the SVG one.
  const BadFile cases[] = {
      {"", "line 1: Document is empty"},
      {"GIF89a", "line 1: Start tag expected, '<' not found"},
      {"<svg xmlns=\"http://www.w3.org/2000/svg\"><rect", "line 1: Couldn't find end of Start Tag rect line 1"},
      {"<svg xmlns=\"http://www.w3.org/2000/svg\"><g></svg>",
       "line 1: Opening and ending tag mismatch: g line 1 and svg"},
      {"<html><body/></html>", "the root element is not an SVG svg element"},
      {"<svg:svg xmlns:svg=\"urn:not-svg\"/>", "the root element is not an SVG svg element"},
      {"<svg xmlns=\"http://www.w3.org/2000/svg-not\"/>", "the root element is not an SVG svg element"},
      {Nested(10000), "line 1: elements are nested more than 256 levels deep"},
      {BillionLaughs(), "line 1: entity references loop or expand too much"},
  };
  for (const BadFile& c : cases) {
    SvgResult error;
    EXPECT_FALSE(TSvgFile::LoadFromText(c.text, "bad.svg", error)) << c.text.substr(0, 40);
    EXPECT_EQ(error.message, c.error) << c.text.substr(0, 40);
    // The reason has to fit on one line, whatever line breaks the parser's own message carries.
    EXPECT_EQ(error.message.find('\n'), std::string::npos);
  }
  SvgResult error;
  EXPECT_FALSE(TSvgFile::Load(std::filesystem::temp_directory_path() / "vexa-no-such-file.svg", error));
  EXPECT_EQ(error.message, "cannot open the file");
}

// References to a large entity that would come to 100 MB of path data.
std::string ExpansionBomb() {
  std::string bomb = "<!DOCTYPE svg [<!ENTITY big \"" + std::string(500000, ' ') + "\">]>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\">";
  // The entity is only spaces, so each path would be valid once expanded and size alone is the
  // reason for refusal: 200 * 500,000 = 100,000,000 bytes against 67,108,864. Its references are
  // not nested, which makes this a different case from entities that refer to each other.
  for (int i = 0; i < 200; ++i) bomb += "<path d=\"&big;M0 0 h1\"/>";
  return bomb + "</svg>";
}

TEST(SvgFile, EntitiesExpandingPastTheReadersBudgetAreRefused) {
  SvgResult error;
  EXPECT_FALSE(TSvgFile::LoadFromText(ExpansionBomb(), "bomb.svg", error));
  EXPECT_EQ(error.message, "the file's entity references expand to more than 64 MiB");
}

TEST(SvgFile, ResultsNameTheKindOfFailureAndNeverKeepAnOldOne) {
  // Failures and successes alternate, so a status or message left over from the previous read
  // would show in the next case.
  const struct {
    std::string text;
    SvgStatus status;
  } cases[] = {
      {"<svg xmlns=\"http://www.w3.org/2000/svg\"><rect", SvgStatus::Malformed},
      {PointFile(R"svg(<rect width="1" height="1"/>)svg"), SvgStatus::Ok},
      {"<html><body/></html>", SvgStatus::NotSvg},
      {PointFile(""), SvgStatus::Ok},
      {ExpansionBomb(), SvgStatus::OverLimit},
      {PointFile(R"svg(<rect width="1e999" height="1"/>)svg"), SvgStatus::Ok},  // read, with a warning
  };
  // One result for every read: a read that succeeds after one that failed says so.
  SvgResult result;
  for (const auto& c : cases) {
    const bool read = TSvgFile::LoadFromText(c.text, "file.svg", result) != nullptr;
    EXPECT_EQ(result.status, c.status) << c.text.substr(0, 60);
    EXPECT_EQ(read, c.status == SvgStatus::Ok) << c.text.substr(0, 60);
    // The message stays empty on success, even for the width that is only worth a warning.
    EXPECT_EQ(result.message.empty(), c.status == SvgStatus::Ok) << c.text.substr(0, 60);
  }
  TSvgFile::Load(std::filesystem::temp_directory_path() / "vexa-no-such-file.svg", result);
  EXPECT_EQ(result.status, SvgStatus::FileUnreadable);

  // A parse error names its line in the result as well as in the message.
  TSvgFile::LoadFromText("<svg xmlns=\"http://www.w3.org/2000/svg\">\n<g>\n</svg>", "file.svg", result);
  EXPECT_EQ(result.status, SvgStatus::Malformed);
  // The line is that of the closing svg tag, where the mismatch is noticed, not that of the open
  // group.
  EXPECT_EQ(result.line, 3u);

  const TempFolder folder("status");
  WriteText(folder / "blocker", "a file where a folder should be");
  std::unique_ptr<TSvgFile> file = Read(kDrawing);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Save(folder / "blocker" / "sign.svg").status, SvgStatus::Unwritable);
  const SvgResult saved = file->Save(folder / "sign.svg");
  EXPECT_EQ(saved.status, SvgStatus::Ok);
  EXPECT_EQ(saved.message, "");
}

TEST(SvgFile, WhatIsDrawableIsReadFromFilesWithBadParts) {
  // A part that cannot be represented is left out while the rest is read. In "overflow" each scale
  // fits a double but their product, 1e400, does not. In "fine" only the stroke width is out of
  // range, so the rectangle stays.
  std::unique_ptr<TSvgFile> file = Read(PointFile(R"svg(
    <rect id="huge" width="1e308" height="1e308" transform="scale(10)"/>
    <path id="far" d="M0 0 L 1e308 0 L -1e308 1e308"/>
    <path id="broken" d="M0 0 L 10 10 L 20 1e999 L 5 5"/>
    <g transform="scale(1e200)"><circle id="overflow" r="1" transform="scale(1e200)"/></g>
    <circle id="inError" r="1" transform="matrix(1e308 0 0 1e308 1e308 0) scale(10)"/>
    <text id="bigText" font-size="1e308">wide text</text>
    <rect id="fine" width="1" height="1" stroke-width="1e309" stroke="red"/>
    <g transform="scale(1e-320)"><rect id="tiny" width="1" height="1"/></g>)svg"));
  ASSERT_TRUE(file);
  EXPECT_FALSE(file->FindById("huge"));
  EXPECT_FALSE(file->FindById("overflow"));
  // The product of its own transform list overflows, 1e308 * 10, so the whole attribute is ignored
  // and the circle is kept untransformed.
  EXPECT_TRUE(file->FindById("inError"));  // a transform that overflows is one in error: none
  EXPECT_FALSE(file->FindById("bigText"));
  ASSERT_TRUE(file->FindById("broken"));
  // The two points before the command in error remain.
  EXPECT_EQ(testing::PathWithId(*file, "broken")->Anchors().size(), 2u);
  EXPECT_TRUE(file->FindById("fine"));
  // 1e-320 is below the normal range of a double but not zero, so the item still counts.
  EXPECT_TRUE(file->FindById("tiny"));
  EXPECT_FALSE(file->SaveToText().empty());
}

TEST(SvgFile, NestingBelowTheParsersLimitIsRead) {
  std::unique_ptr<TSvgFile> file = Read(Nested(250));
  ASSERT_TRUE(file);
  std::shared_ptr<document::TItem> deep = ItemWithId(*file, "deep");
  ASSERT_TRUE(deep);
  // Moves the item below 250 groups, then saves and reads again to show that the new position
  // survives the trip.
  deep->SetPosition({5, 5});
  std::unique_ptr<TSvgFile> again = Read(file->SaveToText());
  ASSERT_TRUE(again);
  testing::ExpectPointNear(ItemWithId(*again, "deep")->Position(), {5, 5});
}

TEST(SvgFile, IdsNameTheItemsOfTheirElements) {
  std::unique_ptr<TSvgFile> file = Read(PointFile(R"svg(<g id="g"><path id="c" d="M0 0 h1 v1 z M2 2 h1 v1 z"/></g>
    <rect id="gone" width="1" height="1"/><title id="t">no item</title>)svg"));
  ASSERT_TRUE(file);
  std::shared_ptr<document::TItem> compound = ItemWithId(*file, "c");
  // Two subpaths in one path element become a compound item. The id belongs to the compound, and
  // its members have none because no element of their own stands behind them.
  EXPECT_EQ(compound->Typename(), "CompoundPathItem");
  EXPECT_EQ(file->IdOf(*compound), "c");
  EXPECT_EQ(file->IdOf(*compound->Members()->At(0)), "");
  // The title has an id but makes no item, so there is nothing to find.
  EXPECT_FALSE(file->FindById("t"));
  ItemWithId(*file, "gone")->Delete();
  EXPECT_FALSE(file->FindById("gone"));
  // New items have ids once saved.
  std::shared_ptr<Illustrator_TLB::IPageItem> added =
      file->Document()->ActiveLayer()->PathItems()->Rectangle(1, 1, 1, 1, false);
  // The document interface returns the general item type, while ids are looked up by TItem.
  auto item = std::dynamic_pointer_cast<document::TItem>(added);
  EXPECT_EQ(file->IdOf(*item), "");
  EXPECT_FALSE(file->FindById("vexa-1"));
  // Saving is what gives the new item its id; the returned text is not needed here.
  file->SaveToText();
  EXPECT_EQ(file->IdOf(*item), "vexa-1");
  // The lookup gives the very object that was added, not a copy read back from the text.
  EXPECT_EQ(file->FindById("vexa-1"), item);
  item->Delete();
  EXPECT_FALSE(file->FindById("vexa-1"));
}

TEST(SvgFile, AFileReadOnlyIsReadAlikeAndNeverWritten) {
  const TempFolder folder("read-only");
  const std::filesystem::path path = folder / "drawing.svg";
  // The id "r" appears twice on purpose, on the rectangle and on the group, and the ellipse has
  // none.
  WriteText(path, PointFile(R"svg(<rect id="r" x="10" y="10" width="20" height="10"/><g id="r"><path id="c"
    d="M0 0 h1 v1 z M2 2 h1 v1 z"/></g><circle id="o" r="2"/><ellipse rx="3" ry="1"/>)svg"));
  SvgResult savable;
  SvgResult readOnly;
  const std::unique_ptr<TSvgFile> file = TSvgFile::Load(path, savable);
  // The same file is opened in both ways so that the items can be compared one by one.
  const std::unique_ptr<TSvgFile> read = TSvgFile::Load(path, readOnly, SvgUse::ReadOnly);
  ASSERT_TRUE(file);
  ASSERT_TRUE(read) << readOnly.message;
  for (std::string_view id : {"r", "c", "o"}) {
    const std::shared_ptr<document::TItem> item = read->FindById(id);
    ASSERT_TRUE(item) << id;
    EXPECT_EQ(item->Bounds(), file->FindById(id)->Bounds()) << id;
    EXPECT_EQ(read->IdOf(*item), id);
  }
  // The group holds the second "r": its own id, though FindById gives the first holder.
  const document::TItem* group = read->FindById("c")->ParentItem();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(read->IdOf(*group), "r");
  EXPECT_EQ(read->IdOf(*read->FindById("c")->Members()->At(0)), "");
  const auto& items = read->Document()->Layers()[0]->Items().Items();
  // The four are the rectangle, the group, the circle and the ellipse; the compound path is inside
  // the group and is not counted.
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(read->IdOf(*items.back()), "");  // the ellipse has none

  // Items can still be changed in memory. The save is refused before the target file is created,
  // and the text form is empty rather than a drawing.
  read->FindById("o")->Delete();
  const SvgResult saved = read->Save(folder / "out.svg");
  EXPECT_EQ(saved.status, SvgStatus::Unwritable);
  EXPECT_EQ(saved.message, "the drawing was opened for reading only");
  EXPECT_FALSE(std::filesystem::exists(folder / "out.svg"));
  EXPECT_EQ(read->SaveToText(), "");
}

}  // namespace
}  // namespace vexa::svg
