/*
 * Turns the --select text into the document's selection in two stages: ids are resolved into
 * items, or all top-level items are taken, and then items already held by another chosen item are
 * dropped. Every id is looked up before the selection is touched, so a usage error, which throws,
 * leaves the old selection in place.
 */
#include "Selection.h"

#include "RunError.h"
#include "host/document/Document.h"
#include "host/document/Item.h"
#include "host/document/Layer.h"
#include "host/document/Members.h"
#include "host/svg/SvgFile.h"

#include <memory>
#include <vector>

namespace vexa::cli {

namespace {

std::vector<std::string> SplitIds(const std::string& ids) {
  std::vector<std::string> parts;
  // Otherwise an empty list would yield one empty id and end as a usage error instead of selecting
  // nothing.
  if (ids.empty()) return parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = ids.find(',', start);
    // At the last part comma is npos, and npos - start still covers the remaining length, so
    // substr takes the rest. "a,,b" gives "a", "" and "b".
    parts.push_back(ids.substr(start, comma - start));
    if (comma == std::string::npos) return parts;
    start = comma + 1;
  }
}

std::vector<std::shared_ptr<document::TItem>> TopLevelItems(const document::TDocument& document) {
  std::vector<std::shared_ptr<document::TItem>> items;
  for (const auto& layer : document.Layers()) {
    for (const auto& item : layer->Items().Items()) items.push_back(item);
  }
  return items;
}

// Whether one of the items is a group or compound path that holds `item` at any depth.
bool InsideOneOf(const document::TItem& item, const std::vector<std::shared_ptr<document::TItem>>& items) {
  // Starts at the parent, so an item never counts as inside itself.
  for (const document::TItem* parent = item.ParentItem(); parent; parent = parent->ParentItem()) {
    for (const auto& other : items) {
      if (other.get() == parent) return true;
    }
  }
  return false;
}

// The items without those that a selected group already holds: as in the drawing host,
// selecting a group selects its members with it, so they are collected once.
std::vector<std::shared_ptr<document::TItem>> WithoutHeldMembers(
    const std::vector<std::shared_ptr<document::TItem>>& items) {
  std::vector<std::shared_ptr<document::TItem>> kept;
  for (const auto& item : items) {
    // Tested against the full list, not against kept, so a member named before its group is
    // dropped too. An id given twice is not filtered here.
    if (!InsideOneOf(*item, items)) kept.push_back(item);
  }
  return kept;
}

// "a, b, c"
std::string Listed(const std::vector<std::string>& ids) {
  // Needs at least one id; both callers check for that first.
  std::string list = ids[0];
  for (std::size_t i = 1; i < ids.size(); ++i) list += ", " + ids[i];
  return list;
}

}  // namespace

void SelectItems(const svg::TSvgFile& file, const std::string& ids) {
  document::TDocument& document = *file.Document();
  std::vector<std::shared_ptr<document::TItem>> items;
  if (ids == "all") {
    items = TopLevelItems(document);
  } else {
    std::vector<std::string> unknown;
    std::vector<std::string> noObjects;  // elements that are no objects: layers, hidden ones
    for (const std::string& id : SplitIds(ids)) {
      // An empty id, as from a doubled or trailing comma, is not looked up; it is reported as
      // unknown and shown as "".
      std::shared_ptr<document::TItem> item = id.empty() ? nullptr : file.FindById(id);
      if (item) {
        items.push_back(std::move(item));
      } else if (!id.empty() && file.HoldsId(id)) {
        noObjects.push_back(id);
      } else {
        unknown.push_back(id.empty() ? "\"\"" : id);
      }
    }
    // Unknown ids are reported first; if there are also ids that are no objects, the message
    // leaves those out.
    if (!unknown.empty()) {
      UsageError("--select " + ids + ": " + document.FilePath() +
                 (unknown.size() > 1 ? " has no elements with the ids " : " has no element with the id ") +
                 Listed(unknown));
    }
    if (!noObjects.empty()) {
      UsageError("--select " + ids + ": in " + document.FilePath() +
                 (noObjects.size() > 1 ? " the elements with the ids " : " the element with the id ") +
                 Listed(noObjects) +
                 (noObjects.size() > 1 ? " are no objects" : " is no object") +
                 " (a layer, or hidden, or drawing nothing)");
    }
  }
  document.ClearSelection();
  for (const auto& item : WithoutHeldMembers(items)) document.Select(item);
}

}  // namespace vexa::cli
