/*
 * Checks how the decimal separator is found from a locale name, from an explicit setting and from
 * the environment. The setting is state shared by the whole process, so the test that changes it
 * puts the earlier value back. The environment cases run in child processes that report the
 * character found as their exit code.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/locale/Numbers.h"

namespace vexa::locale {
namespace {

// The language alone does not decide: de_DE gives a comma but de_CH a point, and es_ES differs
// from es_MX. A bare "it" is enough, and an unknown name falls back to the point.
TEST(DecimalSeparatorOfLocale, KnowsCommaLanguagesWithoutTheLocaleInstalled) {
  const struct {
    const char* locale;
    char separator;
  } cases[] = {
      {"", '.'},
      {"C", '.'},
      {"POSIX", '.'},
      {"C.UTF-8", '.'},
      {"en_US.UTF-8", '.'},
      {"en_GB", '.'},
      {"ja_JP.UTF-8", '.'},
      {"zh_CN.GB18030", '.'},
      {"de_DE.UTF-8", ','},
      {"de_DE@euro", ','},
      {"de_AT", ','},
      {"de_CH.UTF-8", '.'},
      {"fr_FR.UTF-8", ','},
      {"ru_RU.UTF-8", ','},
      {"uk_UA.UTF-8", ','},
      {"es_ES.UTF-8", ','},
      {"es_MX.UTF-8", '.'},
      {"pt_BR.UTF-8", ','},
      {"it", ','},
      {"nl_NL", ','},
      {"pl_PL", ','},
      {"cs_CZ", ','},
      {"sv_SE", ','},
      {"tr_TR", ','},
      {"xx_YY.UTF-8", '.'},
  };
  for (const auto& c : cases) EXPECT_EQ(DecimalSeparatorOfLocale(c.locale), c.separator) << c.locale;
}

TEST(SetDecimalSeparator, TakesOnlyPointAndComma) {
  const char previous = DecimalSeparator();
  SetDecimalSeparator(',');
  EXPECT_EQ(DecimalSeparator(), ',');
  // A refused character leaves the current separator alone instead of resetting it, so the comma
  // must survive both calls.
  SetDecimalSeparator(';');
  EXPECT_EQ(DecimalSeparator(), ',');
  SetDecimalSeparator('\0');
  EXPECT_EQ(DecimalSeparator(), ',');
  SetDecimalSeparator('.');
  EXPECT_EQ(DecimalSeparator(), '.');
  SetDecimalSeparator(previous);
}

#if !defined(_WIN32)
// The separator is read from the environment once per process, so each case runs in a
// process of its own: the exit code is the separator found. (Windows takes it from the
// user's regional settings instead.)
void ExitWithSeparatorOf(const char* lcAll, const char* lcNumeric, const char* lang) {
  const auto set = [](const char* name, const char* value) {
    // Null removes the variable, while "" leaves it set but empty; the cases below need both
    // states.
    if (value == nullptr) {
      ::unsetenv(name);
    } else {
      ::setenv(name, value, 1);
    }
  };
  set("LC_ALL", lcAll);
  set("LC_NUMERIC", lcNumeric);
  set("LANG", lang);
  // ',' is 44 and '.' is 46, so both fit the 8 bits of an exit status.
  std::exit(DecimalSeparator());
}

TEST(DecimalSeparator, TakesTheFirstOfLcAllLcNumericAndLang) {
  // This style starts the test binary anew for the child, so it does not inherit a separator that
  // this process has already read.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(ExitWithSeparatorOf("de_DE.UTF-8", "en_US.UTF-8", "en_US.UTF-8"),
              ::testing::ExitedWithCode(','), "");
  EXPECT_EXIT(ExitWithSeparatorOf(nullptr, "ru_RU.UTF-8", "en_US.UTF-8"),
              ::testing::ExitedWithCode(','), "");
  // An empty LC_ALL counts as not set, so LC_NUMERIC decides and the comma of LANG is not reached.
  EXPECT_EXIT(ExitWithSeparatorOf("", "en_US.UTF-8", "fr_FR.UTF-8"),
              ::testing::ExitedWithCode('.'), "");
  EXPECT_EXIT(ExitWithSeparatorOf(nullptr, nullptr, "fr_FR.UTF-8"),
              ::testing::ExitedWithCode(','), "");
  EXPECT_EXIT(ExitWithSeparatorOf(nullptr, nullptr, nullptr), ::testing::ExitedWithCode('.'), "");
}
#endif

}  // namespace
}  // namespace vexa::locale
