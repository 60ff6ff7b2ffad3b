/*
 * Turns a short path text into a path item for the tests. TReader walks the text once, handing out
 * command letters and numbers, while PathFromText collects anchors from them and passes these to
 * NewPath at the end. Text that does not fit throws std::invalid_argument with the place where
 * reading stopped.
 */
#include "host/document/PathText.h"

#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

namespace vexa::document::testing {

namespace {

class TReader {
 public:
  explicit TReader(std::string_view text) : text_(text) {}

  void SkipSeparators() {
    while (at_ < text_.size() &&
           (std::isspace(static_cast<unsigned char>(text_[at_])) || text_[at_] == ',')) {
      ++at_;
    }
  }
  bool AtEnd() {
    SkipSeparators();
    return at_ == text_.size();
  }
  // The next command letter, or 0 when a number follows.
  char Command() {
    // Callers must have checked AtEnd first, as the next character is read without a bounds check.
    SkipSeparators();
    char c = text_[at_];
    if (std::isalpha(static_cast<unsigned char>(c)) != 0) {
      ++at_;
      return c;
    }
    return 0;
  }
  double Number() {
    // std::from_chars does not skip leading blanks itself.
    SkipSeparators();
    double value = 0;
    auto [end, error] = std::from_chars(text_.data() + at_, text_.data() + text_.size(), value);
    if (error != std::errc()) Fail("a number");
    at_ = static_cast<std::size_t>(end - text_.data());
    return value;
  }
  TPoint Point() {
    double x = Number();
    return {x, Number()};
  }
  [[noreturn]] void Fail(const std::string& expected) const {
    throw std::invalid_argument("expected " + expected + " at " + std::to_string(at_) + " in \"" +
                                std::string(text_) + "\"");
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

std::shared_ptr<TPathItem> PathFromText(std::string_view text) {
  TReader reader(text);
  std::vector<TAnchor> anchors;
  bool closed = false;
  char command = 0;
  while (!reader.AtEnd()) {
    if (closed) reader.Fail("the end after Z");
    char next = reader.Command();
    // Without a new letter the last command goes on, so "L 1,1 2,2" draws two lines. After M it
    // becomes L.
    if (next != 0) command = next;
    if (command == 'M' && anchors.empty()) {
      anchors.push_back(CornerAnchor(reader.Point()));
      command = 'L';
    } else if (command == 'L' && !anchors.empty()) {
      anchors.push_back(CornerAnchor(reader.Point()));
    } else if (command == 'C' && !anchors.empty()) {
      TPoint leaving = reader.Point();
      TPoint arriving = reader.Point();
      TAnchor to = CornerAnchor(reader.Point());
      to.leftDirection = arriving;
      anchors.back().rightDirection = leaving;
      anchors.push_back(to);
    } else if ((command == 'Z' || command == 'z') && next != 0 && !anchors.empty()) {
      closed = true;
      // Needs at least two anchors, so "M 0,0 Z" keeps its single one.
      if (anchors.size() > 1 && anchors.back().anchor == anchors.front().anchor) {
        anchors.front().leftDirection = anchors.back().leftDirection;
        anchors.pop_back();
      }
    } else {
      reader.Fail("M first, then L, C or Z");
    }
  }
  // Empty text gets here too and gives an open path without anchors.
  return NewPath(std::move(anchors), closed);
}

}  // namespace vexa::document::testing
