// libFuzzer target for the SVG reader and writer: any bytes are read as a drawing (or
// give a one-line error), for saving and for reading only, with the same result and
// the same items; a drawing that reads is written unchanged, then changed as a tool
// would change it (every top-level item moved, the first one scaled, duplicated,
// restyled and reshaped, the last one deleted, a new path added) and written again;
// both texts must read again. The XML of any bytes answers every query alike when
// loaded for reading only and for saving.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/document/Color.h"
#include "host/document/Document.h"
#include "host/document/Item.h"
#include "host/document/Layer.h"
#include "host/svg/SvgFile.h"
#include "host/svg/XmlDocument.h"

namespace {

using vexa::document::TItem;
using vexa::Illustrator_TLB::EHostError;

void ChangeLikeATool(vexa::document::TDocument& document) {
  std::vector<std::shared_ptr<TItem>> items;
  for (const auto& layer : document.Layers()) {
    for (const auto& item : layer->Items().Items()) items.push_back(item);
  }
  try {
    for (const auto& item : items) {
      const vexa::Illustrator_TLB::TPoint at = item->Position();
      item->SetPosition({at.x + 1.5, at.y - 2.25});
    }
    if (!items.empty()) {
      const std::shared_ptr<TItem>& first = items.front();
      first->SetWidth(first->Width() * 1.25);
      first->Duplicate(document.ActiveLayer());
      if (first->Kind() == vexa::Illustrator_TLB::aiPathItem) {
        first->SetFillColor(std::make_shared<vexa::document::THostColor>(vexa::document::TColor::CMYK(10, 20, 30, 40)));
        first->SetEntirePath({{0, 0}, {10, 0}, {10, 10}});
      }
      if (items.size() > 1) items.back()->Delete();
    }
    document.ActiveLayer()->PathItems()->Rectangle(10, 10, 20, 20, false);
  } catch (const EHostError&) {
    // A host error is an answer the tools handle; the file must still be writable.
  }
}

// The items' kinds and bounds in document order, as text.
std::string Described(const vexa::document::TDocument& document) {
  std::string text;
  document.ForEachItem([&](TItem& item) {
    const std::optional<vexa::document::TRect> bounds = item.Bounds();
    text += item.Typename();
    if (bounds) {
      for (double side : {bounds->left, bounds->top, bounds->right, bounds->bottom}) text += ' ' + std::to_string(side);
    }
    text += '\n';
  });
  return text;
}

// Every answer of the document, element by element in document order, as text. The
// elements around one are named by their place in document order: a tree that is not
// kept with its text numbers its elements as they are first reached.
std::string Answers(const vexa::svg::XmlDocument& document) {
  std::unordered_map<vexa::svg::ElementHandle, std::size_t> places;
  for (vexa::svg::XmlElement e = document.Root(); e; e = e.NextInDocument()) places.emplace(e.Handle(), places.size());
  std::string text;
  const auto place = [&](const vexa::svg::XmlElement& element) {
    const auto found = places.find(element.Handle());
    text += found != places.end() ? std::to_string(found->second) + ' ' : "- ";
  };
  for (vexa::svg::XmlElement e = document.Root(); e; e = e.NextInDocument()) {
    for (const vexa::svg::XmlElement& related : {e, e.Parent(), e.FirstChild(), e.NextSibling()}) place(related);
    text += e.NamespaceUri() + ' ' + e.LocalName() + '\n' + e.OwnText() + '\n' + e.TextContent() + '\n';
    for (const vexa::svg::XmlAttribute& attribute : e.Attributes()) {
      text += attribute.namespaceUri + ' ' + attribute.localName + '=' + attribute.value + '\n';
      if (e.Attribute(attribute.namespaceUri, attribute.localName) != attribute.value) text += "(differs)\n";
    }
    if (const std::optional<std::string> id = e.Attribute("", "id")) place(document.ElementById(*id));
  }
  for (const std::string& comment : document.Comments()) text += "<!--" + comment + "-->";
  return text;
}

void ExpectTheSameXml(std::string_view text) {
  vexa::svg::XmlDocument saved;
  vexa::svg::XmlDocument read;
  const vexa::svg::XmlResult savedResult = saved.LoadFromMemory(text);
  const vexa::svg::XmlResult readResult = read.LoadFromMemory(text, vexa::svg::XmlUse::ReadOnly);
  if (savedResult.status != readResult.status || savedResult.message != readResult.message ||
      savedResult.line != readResult.line || Answers(saved) != Answers(read)) {
    __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ExpectTheSameXml(text);
  vexa::svg::SvgResult error;
  std::unique_ptr<vexa::svg::TSvgFile> file = vexa::svg::TSvgFile::LoadFromText(text, "fuzz.svg", error);
  vexa::svg::SvgResult readError;
  const std::unique_ptr<vexa::svg::TSvgFile> read =
      vexa::svg::TSvgFile::LoadFromText(text, "fuzz.svg", readError, vexa::svg::SvgUse::ReadOnly);
  if (!read != !file || readError.message != error.message) __builtin_trap();
  if (!file) {
    if (error.message.empty() || error.message.find('\n') != std::string::npos) __builtin_trap();
    return 0;
  }
  if (read->ReadWarning() != file->ReadWarning() || Described(*read->Document()) != Described(*file->Document())) {
    __builtin_trap();
  }
  // An unchanged drawing always writes, and what it writes reads.
  const std::string unchanged = file->SaveToText();
  if (unchanged.empty() || !vexa::svg::TSvgFile::LoadFromText(unchanged, "unchanged.svg", error)) __builtin_trap();
  ChangeLikeATool(*file->Document());
  const std::string written = file->SaveToText();
  if (written.empty()) return 0;  // new geometry under a transform that cannot be inverted
  std::unique_ptr<vexa::svg::TSvgFile> again = vexa::svg::TSvgFile::LoadFromText(written, "again.svg", error);
  if (!again) __builtin_trap();
  return 0;
}
