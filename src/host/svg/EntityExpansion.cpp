/*
 * Expands references with an explicit stack of text views instead of recursion. The top of
 * pending_ is the text being read: Drain copies its literal part to out_, steps past the next
 * reference and hands the name to ExpandReference, which appends characters or pushes replacement
 * text to be read first. A false result leaves unread text on the stack, so an expander that has
 * failed must not be given more. ExpansionBudget keeps the separate count across the values of a
 * document.
 */
#include "host/svg/EntityExpansion.h"

#include "platform/text/Utf8.h"

#include <algorithm>
#include <cstdlib>

namespace vexa::svg {

namespace {

bool IsDigitOf(char c, bool hex) {
  if (c >= '0' && c <= '9') return true;
  return hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
}

}  // namespace

bool ReferenceExpander::AppendLiteral(std::string_view text) {
  // Checked before appending, so the result never passes maxBytes_ and a text that does not fit
  // adds nothing.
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
    // Must come before ExpandReference: its push_back may reallocate pending_ and leave `current`
    // dangling. It also makes reading resume after the reference.
    current.remove_prefix(semicolon + 1);
    if (!ExpandReference(name)) return false;
  }
  return true;
}

bool ReferenceExpander::ExpandReference(const std::string& name) {
  if (!name.empty() && name[0] == '#') {
    const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
    const std::string digits = name.substr(hex ? 2 : 1);
    // Eight hex digits still fit a 32-bit unsigned long, so strtoul cannot overflow.
    if (digits.empty() || digits.size() > 8) return true;
    for (char c : digits) {
      if (!IsDigitOf(c, hex)) return true;
    }
    const unsigned long codePoint = std::strtoul(digits.c_str(), nullptr, hex ? 16 : 10);
    if (codePoint == 0 || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return true;
    std::string encoded;
    text::AppendUtf8(encoded, static_cast<char32_t>(codePoint));
    // Appended without another scan: "&#x26;" gives a literal '&' that starts no new reference.
    return AppendLiteral(encoded);
  }
  const EntityReplacement replacement = lookup_(name);
  switch (replacement.kind) {
    case EntityReplacement::Kind::Unknown:
      return true;
    case EntityReplacement::Kind::Characters:
      return AppendLiteral(replacement.text);
    case EntityReplacement::Kind::Text:
      // Texts already read to their end stay on the stack until Drain returns to them, so an
      // entity that refers to itself reaches this bound too.
      if (pending_.size() >= maxNesting_) return false;
      pending_.push_back(replacement.text);
      return true;
  }
  return true;
}

std::size_t ExpansionBudget::NextValueBytes() const {
  const std::size_t left = spent_ < perDocument_ ? perDocument_ - spent_ : 0;
  return std::min(perValue_, left);
}

void ExpansionBudget::Book(bool fitted, std::size_t bytes) {
  // Tested before the bytes are added, against the same spent_ that set the value's limit. With
  // 100 per value and 250 per document, a failure at 200 spent is the budget's doing, one at 100
  // spent is the value's own bound.
  if (!fitted && spent_ + perValue_ > perDocument_) exhausted_ = true;
  spent_ += bytes;
}

}  // namespace vexa::svg
