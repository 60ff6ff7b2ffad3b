// The element ids the writer gives: fresh ones that clash with no id of the file
// ("vexa-1", "vexa-2", ...), kept from one save to the next so that an item keeps the
// id it was given.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/document/Item.h"

namespace vexa::svg {

inline constexpr std::string_view kFreshIdPrefix = "vexa-";

class SvgIds {
 public:
  // `taken` are the ids the file has.
  explicit SvgIds(std::unordered_set<std::string> taken);

  // The id number `ordinal` of the elements written for `owner` (a new item, or the
  // root of a copy and the elements inside it): the one given at an earlier save, else
  // a fresh one.
  const std::string& IdFor(const std::shared_ptr<document::TItem>& owner, std::size_t ordinal);

  // Records that the element with `id` is `item`'s, for FindById.
  void Name(const std::string& id, const std::shared_ptr<document::TItem>& item);
  // The item given `id` by a save; null when none (or it was removed since).
  std::shared_ptr<document::TItem> ItemNamed(std::string_view id) const;
  // The id a save gave `item`; "" when none.
  std::string IdOf(const document::TItem& item) const;

 private:
  struct Given {
    std::shared_ptr<document::TItem> owner;  // keeps the key valid
    std::vector<std::string> ids;
  };

  std::unordered_set<std::string> taken_;
  std::size_t counter_ = 0;
  std::unordered_map<const document::TItem*, Given> given_;
  std::unordered_map<std::string, std::shared_ptr<document::TItem>> named_;
  std::unordered_map<const document::TItem*, std::string> idOfItem_;
};

}  // namespace vexa::svg
