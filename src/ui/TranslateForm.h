// The caption and message table, and the translation of windows from the language and
// hint files.
//
// The table holds the texts the tools show (messages, button and row captions): English
// built-in texts, overridden entry by entry from the language file when the library is
// loaded. A window is translated right after it is created: its caption, the captions
// and item texts of its controls from the language file, and some controls' hints from
// the hint file, each keyed by a seven-digit key derived from the control's name.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vexa::ini {
class TIniFile;
}
namespace vexa::widgets {
class TComponent;
}

namespace vexa::TranslateForm {

// Language file (table overrides and control captions) and hint file (control hints).
// Neither is ever written; both are optional.
extern std::string gINI_Language_Pack;       // "c:\Vexa\ini\LangR5.ini"
extern std::string gINI_Language_Hint_Pack;  // "c:\Vexa\ini\HintR5.ini"

// Messages, section "Errors", keys "000" to "100".
extern std::array<std::string, 101> ErrorStrAI;
// Button captions, section "ButtonCapAItions", keys "000" to "010".
extern std::array<std::string, 11> ButtonCapAI;
// Captions in 47 groups, section "ProgressCaptions<g>"; each group's length is fixed by
// the built-in table (groups the program never shows are empty).
extern std::array<std::vector<std::string>, 47> ProcCapAI;

// Entry `entry` of caption group `group`; "" when the group has no such entry (a group
// the program never shows, or the table after ReleaseCaptions).
std::string ProcCaption(std::size_t group, std::size_t entry);

// Whether the hint file existed at the start of the last window translation.
extern bool HintPackExists;

// Fills the table: every built-in text, then the overrides of the language file. Runs
// once when the library is loaded.
void LoadCaptions();
// Empties the table (the library's unload step).
void ReleaseCaptions();

// Replaces every slot 0..High of S by the value of key AddZero(i, 3) in Section of the
// file, keeping the slot's text when the file, section or key is missing. Does nothing
// when High is below 0.
void FillArrayFromINI(std::vector<std::string>& S, int High, const std::string& INIFileName,
                      const std::string& Section);

// Val in decimal with a "0" put in front for every i in 1 .. Zeros - 1 for which Val is
// below 10 to the power i: AddZero(5, 3) = "005", AddZero(1000, 3) = "1000".
std::string AddZero(std::int32_t Val, std::int32_t Zeros);

// The seven-digit key of a component name, from its UTF-16 code units: the empty name
// gives "0000000", "A" gives "0000196", "Button1" gives "0034195".
std::string ConvertComponentName(const std::string& s);

// Translates one window (captions from the language file, hints from the hint file).
// Only windows whose class derives directly from the platform's form class are
// translated; missing files, sections and keys leave the designed texts.
void LanguageObject(widgets::TComponent* Sender);

// Translates the captions or item texts of one component from the open language file,
// in the section of its window.
void LangComp(widgets::TComponent* Sender, const ini::TIniFile& INIFile, const std::string& Section);

// Sets the hint of one component from the open hint file, in the section of its window.
void LangHint(widgets::TComponent* Sender, const ini::TIniFile& INIFile, const std::string& Section);

}  // namespace vexa::TranslateForm
