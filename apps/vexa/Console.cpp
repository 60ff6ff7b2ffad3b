/*
 * Sends each kind of output to its stream while keeping the progress line from mixing with it.
 * Results follow one pointer, results_, which aims at standard output, standard error or a held
 * buffer; messages, errors and progress use err_ directly. GatherForJson diverts messages and
 * clipboard texts into a record.
 */
#include "Console.h"

#include <ostream>

namespace vexa::cli {

TConsole::TConsole(std::ostream& out, std::ostream& err, bool showProgress)
    : out_(out), err_(err), results_(&out), showProgress_(showProgress) {}

std::ostream& TConsole::Out() {
  if (results_ == &err_) EndProgress();
  return *results_;
}

void TConsole::ResultsToStandardError() { results_ = &err_; }

void TConsole::HoldResults() {
  held_ = std::make_unique<std::ostringstream>();
  results_ = held_.get();
}

void TConsole::ReleaseResults(bool documentOnStandardOutput) {
  if (!held_) return;
  // The pointer moves off the buffer before held_ is reset, so it never refers to a freed stream.
  results_ = documentOnStandardOutput ? &err_ : &out_;
  EndProgress();
  *results_ << held_->str() << std::flush;
  held_.reset();
}

void TConsole::GatherForJson(TRunRecord record) { json_ = std::move(record); }

void TConsole::Message(const std::string& text) {
  if (json_) {
    json_->Messages.push_back(text);
    return;
  }
  EndProgress();
  results_->flush();  // what was printed before the message comes before it on a shared screen
  err_ << "message: " << text << std::endl;
}

void TConsole::Clipboard(const std::string& text) {
  if (json_) {
    json_->Clipboard.push_back(text);
    return;
  }
  *results_ << "clipboard: " << text << "\n";
}

void TConsole::Error(const std::string& text) {
  // The record keeps the first error only, though each one is still printed.
  if (json_ && !json_->Error) json_->Error = text;
  EndProgress();
  results_->flush();
  err_ << "vexa: " << text << std::endl;
}

void TConsole::Progress(const std::string& text) {
  if (!showProgress_ || text == progress_) return;
  // Padded so that a shorter text covers the longer one before it.
  std::string line = text;
  // Going from "collecting 100%" (15 characters) to "collecting 5%" (13) adds two spaces.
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
