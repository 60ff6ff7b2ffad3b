/*
 * Hands out element ids that avoid the taken ones and remembers which item each belongs to, in
 * both directions. The counter only rises.
 */
#include "host/svg/SvgIds.h"

namespace vexa::svg {

SvgIds::SvgIds(std::unordered_set<std::string> taken) : taken_(std::move(taken)) {}

// Fills up to `ordinal`: asking a new owner for 2 creates three ids. The reference holds until the
// same owner's list grows.
const std::string& SvgIds::IdFor(const std::shared_ptr<document::TItem>& owner, std::size_t ordinal) {
  Given& given = given_[owner.get()];
  given.owner = owner;
  while (given.ids.size() <= ordinal) {
    std::string id;
    do {
      // With "vexa-1" taken, the first id is "vexa-2".
      id = std::string(kFreshIdPrefix) + std::to_string(++counter_);
    } while (taken_.contains(id));
    taken_.insert(id);
    given.ids.push_back(std::move(id));
  }
  return given.ids[ordinal];
}

void SvgIds::Name(const std::string& id, const std::shared_ptr<document::TItem>& item) {
  named_[id] = item;
  idOfItem_[item.get()] = id;
}

std::shared_ptr<document::TItem> SvgIds::ItemNamed(std::string_view id) const {
  const auto found = named_.find(std::string(id));
  if (found == named_.end() || found->second->IsRemoved()) return nullptr;
  return found->second;
}

std::string SvgIds::IdOf(const document::TItem& item) const {
  const auto found = idOfItem_.find(&item);
  return found != idOfItem_.end() ? found->second : std::string();
}

}  // namespace vexa::svg
