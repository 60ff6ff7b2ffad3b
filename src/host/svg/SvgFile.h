// A drawing read from an SVG file: the document host's document and the XML it came
// from, so that saving writes the changes and keeps everything else.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "host/svg/SvgResult.h"

namespace vexa::document {
class TDocument;
class TItem;
}  // namespace vexa::document

namespace vexa::svg {

// What a drawing is read for. One that is never saved keeps neither the file's text nor
// its tree once read: they cost more than the document itself, and saving it fails.
enum class SvgUse { ReadAndSave, ReadOnly };

class TSvgFile {
 public:
  // Reads a file; `result` says how it went. On failure returns null, and the result's
  // message is one line naming the reason (the caller adds the file name).
  static std::unique_ptr<TSvgFile> Load(const std::filesystem::path& path, SvgResult& result,
                                        SvgUse use = SvgUse::ReadAndSave);
  // Reads SVG text; `filePath` becomes the document's file path.
  static std::unique_ptr<TSvgFile> LoadFromText(std::string_view text, const std::string& filePath,
                                                SvgResult& result, SvgUse use = SvgUse::ReadAndSave);
  ~TSvgFile();
  TSvgFile(const TSvgFile&) = delete;
  TSvgFile& operator=(const TSvgFile&) = delete;

  // The document; its file path ('aiFS') is the path it was read from.
  const std::shared_ptr<document::TDocument>& Document() const;
  // One line on what the reader left out of the document, for the user; empty when it
  // read everything that draws.
  const std::string& ReadWarning() const;

  // Writes the document with every change, atomically (the target may be the file it
  // was read from). Unwritable, with the reason, when it cannot be written (always for
  // a file read for reading only); the old file stays.
  SvgResult Save(const std::filesystem::path& path) const;
  // The text Save would write; empty when it cannot be written.
  std::string SaveToText() const;

  // The item whose element has the `id` attribute `id` (an id the file has, or one a
  // save gave to a new item or a copy); null when no item in the document has it.
  std::shared_ptr<document::TItem> FindById(std::string_view id) const;
  // Whether an element of the file as read has the `id` attribute `id`, whether or not
  // it became an item (a layer, a hidden element, a clip path's have none).
  bool HoldsId(std::string_view id) const;
  // The element id of an item ("" for an item without one, such as a new item before
  // the first save).
  std::string IdOf(const document::TItem& item) const;

  // The file's tree, the reader's record and the ids given (defined in SvgFile.cpp).
  struct TState;

 private:
  explicit TSvgFile(std::unique_ptr<TState> state);
  std::unique_ptr<TState> state_;
};

}  // namespace vexa::svg
