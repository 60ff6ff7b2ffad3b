// How the reader finds the elements that others reference: by `id`, and through href.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "host/svg/XmlDocument.h"

namespace vexa::svg {

using IdMap = std::unordered_map<std::string, ElementHandle>;

// Records the first element in document order with each `id`, from `root` on.
void IndexIds(const XmlElement& root, IdMap& ids);

// The elements of a read file by id.
struct ElementsById {
  const XmlDocument& xml;
  const IdMap& ids;

  // The element with the id; empty when no element has it.
  XmlElement Find(const std::string& id) const;
};

// The xlink:href of an element, else its plain href, else an xlink:href whose prefix is
// not declared; empty when it has none.
std::optional<std::string> Href(const XmlElement& element);

}  // namespace vexa::svg
