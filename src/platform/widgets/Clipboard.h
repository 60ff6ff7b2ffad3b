// TClipboard: the system clipboard's text, kept in memory. An observer sees every text
// put on it (the command-line host prints it).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vexa::widgets {

class TClipboard {
 public:
  // The text on the clipboard; empty when nothing was put on it.
  const std::string& AsText() const { return text_; }
  // Replaces the clipboard's content by the text, then tells the observer.
  void SetAsText(std::string_view text);
  void Clear() { text_.clear(); }
  void SetObserver(std::function<void(const std::string& text)> observer) { observer_ = std::move(observer); }

 private:
  std::string text_;
  std::function<void(const std::string&)> observer_;
};

// The one clipboard.
TClipboard& Clipboard();

}  // namespace vexa::widgets
