/*
 * Copies the state of input controls to or from one section of an INI file, with the control's
 * name as the key. LoadSaveParameters prepares the folder, opens the file and hands over to
 * LoadSaveAllControlParameters, whose walk passes the controls it reaches to ProcessControl, which
 * picks a helper by class name. One load flag travels down the whole chain, so restoring and
 * saving visit the same controls under the same keys. A save is gathered between DeferEdits and
 * CommitEdits; a load needs neither.
 */
#include "ui/ParametersLoader.h"

#include "platform/files/Files.h"
#include "platform/ini/IniFile.h"
#include "platform/locale/Numbers.h"
#include "platform/widgets/CheckBoxes.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Edit.h"
#include "ui/ControlWalk.h"
#include "ui/VexaNumericEdit.h"

#include <cctype>
#include <limits>

namespace vexa::ParametersLoader {

namespace {

using widgets::TComponent;

// Combo boxes with this Tag (or below) are never remembered.
constexpr std::int32_t kUnrememberedComboTag = -std::numeric_limits<std::int32_t>::max();

// Exactly a letter and a colon. The cast matters because isalpha is undefined for negative char
// values, which the bytes of non-ASCII names can be.
bool IsDrive(const std::string& name) {
  return name.size() == 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]));
}

void ProcessEdit(widgets::TEdit& edit, ini::TIniFile& file, const std::string& section, bool load) {
  if (load) {
    // The present text is the default, so a missing key puts the same text back.
    edit.SetText(file.ReadString(section, edit.Name(), edit.Text()));
  } else {
    file.WriteString(section, edit.Name(), edit.Text());
  }
}

void ProcessNumericEdit(VexaNumericEdit::TVexaNumericEdit& edit, ini::TIniFile& file, const std::string& section,
                        bool load) {
  if (!load) {
    file.WriteFloat(section, edit.Name(), edit.Value());
    return;
  }
  // Either separator reads, whatever the locale; missing, empty and unparsable entries
  // keep the value.
  if (const std::optional<double> stored = locale::TryStoredStrToFloat(file.ReadString(section, edit.Name(), ""))) {
    edit.SetValue(*stored);
  }
}

// One body serves check boxes and radio buttons, which share Name, Checked and SetChecked. On a
// load "0" clears and any other integer, such as "2" or "-1", checks.
template <class Button>
void ProcessCheckable(Button& button, ini::TIniFile& file, const std::string& section, bool load) {
  if (!load) {
    file.WriteBool(section, button.Name(), button.Checked());
    return;
  }
  // Missing entries and words such as "yes" keep the state.
  if (const std::optional<std::int32_t> stored = locale::TryStrToInt(file.ReadString(section, button.Name(), ""))) {
    button.SetChecked(*stored != 0);
  }
}

void ProcessComboBox(widgets::TComboBox& box, ini::TIniFile& file, const std::string& section, bool load) {
  if (!load) {
    file.WriteInteger(section, box.Name(), box.ItemIndex());
    return;
  }
  const std::optional<std::int32_t> stored = locale::TryStrToInt(file.ReadString(section, box.Name(), ""));
  // An unreadable entry or the item already selected leaves the box untouched.
  if (!stored || *stored == box.ItemIndex()) return;
  try {
    box.SetItemIndex(*stored);  // an index the box does not have leaves no selection
  } catch (...) {
    // Reached only when setting the stored index throws; the box then falls back to its first
    // item.
    box.SetItemIndex(0);
  }
}

