#include "host/svg/ElementIds.h"

namespace vexa::svg {

void IndexIds(const XmlElement& root, IdMap& ids) {
  for (XmlElement element = root; element; element = element.NextInDocument()) {
    if (std::optional<std::string> id = element.Attribute("", "id")) ids.try_emplace(*id, element.Handle());
  }
}

XmlElement ElementsById::Find(const std::string& id) const {
  const auto found = ids.find(id);
  return found != ids.end() ? xml.ElementByHandle(found->second) : XmlElement();
}

std::optional<std::string> Href(const XmlElement& element) {
  std::optional<std::string> reference = element.Attribute(kXlinkNamespace, "href");
  if (!reference) reference = element.Attribute("", "href");
  // A file without namespaces may write xlink:href with the prefix undeclared; the
  // parser keeps the whole name then.
  if (!reference) reference = element.Attribute("", "xlink:href");
  return reference;
}

}  // namespace vexa::svg
