// TSaveDialog: the platform's file-save dialog. Execute asks the application's user
// agent for the name the user types; without an agent the dialog is cancelled.
#pragma once

#include <string>
#include <string_view>

#include "platform/widgets/Component.h"
#include "platform/widgets/Types.h"

namespace vexa::widgets {

enum TOpenOption {
  ofReadOnly, ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofShowHelp, ofNoValidate,
  ofAllowMultiSelect, ofExtensionDifferent, ofPathMustExist, ofFileMustExist, ofCreatePrompt,
  ofShareAware, ofNoReadOnlyReturn, ofNoTestFileCreate, ofNoNetworkButton, ofNoLongNames,
  ofOldStyleDialog, ofNoDereferenceLinks, ofEnableIncludeNotify, ofEnableSizing,
  ofDontAddToRecent, ofForceShowHidden
};
using TOpenOptions = TSet<TOpenOption>;

class TSaveDialog : public TComponent {
  VEXA_CLASS(TSaveDialog, TOpenDialog)

 public:
  explicit TSaveDialog(TComponent* owner) : TComponent(owner) {}

  const std::string& FileName() const { return fileName_; }
  void SetFileName(std::string_view fileName) { fileName_ = std::string(fileName); }
  // Extension without the dot ("csv"), appended to a typed name that has none.
  const std::string& DefaultExt() const { return defaultExt_; }
  void SetDefaultExt(std::string_view extension) { defaultExt_ = std::string(extension); }
  // "Description|*.ext|..." pairs, as the platform writes them.
  const std::string& Filter() const { return filter_; }
  void SetFilter(std::string_view filter) { filter_ = std::string(filter); }
  int FilterIndex() const { return filterIndex_; }
  void SetFilterIndex(int index) { filterIndex_ = index; }
  const std::string& Title() const { return title_; }
  void SetTitle(std::string_view title) { title_ = std::string(title); }
  // Stored only; the headless dialog neither prompts nor checks paths.
  TOpenOptions Options() const { return options_; }
  void SetOptions(TOpenOptions options) { options_ = options; }

  // Asks the user agent for a name. A name given (not empty) becomes FileName, with
  // "." and DefaultExt appended when its last path part (after the last "\" or "/")
  // contains no dot ("report" gives "report.csv"; "report.CSV" and "report.txt" stay),
  // and Execute returns true. Cancelled (nullopt, an empty name, no agent): false, and
  // FileName keeps its value.
  bool Execute();

 private:
  std::string fileName_;
  std::string defaultExt_;
  std::string filter_;
  int filterIndex_ = 1;
  std::string title_;
  TOpenOptions options_{ofHideReadOnly, ofEnableSizing};
};

// `name` with "." + `defaultExt` appended when its last path part has no dot (and
// `defaultExt` is not empty), as the platform's dialog completes typed names.
std::string WithDefaultExtension(std::string_view name, std::string_view defaultExt);

}  // namespace vexa::widgets