void ProcessControl(TComponent& control, ini::TIniFile& file, const std::string& section, bool load,
                    bool processCB) {
  if (control.Name().empty()) return;  // no key to keep it under
  // The exact name decides, so a derived class with another name is skipped even though the cast
  // would succeed.
  const std::string kind = control.ClassName();
  if (kind == "TEdit") {
    if (auto* edit = dynamic_cast<widgets::TEdit*>(&control)) ProcessEdit(*edit, file, section, load);
  } else if (kind == "TVexaNumericEdit") {
    if (auto* edit = dynamic_cast<VexaNumericEdit::TVexaNumericEdit*>(&control)) {
      ProcessNumericEdit(*edit, file, section, load);
    }
  } else if (kind == "TCheckBox") {
    if (auto* box = dynamic_cast<widgets::TCheckBox*>(&control)) ProcessCheckable(*box, file, section, load);
  } else if (kind == "TRadioButton") {
    if (auto* button = dynamic_cast<widgets::TRadioButton*>(&control)) ProcessCheckable(*button, file, section, load);
  } else if (kind == "TComboBox" || kind == "TComboBoxEx" || kind == "TColorBox") {
    auto* box = dynamic_cast<widgets::TComboBox*>(&control);
    // The comparison is strict: tags -2147483647 and -2147483648 both keep a box out, for loads as
    // well as saves.
    if (box && processCB && box->Tag() > kUnrememberedComboTag) ProcessComboBox(*box, file, section, load);
  }
}

}  // namespace

void LoadSaveParameters(TComponent* Sender, const std::string& INIFileName, const std::string& Section,
                        bool ProcessCB, int plLoad_plSave) {
  // "c:\Vexa\a.ini" gives the folder "c:\Vexa\"; a bare file name has no separator and creates
  // nothing. A load creates the folder too.
  const std::size_t lastSeparator = INIFileName.rfind('\\');
  if (lastSeparator != std::string::npos) {
    const std::string folder = INIFileName.substr(0, lastSeparator + 1);
    if (!files::DirectoryExists(folder)) MakeDir(folder);
  }
  ini::TIniFile file(INIFileName);
  if (plLoad_plSave == plLoad) {
    LoadSaveAllControlParameters(Sender, file, Section, true, ProcessCB);
    return;
  }
  // One locked read-change-write for the whole window, so that keys another process
  // wrote meanwhile stay.
  file.DeferEdits();
  try {
    LoadSaveAllControlParameters(Sender, file, Section, false, ProcessCB);
  } catch (const ini::EIniFileException&) {
    try {
      file.CommitEdits();  // the values before the refused one still reach the file
    } catch (const ini::EIniFileException&) {
    }
    // The caller gets the first failure; the inner catch drops a second one so that it cannot take
    // its place.
    throw;
  }
  file.CommitEdits();
}

// Neither opens the file nor commits: a caller that deferred edits must commit them itself.
void LoadSaveAllControlParameters(TComponent* Sender, ini::TIniFile& INIFile, const std::string& Section,
                                  bool Load_true, bool ProcessCB) {
  ui::ForEachReachableControl(Sender, [&](TComponent& control) {
    ProcessControl(control, INIFile, Section, Load_true, ProcessCB);
  });
}

// Builds the path name by name: "c:\Vexa\ini\" makes `current` "c:\", then "c:\Vexa", then
// "c:\Vexa\ini", creating the last two if missing. A path without a leading separator or drive is
// walked relative to the current folder.
void MakeDir(const std::string& value) {
  // `current` is the folder walked so far, written the system's way.
  std::string current;
  std::size_t start = 0;
  if (!value.empty() && value[0] == '\\') {
    current = "\\";
    start = 1;
  }
  std::string name;
  for (std::size_t i = start; i < value.size(); ++i) {
    const bool separator = value[i] == '\\';
    if (!separator) name += value[i];
    // A name ends at a separator or at the last character, so the final folder counts with or
    // without a trailing "\".
    if (!separator && i + 1 != value.size()) continue;
    if (name.empty()) continue;  // "\\" inside the path
    if (current.empty() && IsDrive(name)) {
      current = name + "\\";  // the drive root exists; it is never created
    } else {
      // After a root `current` already ends in a separator, and a second one must not be added.
      current = (current.empty() || current.back() == '\\') ? current + name : current + "\\" + name;
      if (!files::DirectoryExists(current)) files::CreateDir(current);
    }
    name.clear();
  }
}

}  // namespace vexa::ParametersLoader
