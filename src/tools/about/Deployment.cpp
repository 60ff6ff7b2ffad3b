/*
 * Turns the build's text settings into the strings the about window shows; the contact setting is
 * one string that is split into tab-separated list lines on each call.
 */
#include "tools/about/Deployment.h"

#include <string_view>

#ifndef VEXA_PRODUCT_LINE
#define VEXA_PRODUCT_LINE "Vexa\u2122 cutting and costing tools for sign makers"
#endif
#ifndef VEXA_DEVELOPER
#define VEXA_DEVELOPER "The Vexa project"
#endif
#ifndef VEXA_CONTACTS
#define VEXA_CONTACTS "Messenger=vexa-project|E-mail=vexa@example.org|Web site=https://example.org/vexa"
#endif
#ifndef VEXA_HELP_ADDRESS
#define VEXA_HELP_ADDRESS "https://example.org/vexa/help"
#endif

namespace vexa::VexaConfig {

std::string ProductLine() { return VEXA_PRODUCT_LINE; }

std::vector<std::string> ContactLines() {
  std::vector<std::string> lines{std::string("Developer\t") + VEXA_DEVELOPER};
  std::string_view contacts = VEXA_CONTACTS;
  while (!contacts.empty()) {
    const std::size_t end = contacts.find('|');
    std::string entry(contacts.substr(0, end));
    // At the last entry find gives npos: substr then takes the whole rest, and the emptied view
    // ends the loop. "A=1||B" gives "\tA\t1" and "\tB", the empty entry being skipped.
    contacts = end == std::string_view::npos ? std::string_view() : contacts.substr(end + 1);
    if (entry.empty()) continue;
    const std::size_t equals = entry.find('=');
    if (equals != std::string::npos) entry[equals] = '\t';
    lines.push_back("\t" + entry);
  }
  return lines;
}

std::string HelpAddress() { return VEXA_HELP_ADDRESS; }

}  // namespace vexa::VexaConfig
