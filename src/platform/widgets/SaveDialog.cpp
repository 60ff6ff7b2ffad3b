/*
 * Gets a file name from the user agent and completes it with the default extension before storing
 * it.
 */
#include "platform/widgets/SaveDialog.h"

#include "platform/widgets/Application.h"
#include "platform/widgets/UserAgent.h"

namespace vexa::widgets {

std::string WithDefaultExtension(std::string_view name, std::string_view defaultExt) {
  const std::size_t lastSeparator = name.find_last_of("\\/");
  const std::string_view lastPart =
      lastSeparator == std::string_view::npos ? name : name.substr(lastSeparator + 1);
  std::string completed(name);
  // Just the last path part is searched, so a dot in a folder name does not count: with "csv",
  // "a.b/report" becomes "a.b/report.csv".
  if (!defaultExt.empty() && lastPart.find('.') == std::string_view::npos) {
    completed += '.';
    completed += defaultExt;
  }
  return completed;
}

bool TSaveDialog::Execute() {
  TUserAgent* agent = Application().UserAgent();
  if (!agent) return false;
  const std::optional<std::string> answer = agent->SaveFileName(*this);
  if (!answer || answer->empty()) return false;
  fileName_ = WithDefaultExtension(*answer, defaultExt_);
  return true;
}

}  // namespace vexa::widgets
