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
  // The system's clipboard changed from outside (another program copied): the text is
  // taken without telling the observer, which only hears what this program puts there.
  void Receive(std::string_view text) { text_ = std::string(text); }
  void SetObserver(std::function<void(const std::string& text)> observer) { observer_ = std::move(observer); }
  // The observer installed now (a face chains its own in front of it).
  const std::function<void(const std::string&)>& Observer() const { return observer_; }

 private:
  std::string text_;
  std::function<void(const std::string&)> observer_;
};

// The one clipboard.
TClipboard& Clipboard();

}  // namespace vexa::widgets
