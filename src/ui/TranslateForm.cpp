/*
 * Keeps the table of texts the tools show and puts translated texts into windows. LoadCaptions
 * stores the English texts first and then lets the language file replace them slot by slot, so the
 * built-in table fixes how many entries are read. LanguageObject opens the language and hint files
 * and runs over the window's components twice, through LangComp for texts and LangHint for hints.
 * Both find their entries under the key ConvertComponentName computes from the component's name,
 * in the section named after the window's class. Reads of texts pass the present one as the
 * default, so a missing entry changes nothing.
 */
#include "ui/TranslateForm.h"

#include "platform/files/Files.h"
#include "platform/ini/IniFile.h"
#include "platform/text/Utf16.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/Menus.h"
#include "platform/widgets/ToolBar.h"
#include "platform/widgets/TreeView.h"

#include <algorithm>

namespace vexa::TranslateForm {

// Both paths are read at each use, so a change takes effect with the next LoadCaptions or
// LanguageObject call.
std::string gINI_Language_Pack = "c:\\Vexa\\ini\\LangR5.ini";
std::string gINI_Language_Hint_Pack = "c:\\Vexa\\ini\\HintR5.ini";

std::array<std::string, 101> ErrorStrAI;
std::array<std::string, 11> ButtonCapAI;
std::array<std::vector<std::string>, 47> ProcCapAI;

// LanguageObject sets this before it calls LangHint, which depends on it. A direct call of
// LangHint works with the value left by the last LanguageObject call, or false before the first.
bool HintPackExists = false;

namespace {

// The built-in English texts. Slots that nothing shows stay empty until a language
// file fills them.
void StoreBuiltInTexts() {
  // Every slot is reset first, so a repeated LoadCaptions starts from the built-in texts and not
  // from earlier overrides.
  ErrorStrAI.fill("");
  ErrorStrAI[0] = "Create document!";
  ErrorStrAI[1] = "Select objects!";
  ErrorStrAI[29] = "Lost object not in curves";

  ButtonCapAI.fill("");
  ButtonCapAI[2] = "OK";

  for (auto& group : ProcCapAI) group.clear();
  ProcCapAI[3] = {"Object Area", "Outer Area", "Inner Area", "Bitmap Area"};
  // Entries are found by position, so equal texts must stay separate: "Price" is entries 3 and 7,
  // with the keys "003" and "007", and "Common" is entries 8 and 9.
  ProcCapAI[9] = {"Name",  "Sheet",         "Sheet price", "Price",  "Cutting", "Mid.",
                  "Cutting Price", "Price", "Common",      "Common",
                  "Changes will be done after next function launch."};
  // The length matters, not only the two texts below: 35 slots let the language file fill keys
  // "000" to "034".
  ProcCapAI[32].assign(35, "");
  ProcCapAI[32][12] = "Select ONE shape!";
  ProcCapAI[32][23] = "Set master-shape!";
  // The cut tool's summary rows and messages (tools/cut/CutCaptions.h).
  ProcCapAI[40] = {"Cut file", "Paths", "Cut length", "Pen-up travel", "Estimated time", "min", "s",
                   "The cut file was not written"};
  // The cost settings' messages (tools/cost/CostConfigForm.cpp).
  ProcCapAI[41] = {"A price name cannot hold \"]\" or a line break."};
}

// Goes through a vector because FillArrayFromINI takes one. That function never resizes it, so
// copying back fits the array exactly.
template <std::size_t N>
void FillFixedArray(std::array<std::string, N>& slots, const std::string& section) {
  std::vector<std::string> list(slots.begin(), slots.end());
  FillArrayFromINI(list, static_cast<int>(N) - 1, gINI_Language_Pack, section);
  std::copy(list.begin(), list.end(), slots.begin());
}

}  // namespace

void LoadCaptions() {
  StoreBuiltInTexts();
  // Without a language file every text stays built in; asking it for each of the ~160
  // keys would look for the file each time.
  if (!files::FileExists(gINI_Language_Pack)) return;
  FillFixedArray(ErrorStrAI, "Errors");
  FillFixedArray(ButtonCapAI, "ButtonCapAItions");
  for (std::size_t g = 0; g < ProcCapAI.size(); ++g) {
    auto& group = ProcCapAI[g];
    // An empty group gives High = -1, and FillArrayFromINI returns before it opens the file.
    FillArrayFromINI(group, static_cast<int>(group.size()) - 1, gINI_Language_Pack,
                     "ProgressCaptions" + std::to_string(g));
  }
}

// Swapping with an empty temporary gives the memory back, where clear() may keep the capacity.
void ReleaseCaptions() {
  for (auto& s : ErrorStrAI) std::string().swap(s);
  for (auto& s : ButtonCapAI) std::string().swap(s);
  for (auto& group : ProcCapAI) std::vector<std::string>().swap(group);
}

std::string ProcCaption(std::size_t group, std::size_t entry) {
  // The group is tested first because the second test already indexes with it.
  if (group >= ProcCapAI.size() || entry >= ProcCapAI[group].size()) return "";
  return ProcCapAI[group][entry];
}

void FillArrayFromINI(std::vector<std::string>& S, int High, const std::string& INIFileName,
                      const std::string& Section) {
  if (High < 0) return;
  const ini::TIniFile file(INIFileName);
  // High is limited to the slots S has: High = 10 with four slots fills 0 to 3, and an empty S
  // gives -1, so the loop does not run.
  const int last = std::min<int>(High, static_cast<int>(S.size()) - 1);
  for (int i = 0; i <= last; ++i) {
    S[i] = file.ReadString(Section, AddZero(i, 3), S[i]);
  }
}

std::string AddZero(std::int32_t Val, std::int32_t Zeros) {
  std::string zeros;
  std::int64_t bound = 1;
  for (std::int32_t i = 1; i < Zeros; ++i) {
    // Past 10^10 every 32-bit value is below the bound; stop multiplying before overflow.
    if (bound <= 10'000'000'000) bound *= 10;
    // AddZero(42, 3) compares with 10 and 100; only 42 < 100 holds, giving "042". A negative value
    // is below every bound and gets all the zeros before its sign: AddZero(-5, 3) = "00-5".
    if (Val < bound) zeros += '0';
  }
  return zeros + std::to_string(Val);
}

// Adds up the length, the products of the first six pairs of code units, all units, and the first
// and last unit once more. For "Button1": 7 + (66*117 + 116*116 + 111*110) + 685 + (66 + 49) =
// 34195. Any change to this sum changes the keys, and entries in existing language and hint files
// would no longer be found.
std::string ConvertComponentName(const std::string& s) {
  const std::u16string units = text::Utf8ToUtf16(s);
  const std::size_t length = units.size();
  // Signed 32-bit arithmetic that wraps: computed unsigned, read back as signed.
  const auto c = [&](std::size_t position) { return static_cast<std::uint32_t>(units[position - 1]); };
  std::uint32_t k = static_cast<std::uint32_t>(length);
  for (std::size_t p = 1; p <= 11; p += 2) {
    // The test makes sure that the second unit of the pair exists, so the last unit of "Button1"
    // stays unpaired. Units after the twelfth count only in the plain sum.
    if (length > p) k += c(p) * c(p + 1);
  }
  for (std::size_t p = 1; p <= length; ++p) k += c(p);
  if (length > 0) k += c(1) + c(length);

  // Seven is the least width, not a limit: a larger sum keeps all its digits, and one that reads
  // back negative has zeros before the minus sign.
  return AddZero(static_cast<std::int32_t>(k), 7);
}

namespace {

bool IsOneOf(const std::string& name, std::initializer_list<const char*> names) {
  return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
}

// Nested calls add one number per level: "0000196", then "0000196_2", then "0000196_2_0".
std::string ItemKey(const std::string& key, int i) { return key + "_" + std::to_string(i); }

// Translates each text of a list in place: item i under the key K_i.
void TranslateStrings(widgets::TStrings& items, const std::string& key, const ini::TIniFile& file,
                      const std::string& section) {
  for (int i = 0; i < items.Count(); ++i) {
    items.SetStrings(i, file.ReadString(section, ItemKey(key, i), items[i]));
  }
}

void TranslateComboBox(widgets::TComboBox& box, const std::string& key, const ini::TIniFile& file,
                       const std::string& section) {
  // Neither the selection nor the window's change handler may notice the new texts.
  const int selected = box.ItemIndex();
  widgets::TNotifyEvent onChange = std::move(box.OnChange);
  // Moving from the handler does not promise to leave it empty, so it is cleared explicitly.
  box.OnChange = nullptr;
  TranslateStrings(box.Items(), key, file, section);
  // The selection goes back while the handler is still detached; the other order could report a
  // change the user did not make.
  box.SetItemIndex(selected);
  box.OnChange = std::move(onChange);
}

void TranslateMenu(widgets::TMenu& menu, const std::string& key, const ini::TIniFile& file,
                   const std::string& section) {
  // The top level and the level right below it; deeper levels keep their texts.
  widgets::TMenuItem* root = menu.Items();
  for (int i = 0; i < root->Count(); ++i) {
    widgets::TMenuItem* item = root->Items(i);
    item->SetCaption(file.ReadString(section, ItemKey(key, i), item->Caption()));
    for (int j = 0; j < item->Count(); ++j) {
      widgets::TMenuItem* sub = item->Items(j);
      // The first entry below the second top-level item has the key K_1_0.
      sub->SetCaption(file.ReadString(section, ItemKey(ItemKey(key, i), j), sub->Caption()));
    }
  }
}

// The hint as it is shown: every "#" is a line break.
std::string HintText(std::string value) {
  std::replace(value.begin(), value.end(), '#', '\r');
  return value;
}

}  // namespace

void LanguageObject(widgets::TComponent* Sender) {
  // Must come before the LangHint calls. It is also refreshed when Sender turns out not to be a
  // window to translate.
  HintPackExists = files::FileExists(gINI_Language_Hint_Pack);
  const ini::TIniFile language(gINI_Language_Pack);
  const ini::TIniFile hints(gINI_Language_Hint_Pack);
  auto* window = dynamic_cast<widgets::TForm*>(Sender);
  if (window == nullptr || window->ClassParentName() != "TForm") return;

  const std::string section = window->ClassName();
  // "-1" cannot clash with a component's key, which has at least seven characters.
  window->SetCaption(language.ReadString(section, "-1", window->Caption()));
  for (int i = 0; i < window->ComponentCount(); ++i) LangComp(window->Components(i), language, section);
  for (int i = 0; i < window->ComponentCount(); ++i) LangHint(window->Components(i), hints, section);
}

// Chooses by exact class name what to translate; other kinds keep their texts. Single captions use
// the plain key K, lists use K_i with i counted from 0, so reordering items in a window's design
// moves them to other entries.
void LangComp(widgets::TComponent* Sender, const ini::TIniFile& INIFile, const std::string& Section) {
  if (Sender == nullptr || Sender->Owner() == nullptr) return;
  const std::string key = ConvertComponentName(Sender->Name());
  const std::string kind = Sender->ClassName();

  if (IsOneOf(kind, {"TGroupBox", "TCheckBox", "TLabel", "TButton", "TSpeedButton", "TRadioButton", "TTabSheet"})) {
    if (auto* control = dynamic_cast<widgets::TControl*>(Sender)) {
      control->SetCaption(INIFile.ReadString(Section, key, control->Caption()));
    }
  } else if (kind == "TComboBox") {
    if (auto* box = dynamic_cast<widgets::TComboBox*>(Sender)) TranslateComboBox(*box, key, INIFile, Section);
  } else if (kind == "TCheckListBox") {
    if (auto* list = dynamic_cast<widgets::TCheckListBox*>(Sender)) TranslateStrings(list->Items(), key, INIFile, Section);
  } else if (kind == "TTreeView") {
    if (auto* tree = dynamic_cast<widgets::TTreeView*>(Sender)) {
      widgets::TTreeNodes& nodes = tree->Items();
      // Nodes are numbered by their index in the whole collection, not level by level as menu
      // items are.
      for (int i = 0; i < nodes.Count(); ++i) {
        widgets::TTreeNode* node = nodes.Item(i);
        node->SetText(INIFile.ReadString(Section, ItemKey(key, i), node->Text()));
      }
    }
  } else if (kind == "TListView") {
    if (auto* view = dynamic_cast<widgets::TListView*>(Sender)) {
      widgets::TListColumns& columns = view->Columns();
      // Only the column headings are translated; the rows keep their texts.
      for (int i = 0; i < columns.Count(); ++i) {
        widgets::TListColumn* column = columns.Items(i);
        column->SetCaption(INIFile.ReadString(Section, ItemKey(key, i), column->Caption()));
      }
    }
  } else if (kind == "TMainMenu" || kind == "TPopupMenu") {
    if (auto* menu = dynamic_cast<widgets::TMenu*>(Sender)) TranslateMenu(*menu, key, INIFile, Section);
  } else if (kind == "TToolBar") {
    if (auto* bar = dynamic_cast<widgets::TToolBar*>(Sender)) {
      // Buttons are reached through their bar and keyed by their place in it; a "TToolButton"
      // passed in by itself matches no branch.
      for (int i = 0; i < bar->ButtonCount(); ++i) {
        widgets::TToolButton* button = bar->Buttons(i);
        button->SetCaption(INIFile.ReadString(Section, ItemKey(key, i), button->Caption()));
      }
    }
  }
}

// Sets hints for five kinds of control, with different rules for a missing entry: "TEdit" falls
// back to its present hint, the other four to an empty one.
void LangHint(widgets::TComponent* Sender, const ini::TIniFile& INIFile, const std::string& Section) {
  if (Sender == nullptr || Sender->Owner() == nullptr) return;
  auto* control = dynamic_cast<widgets::TControl*>(Sender);
  if (control == nullptr) return;
  const std::string key = ConvertComponentName(Sender->Name());
  const std::string kind = Sender->ClassName();

  std::string value;
  if (kind == "TEdit") {
    // With no entry the present hint is used again, so it too is switched on and has its "#"
    // turned into line breaks.
    value = INIFile.ReadString(Section, key, control->Hint());
    if (value.empty()) return;
  } else if (IsOneOf(kind, {"TCheckBox", "TLabel", "TComboBox", "TButton"})) {
    value = INIFile.ReadString(Section, key, "");
    // An empty value is ignored only without a hint file. When the file exists, a missing entry
    // replaces the designed hint with an empty one.
    if (value.empty() && !HintPackExists) return;
  } else {
    return;
  }
  control->SetShowHint(true);
  control->SetHint(HintText(std::move(value)));
}

}  // namespace vexa::TranslateForm
