// Where `vexa` writes: results (window dumps, clipboard texts) on standard output;
// messages, errors and, only when standard error is a terminal, a progress line on
// standard error. The progress line is rubbed out before anything else is written there.
#pragma once

#include <iosfwd>
#include <string>

namespace vexa::cli {

class TConsole {
 public:
  // `showProgress`: whether `err` is a terminal that may show a progress line.
  TConsole(std::ostream& out, std::ostream& err, bool showProgress);
  TConsole(const TConsole&) = delete;
  TConsole& operator=(const TConsole&) = delete;

  std::ostream& Out() { return out_; }
  // "message: TEXT", a message dialog the user would have read.
  void Message(const std::string& text);
  // "clipboard: TEXT", a text put on the clipboard.
  void Clipboard(const std::string& text);
  // "vexa: TEXT".
  void Error(const std::string& text);

  // Shows `text` ("collecting 40%") in the progress line; nothing when progress is not
  // shown or the line already reads so.
  void Progress(const std::string& text);
  // Rubs the progress line out (nothing when none is shown).
  void EndProgress();

 private:
  std::ostream& out_;
  std::ostream& err_;
  bool showProgress_;
  std::string progress_;  // what the progress line shows now; empty when none
};

}  // namespace vexa::cli
