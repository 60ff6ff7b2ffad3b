#include "ui/TranslateForm.h"

#include "platform/ini/IniFile.h"
#include "platform/text/Utf16.h"

namespace vexa::TranslateForm {

std::string gINI_Language_Pack = "c:\\Vexa\\ini\\LangR5.ini";
std::string gINI_Language_Hint_Pack = "c:\\Vexa\\ini\\HintR5.ini";

std::array<std::string, 101> ErrorStrAI;
std::array<std::string, 11> ButtonCapAI;
std::array<std::vector<std::string>, 47> ProcCapAI;

bool HintPackExists = false;

namespace {

// The built-in English texts. Slots that nothing shows stay empty until a language
// file fills them.
void StoreBuiltInTexts() {
  ErrorStrAI.fill("");
  ErrorStrAI[0] = "Create document!";
  ErrorStrAI[1] = "Select objects!";
  ErrorStrAI[29] = "Lost object not in curves";

  ButtonCapAI.fill("");
  ButtonCapAI[2] = "OK";

  for (auto& group : ProcCapAI) group.clear();
  ProcCapAI[3] = {"Object Area", "Outer Area", "Inner Area", "Bitmap Area"};
  ProcCapAI[9] = {"Name",  "Sheet",         "Sheet price", "Price",  "Cutting", "Mid.",
                  "Cutting Price", "Price", "Common",      "Common",
                  "Changes will be done after next function launch."};
  ProcCapAI[32].assign(35, "");
  ProcCapAI[32][12] = "Select ONE shape!";
  ProcCapAI[32][23] = "Set master-shape!";
}

template <std::size_t N>
void FillFixedArray(std::array<std::string, N>& slots, const std::string& section) {
  std::vector<std::string> list(slots.begin(), slots.end());
  FillArrayFromINI(list, static_cast<int>(N) - 1, gINI_Language_Pack, section);
  std::copy(list.begin(), list.end(), slots.begin());
}

}  // namespace

void LoadCaptions() {
  StoreBuiltInTexts();
  FillFixedArray(ErrorStrAI, "Errors");
  FillFixedArray(ButtonCapAI, "ButtonCapAItions");
  for (std::size_t g = 0; g < ProcCapAI.size(); ++g) {
    auto& group = ProcCapAI[g];
    FillArrayFromINI(group, static_cast<int>(group.size()) - 1, gINI_Language_Pack,
                     "ProgressCaptions" + std::to_string(g));
  }
}

void ReleaseCaptions() {
  for (auto& s : ErrorStrAI) std::string().swap(s);
  for (auto& s : ButtonCapAI) std::string().swap(s);
  for (auto& group : ProcCapAI) std::vector<std::string>().swap(group);
}

void FillArrayFromINI(std::vector<std::string>& S, int High, const std::string& INIFileName,
                      const std::string& Section) {
  if (High < 0) return;
  const ini::TIniFile file(INIFileName);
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
    if (Val < bound) zeros += '0';
  }
  return zeros + std::to_string(Val);
}

std::string ConvertComponentName(const std::string& s) {
  const std::u16string units = text::Utf8ToUtf16(s);
  const std::size_t length = units.size();
  // Signed 32-bit arithmetic that wraps: computed unsigned, read back as signed.
  const auto c = [&](std::size_t position) { return static_cast<std::uint32_t>(units[position - 1]); };
  std::uint32_t k = static_cast<std::uint32_t>(length);
  for (std::size_t p = 1; p <= 11; p += 2) {
    if (length > p) k += c(p) * c(p + 1);
  }
  for (std::size_t p = 1; p <= length; ++p) k += c(p);
  if (length > 0) k += c(1) + c(length);

  const auto key = static_cast<std::int32_t>(k);
  std::string zeros;
  for (std::int32_t bound : {10, 100, 1000, 10000, 100000, 1000000}) {
    if (key < bound) zeros += '0';
  }
  return zeros + std::to_string(key);
}

}  // namespace vexa::TranslateForm
