/*
 * Decides whether an element's conditional attributes allow it to be rendered, stopping at the
 * first one that fails. An absent attribute demands nothing, so an element without any passes.
 * Lists are cut into views of the attribute's own text, which must outlive them; every listed
 * feature has to be known, but one matching language is enough.
 */
#include "host/svg/Conditions.h"

#include <vector>

#include "host/svg/Scanner.h"

namespace vexa::svg {

namespace {

// The parts of `text` between `separator`s (white space when it is ' '), without the
// empty ones.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // Runs one step past the last character so that the final part is stored too; the size test
  // comes first, so text[i] is not read there. "en, fr,,de" cut at ',' gives "en", "fr" and "de".
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const bool atSeparator =
        i == text.size() || (separator == ' ' ? IsSvgWhitespace(text[i]) : text[i] == separator);
    if (!atSeparator) continue;
    const std::string_view part = TrimSvgWhitespace(text.substr(start, i - start));
    if (!part.empty()) parts.push_back(part);
    start = i + 1;
  }
  return parts;
}

bool IsKnownFeature(std::string_view feature) {
  return feature.starts_with("http://www.w3.org/TR/SVG11/feature#") || feature.starts_with("org.w3c.svg");
}

bool LanguageMatches(std::string_view tag) {
  if (EqualsIgnoringAsciiCase(tag, kUserLanguage)) return true;
  // The hyphen keeps longer codes out: "EN-us" matches "en", but "eng" does not. The size test
  // guards the index.
  return tag.size() > kUserLanguage.size() && tag[kUserLanguage.size()] == '-' &&
         EqualsIgnoringAsciiCase(tag.substr(0, kUserLanguage.size()), kUserLanguage);
}

}  // namespace

bool ConditionsHold(const ConditionalAttributes& attributes) {
  if (attributes.requiredFeatures) {
    const std::vector<std::string_view> features = Split(*attributes.requiredFeatures, ' ');
    // Without this, a blank list would skip the loop and pass.
    if (features.empty()) return false;
    for (std::string_view feature : features) {
      if (!IsKnownFeature(feature)) return false;
    }
  }
  if (attributes.requiredExtensions) return false;
  if (attributes.systemLanguage) {
    bool matched = false;
    // A blank list yields no tags, so `matched` stays false and the condition fails.
    for (std::string_view tag : Split(*attributes.systemLanguage, ',')) matched = matched || LanguageMatches(tag);
    if (!matched) return false;
  }
  return true;
}

}  // namespace vexa::svg
