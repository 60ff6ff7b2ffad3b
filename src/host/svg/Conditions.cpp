#include "host/svg/Conditions.h"

#include <vector>

#include "host/svg/Scanner.h"

namespace vexa::svg {

namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsSvgWhitespace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSvgWhitespace(text.back())) text.remove_suffix(1);
  return text;
}

// The parts of `text` between `separator`s (white space when it is ' '), without the
// empty ones.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const bool atSeparator =
        i == text.size() || (separator == ' ' ? IsSvgWhitespace(text[i]) : text[i] == separator);
    if (!atSeparator) continue;
    const std::string_view part = Trimmed(text.substr(start, i - start));
    if (!part.empty()) parts.push_back(part);
    start = i + 1;
  }
  return parts;
}

bool IsKnownFeature(std::string_view feature) {
  return feature.starts_with("http://www.w3.org/TR/SVG11/feature#") || feature.starts_with("org.w3c.svg");
}

bool LanguageMatches(std::string_view tag) {
  if (SameIgnoringCase(tag, kUserLanguage)) return true;
  return tag.size() > kUserLanguage.size() && tag[kUserLanguage.size()] == '-' &&
         SameIgnoringCase(tag.substr(0, kUserLanguage.size()), kUserLanguage);
}

}  // namespace

bool ConditionsHold(const ConditionalAttributes& attributes) {
  if (attributes.requiredFeatures) {
    const std::vector<std::string_view> features = Split(*attributes.requiredFeatures, ' ');
    if (features.empty()) return false;
    for (std::string_view feature : features) {
      if (!IsKnownFeature(feature)) return false;
    }
  }
  if (attributes.requiredExtensions) return false;
  if (attributes.systemLanguage) {
    bool matched = false;
    for (std::string_view tag : Split(*attributes.systemLanguage, ',')) matched = matched || LanguageMatches(tag);
    if (!matched) return false;
  }
  return true;
}

}  // namespace vexa::svg
