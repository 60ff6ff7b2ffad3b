#include "Console.h"

#include <ostream>

namespace vexa::cli {

TConsole::TConsole(std::ostream& out, std::ostream& err, bool showProgress)
    : out_(out), err_(err), showProgress_(showProgress) {}

void TConsole::Message(const std::string& text) {
  EndProgress();
  out_.flush();  // what was printed before the message comes before it on a shared screen
  err_ << "message: " << text << std::endl;
}

void TConsole::Clipboard(const std::string& text) { out_ << "clipboard: " << text << "\n"; }

void TConsole::Error(const std::string& text) {
  EndProgress();
  out_.flush();
  err_ << "vexa: " << text << std::endl;
}

void TConsole::Progress(const std::string& text) {
  if (!showProgress_ || text == progress_) return;
  // Padded so that a shorter text covers the longer one before it.
  std::string line = text;
  if (line.size() < progress_.size()) line.append(progress_.size() - line.size(), ' ');
  err_ << "\r" << line << std::flush;
  progress_ = text;
}

void TConsole::EndProgress() {
  if (progress_.empty()) return;
  err_ << "\r" << std::string(progress_.size(), ' ') << "\r" << std::flush;
  progress_.clear();
}

}  // namespace vexa::cli
