#include "host/svg/EntityExpansion.h"

#include <cstdlib>

namespace vexa::svg {

namespace {

void AppendUtf8(std::string& out, unsigned long codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

bool IsDigitOf(char c, bool hex) {
  if (c >= '0' && c <= '9') return true;
  return hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
}

}  // namespace

bool ReferenceExpander::AppendLiteral(std::string_view text) {
  if (out_.size() + text.size() > maxBytes_) return false;
  out_.append(text);
  return true;
}

bool ReferenceExpander::ExpandText(std::string_view text) {
  pending_.push_back(text);
  return Drain();
}

bool ReferenceExpander::ExpandEntity(const std::string& name) { return ExpandReference(name) && Drain(); }

bool ReferenceExpander::Drain() {
  while (!pending_.empty()) {
    std::string_view& current = pending_.back();
    const std::size_t amp = current.find('&');
    const std::size_t semicolon = amp == std::string_view::npos ? amp : current.find(';', amp);
    if (semicolon == std::string_view::npos) {
      if (!AppendLiteral(current)) return false;
      pending_.pop_back();
      continue;
    }
    if (!AppendLiteral(current.substr(0, amp))) return false;
    const std::string name(current.substr(amp + 1, semicolon - amp - 1));
    current.remove_prefix(semicolon + 1);
    if (!ExpandReference(name)) return false;
  }
  return true;
}

bool ReferenceExpander::ExpandReference(const std::string& name) {
  if (!name.empty() && name[0] == '#') {
    const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
    const std::string digits = name.substr(hex ? 2 : 1);
    if (digits.empty() || digits.size() > 8) return true;
    for (char c : digits) {
      if (!IsDigitOf(c, hex)) return true;
    }
    const unsigned long codePoint = std::strtoul(digits.c_str(), nullptr, hex ? 16 : 10);
    if (codePoint == 0 || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return true;
    std::string encoded;
    AppendUtf8(encoded, codePoint);
    return AppendLiteral(encoded);
  }
  const EntityReplacement replacement = lookup_(name);
  switch (replacement.kind) {
    case EntityReplacement::Kind::Unknown:
      return true;
    case EntityReplacement::Kind::Characters:
      return AppendLiteral(replacement.text);
    case EntityReplacement::Kind::Text:
      if (pending_.size() >= maxNesting_) return false;
      pending_.push_back(replacement.text);
      return true;
  }
  return true;
}

}  // namespace vexa::svg
