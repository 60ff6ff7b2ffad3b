// Helpers for the tests of the shared interface services: running under a chosen
// decimal separator, writing numbers the locale's way, and reading the debug log.
#pragma once

#include "platform/locale/Numbers.h"
#include "support/TempSettingsRoot.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace vexa::testing {

// Uses `separator` as the locale's decimal separator for the lifetime of the object.
class DecimalSeparatorScope {
 public:
  explicit DecimalSeparatorScope(char separator) : previous_(locale::DecimalSeparator()) {
    locale::SetDecimalSeparator(separator);
  }
  ~DecimalSeparatorScope() { locale::SetDecimalSeparator(previous_); }
  DecimalSeparatorScope(const DecimalSeparatorScope&) = delete;
  DecimalSeparatorScope& operator=(const DecimalSeparatorScope&) = delete;

 private:
  char previous_;
};

// A number written with "." as the current locale writes it.
inline std::string Local(std::string text) {
  std::replace(text.begin(), text.end(), '.', locale::DecimalSeparator());
  return text;
}

// The messages of the debug log below the root, without their date and time
// ("dd.mm.yyyy   hh:mm:ss  " is 23 characters) and line ends ("\r\n" on Windows);
// empty when there is no log.
inline std::vector<std::string> LoggedMessages(const TempSettingsRoot& root) {
  std::vector<std::string> messages;
  std::ifstream log(root.Root() / "log.txt", std::ios::binary);
  for (std::string line; std::getline(log, line);) {
    if (line.ends_with('\r')) line.pop_back();
    messages.push_back(line.size() >= 23 ? line.substr(23) : line);
  }
  return messages;
}

}  // namespace vexa::testing
