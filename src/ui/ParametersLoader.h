// Remembering what the user last entered in a window: the input controls found inside a
// window, tab page or single control are restored from, or written to, one section of an
// INI file, each under its control's name.
//
// Which controls take part, and how, depends on the exact class name only:
//   "TEdit"              its text, as it stands
//   "TVexaNumericEdit"   Value in internal units, in the locale's general number format;
//                        read with either decimal separator, whatever the locale, and
//                        restored through SetValue (clamped, re-rendered, the window's
//                        change handler runs); a missing, empty or unparsable entry keeps
//                        the current value
//   "TCheckBox", "TRadioButton"   "1" or "0"; restored when the entry is an integer
//                        (decimal or 0x hexadecimal), non-zero meaning checked
//   "TComboBox", "TComboBoxEx", "TColorBox"   the selected item number (-1 for none),
//                        only with ProcessCB and a Tag above -2147483647; restoring an
//                        index the box does not have leaves no selection, and a new
//                        selection is not reported to the window
// Unnamed controls have no key and are skipped. A restore never writes; a save writes
// only the keys of the controls processed.
#pragma once

#include <string>

namespace vexa::ini {
class TIniFile;
}
namespace vexa::widgets {
class TComponent;
}

namespace vexa::ParametersLoader {

inline constexpr int plLoad = 0;  // restore the controls from the file
inline constexpr int plSave = 1;  // write the controls to the file

// Creates the folder of INIFileName (everything up to its last "\") when it is missing,
// then restores (plLoad) or saves (any other value) Sender and everything inside it.
// A save changes the file in one step under its lock, on the file as it is then, so
// keys that another process wrote meanwhile stay; saving what the file already holds
// writes nothing. A value that cannot be written throws ini::EIniFileException "Unable
// to write to <path>: <reason>"; values saved before it still reach the file.
void LoadSaveParameters(widgets::TComponent* Sender, const std::string& INIFileName, const std::string& Section,
                        bool ProcessCB, int plLoad_plSave);

// Processes Sender and, through windows derived directly from the form class, panels,
// group boxes, page controls and tab sheets, every control inside it: Load_true restores,
// false writes. Throws as the file's writes do.
void LoadSaveAllControlParameters(widgets::TComponent* Sender, ini::TIniFile& INIFile, const std::string& Section,
                                  bool Load_true, bool ProcessCB);

// Creates every missing folder of a path written the system's way, one by one from the
// drive root down: "c:\Vexa\ini\AI\Grid\" creates "c:\Vexa", "c:\Vexa\ini", ... as far
// as they are missing. The drive root itself is never created. Failures are silent; a
// later write into the folder reports them.
void MakeDir(const std::string& value);

}  // namespace vexa::ParametersLoader
