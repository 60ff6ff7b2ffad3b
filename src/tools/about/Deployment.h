// What the about window says about the product and its maker: settings of the
// deployment, chosen when the library is built (compile definitions VEXA_PRODUCT_LINE,
// VEXA_DEVELOPER, VEXA_CONTACTS and VEXA_HELP_ADDRESS), with neutral defaults.
#pragma once

#include <string>
#include <vector>

namespace vexa::VexaConfig {

// The product name with a trademark sign and a short description.
std::string ProductLine();

// The maker's contact lines as the about window lists them, label and value separated
// by a tab: first "Developer" with the maker's name and place, then one line per entry
// of VEXA_CONTACTS ("Label=Value|Label=Value", split at each "|" and at the first "="
// of an entry), each beginning with a tab. An entry without "=" is a value without label.
std::vector<std::string> ContactLines();

// The help web address the "Help" button shows.
std::string HelpAddress();

}  // namespace vexa::VexaConfig
