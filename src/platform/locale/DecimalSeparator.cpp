// The user's decimal separator: on Windows the user's regional settings, elsewhere the
// locale the environment names.
#if defined(_WIN32)
#include <windows.h>
#else
#include <langinfo.h>

#include <locale.h>
#endif

#include <algorithm>
#include <span>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/locale/Numbers.h"
#include "platform/text/Ascii.h"

namespace vexa::locale {

namespace {

// Languages whose locales write a decimal comma; used when the named locale is not
// installed (a fresh system has only "C" and "C.UTF-8").
constexpr std::string_view kCommaLanguages[] = {
    "af", "az", "be", "bg", "br", "bs", "ca", "cs", "cv", "da", "de", "el", "eo", "es",
    "et", "eu", "fi", "fo", "fr", "fy", "gl", "hr", "hu", "hy", "id", "is", "it", "ka",
    "kk", "ky", "lb", "lt", "lv", "mk", "mn", "nb", "nl", "nn", "no", "oc", "pl", "pt",
    "ro", "ru", "sk", "sl", "sq", "sr", "sv", "tg", "tr", "tt", "uk", "vi"};

// Countries where one of those languages writes a decimal point instead.
constexpr std::string_view kPointRegions[] = {
    "de_CH", "de_LI", "es_DO", "es_GT", "es_HN", "es_MX",
    "es_NI", "es_PA", "es_PR", "es_SV", "es_US"};

char separator = '\0';  // '\0' until first asked for or set

#if defined(_WIN32)

// Windows names its locales otherwise ("de-DE"): a POSIX name is judged by its language.
char InstalledSeparator(const std::string&) { return '\0'; }

// The separator of the user's regional settings; '\0' when it is neither "." nor ",".
char UserSeparator() {
  wchar_t decimal[8] = {};
  if (::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, decimal, 8) != 2) return '\0';
  return (decimal[0] == L'.' || decimal[0] == L',') ? static_cast<char>(decimal[0]) : '\0';
}

#else

char InstalledSeparator(const std::string& localeName) {
  const locale_t numeric = ::newlocale(LC_NUMERIC_MASK, localeName.c_str(), locale_t{});
  if (numeric == locale_t{}) return '\0';
  const std::string_view radix = ::nl_langinfo_l(RADIXCHAR, numeric);
  const char found = (radix == "." || radix == ",") ? radix.front() : '\0';
  ::freelocale(numeric);
  return found;
}

#endif

bool Contains(std::span<const std::string_view> table, std::string_view name) {
  return std::find(table.begin(), table.end(), name) != table.end();
}

char SeparatorByLanguage(std::string_view localeName) {
  // "de_DE.UTF-8@euro": language "de", region "de_DE".
  const std::string_view region = localeName.substr(0, localeName.find_first_of(".@"));
  const std::string_view language = region.substr(0, region.find_first_of("_-"));
  std::string lowerLanguage(language);
  for (char& c : lowerLanguage) c = text::LowerAscii(c);
  if (!Contains(kCommaLanguages, lowerLanguage)) return '.';
  const std::string_view country =
      region.size() > language.size() ? region.substr(language.size() + 1) : std::string_view();
  return Contains(kPointRegions, lowerLanguage + "_" + std::string(country)) ? '.' : ',';
}

std::string EnvironmentLocale() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return "";
}

}  // namespace

char DecimalSeparatorOfLocale(std::string_view localeName) {
  if (localeName.empty() || localeName == "C" || localeName == "POSIX") return '.';
  const char installed = InstalledSeparator(std::string(localeName));
  return installed != '\0' ? installed : SeparatorByLanguage(localeName);
}

char DecimalSeparator() {
#if defined(_WIN32)
  if (separator == '\0') separator = UserSeparator();
#endif
  if (separator == '\0') separator = DecimalSeparatorOfLocale(EnvironmentLocale());
  return separator;
}

void SetDecimalSeparator(char newSeparator) {
  if (newSeparator == '.' || newSeparator == ',') separator = newSeparator;
}

}  // namespace vexa::locale
