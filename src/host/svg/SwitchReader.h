// The reader of conditional processing on elements: whether an element's conditions
// hold (Conditions.h), and which child of a `switch` is shown.
#pragma once

#include "host/svg/ElementValues.h"
#include "host/svg/XmlDocument.h"

namespace vexa::svg {

// Whether the element's requiredFeatures, requiredExtensions and systemLanguage hold.
bool ConditionsHold(const XmlElement& element);

// The first child of a switch that is an SVG element (other than a description) whose
// conditions hold; empty when there is none.
XmlElement ChosenChild(const XmlElement& switchElement, const ElementValues& values);

}  // namespace vexa::svg
