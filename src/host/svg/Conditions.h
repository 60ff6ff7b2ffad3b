// SVG's conditional processing attributes (requiredFeatures, requiredExtensions,
// systemLanguage), which decide whether an element is rendered and which child of a
// `switch` is.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexa::svg {

// The language the reader takes the user to prefer: the shops' files are in English.
inline constexpr std::string_view kUserLanguage = "en";

struct ConditionalAttributes {
  std::optional<std::string> requiredFeatures;
  std::optional<std::string> requiredExtensions;
  std::optional<std::string> systemLanguage;
};

// True when every attribute present holds, as SVG 1.1 evaluates them; an attribute that
// is present but empty fails.
// - requiredFeatures: each feature string is one of SVG 1.1's or SVG 1.0's
//   ("http://www.w3.org/TR/SVG11/feature#...", "org.w3c.svg..."): a static reader has
//   what those name as far as drawing the shapes goes.
// - requiredExtensions: always fails; the reader supports no extension.
// - systemLanguage: one of the comma-separated language tags is kUserLanguage or begins
//   with it followed by '-' (ASCII case-insensitive).
bool ConditionsHold(const ConditionalAttributes& attributes);

}  // namespace vexa::svg
