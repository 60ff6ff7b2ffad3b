// SVG files as producers write them: a fixed sample of the clip art and icons that
// Debian packages install (scripts/setup.sh), read where they are installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "host/document/Document.h"
#include "host/document/Item.h"
#include "host/svg/SvgFile.h"

namespace vexa::svg {
namespace {

namespace fs = std::filesystem;

// Where openclipart-svg and tango-icon-theme put their drawings.
constexpr std::string_view kCorpusFolders[] = {"/usr/share/openclipart/svg", "/usr/share/icons/Tango/scalable"};
constexpr std::size_t kSampleSize = 300;
// A bound that catches a reader gone quadratic or looping, not a measurement of speed
// (bench/ measures that); the sanitizers' builds run many times slower.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
constexpr std::chrono::milliseconds kMostPerFile{20000};
#else
constexpr std::chrono::milliseconds kMostPerFile{1000};
#endif

// Every k-th of the folders' SVG files in sorted order (symbolic links left out), so
// that each run reads the same files.
std::vector<fs::path> Sample() {
  std::vector<fs::path> files;
  for (std::string_view folder : kCorpusFolders) {
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
      if (!it->is_symlink() && it->is_regular_file() && it->path().extension() == ".svg") files.push_back(it->path());
    }
  }
  std::sort(files.begin(), files.end());
  if (files.size() <= kSampleSize) return files;
  std::vector<fs::path> sample;
  const std::size_t step = files.size() / kSampleSize;
  for (std::size_t i = 0; i < files.size(); i += step) sample.push_back(files[i]);
  return sample;
}

std::string TextOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The text with the SVG namespace declared on its root `<svg` when it declares none, or
// taken away when it declares it plainly; empty for a root written otherwise.
std::optional<std::string> WithNamespaceToggled(std::string text) {
  std::size_t root = text.find("<svg");
  while (root != std::string::npos && root + 4 < text.size() && text[root + 4] != ' ' && text[root + 4] != '\n' &&
         text[root + 4] != '\r' && text[root + 4] != '\t' && text[root + 4] != '>') {
    root = text.find("<svg", root + 1);
  }
  if (root == std::string::npos) return std::nullopt;
  const std::size_t end = text.find('>', root);
  const std::string_view tag = std::string_view(text).substr(root, end - root);
  constexpr std::string_view kDeclaration = " xmlns=\"http://www.w3.org/2000/svg\"";
  if (const std::size_t declared = tag.find(kDeclaration); declared != std::string_view::npos) {
    return text.erase(root + declared, kDeclaration.size());
  }
  if (tag.find("xmlns=") != std::string_view::npos || tag.find("xmlns =") != std::string_view::npos) return std::nullopt;
  return text.insert(root + 4, kDeclaration);
}

// The items' kinds and bounds in document order.
struct Measure {
  std::vector<std::string> kinds;
  std::vector<document::TRect> bounds;
};

Measure MeasureOf(const TSvgFile& file) {
  Measure measure;
  file.Document()->ForEachItem([&](document::TItem& item) {
    measure.kinds.push_back(item.Typename());
    measure.bounds.push_back(item.Bounds().value_or(document::TRect{}));
  });
  return measure;
}

void ExpectSameMeasure(const Measure& actual, const Measure& expected, const fs::path& path) {
  ASSERT_EQ(actual.kinds, expected.kinds) << path;
  for (std::size_t i = 0; i < actual.bounds.size(); ++i) {
    const document::TRect& a = actual.bounds[i];
    const document::TRect& e = expected.bounds[i];
    EXPECT_TRUE(a.left == e.left && a.top == e.top && a.right == e.right && a.bottom == e.bottom)
        << path << " item " << i;
  }
}

TEST(Corpus, ProducersFilesAreReadQuicklyWithOrWithoutTheNamespace) {
  const std::vector<fs::path> sample = Sample();
  if (sample.empty()) GTEST_SKIP() << "no corpus: install openclipart-svg and tango-icon-theme (scripts/setup.sh)";
  for (const fs::path& path : sample) {
    const std::string text = TextOf(path);
    SvgResult result;
    const auto start = std::chrono::steady_clock::now();
    std::unique_ptr<TSvgFile> file = TSvgFile::LoadFromText(text, path.string(), result);
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(file) << path << ": " << result.message;
    EXPECT_LT(took, kMostPerFile) << path;
    EXPECT_EQ(file->SaveToText(), text) << path << " is not written back as it was";

    const std::optional<std::string> toggled = WithNamespaceToggled(text);
    if (!toggled) continue;
    std::unique_ptr<TSvgFile> other = TSvgFile::LoadFromText(*toggled, path.string(), result);
    ASSERT_TRUE(other) << path << " with the namespace toggled: " << result.message;
    ExpectSameMeasure(MeasureOf(*other), MeasureOf(*file), path);
  }
}

TEST(Corpus, ProducersFilesReadTheSameWhenReadOnly) {
  const std::vector<fs::path> sample = Sample();
  if (sample.empty()) GTEST_SKIP() << "no corpus: install openclipart-svg and tango-icon-theme (scripts/setup.sh)";
  for (const fs::path& path : sample) {
    const std::string text = TextOf(path);
    SvgResult savable;
    SvgResult readOnly;
    std::unique_ptr<TSvgFile> file = TSvgFile::LoadFromText(text, path.string(), savable);
    std::unique_ptr<TSvgFile> read = TSvgFile::LoadFromText(text, path.string(), readOnly, SvgUse::ReadOnly);
    ASSERT_EQ(static_cast<bool>(read), static_cast<bool>(file)) << path << ": " << readOnly.message;
    EXPECT_EQ(readOnly.message, savable.message) << path;
    if (!file) continue;
    EXPECT_EQ(read->ReadWarning(), file->ReadWarning()) << path;
    ExpectSameMeasure(MeasureOf(*read), MeasureOf(*file), path);
  }
}

}  // namespace
}  // namespace vexa::svg
