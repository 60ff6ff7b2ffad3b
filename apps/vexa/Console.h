// Where `vexa` writes: results (window dumps, clipboard texts) on standard output;
// messages, errors and, only when standard error is a terminal, a progress line on
// standard error. The progress line is rubbed out before anything else is written there.
//
// When the document itself goes to standard output the results go to standard error
// instead (ResultsToStandardError), or are held until the run knows where the document
// went (HoldResults, ReleaseResults). With --json the messages, clipboard texts and
// windows are gathered into a record (JsonRecord) printed as one object at the end.
#pragma once

#include "JsonReport.h"

#include <iosfwd>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

namespace vexa::cli {

class TConsole {
 public:
  // `showProgress`: whether `err` is a terminal that may show a progress line.
  TConsole(std::ostream& out, std::ostream& err, bool showProgress);
  TConsole(const TConsole&) = delete;
  TConsole& operator=(const TConsole&) = delete;

  // Where results go now; when that is standard error, the progress line is rubbed out
  // first.
  std::ostream& Out();
  // Standard output itself, for a document written there.
  std::ostream& StandardOutput() { return out_; }

  // From now on results go to standard error.
  void ResultsToStandardError();
  // From now on results are kept back until ReleaseResults, which writes them to
  // standard error when the document went to standard output, else to standard output.
  void HoldResults();
  void ReleaseResults(bool documentOnStandardOutput);

  // From now on messages, clipboard texts and errors are gathered into the record
  // (messages no longer go to standard error; errors still do).
  void GatherForJson(TRunRecord record);
  // The record being gathered; null without --json.
  TRunRecord* JsonRecord() { return json_ ? &*json_ : nullptr; }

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
  std::ostream* results_;
  std::unique_ptr<std::ostringstream> held_;
  bool showProgress_;
  std::string progress_;  // what the progress line shows now; empty when none
  std::optional<TRunRecord> json_;
};

}  // namespace vexa::cli
