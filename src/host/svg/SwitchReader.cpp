/*
 * Picks the branch of a switch by walking its children in document order and passing each
 * candidate's three attributes to the overload that judges them.
 */
#include "host/svg/SwitchReader.h"

#include <string>

#include "host/svg/Conditions.h"

namespace vexa::svg {

bool ConditionsHold(const XmlElement& element) {
  return ConditionsHold(ConditionalAttributes{element.Attribute("", "requiredFeatures"),
                                              element.Attribute("", "requiredExtensions"),
                                              element.Attribute("", "systemLanguage")});
}

XmlElement ChosenChild(const XmlElement& switchElement, const ElementValues& values) {
  for (XmlElement child = switchElement.FirstChild(); child; child = child.NextSibling()) {
    if (!values.IsSvg(child)) continue;
    const std::string name = child.LocalName();
    // Descriptions are passed over before their conditions are tested, or a leading title could be
    // chosen in place of the drawing.
    if (name == "title" || name == "desc" || name == "metadata") continue;
    if (ConditionsHold(child)) return child;
  }
  return {};
}

}  // namespace vexa::svg
