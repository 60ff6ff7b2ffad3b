// The two ways libxml2 reads a text into a tree. Both read safely: no network, no
// external DTD or entity, entity references kept as references, libxml2's own limits
// on amplification, text size and nesting depth in force.
#pragma once

#include "host/svg/XmlLibxmlScope.h"
#include "host/svg/XmlSourceText.h"

#include <string_view>

struct _xmlDoc;

namespace vexa::svg {

// Whether the text is longer than libxml2's lookahead limit; whether the whole-buffer
// parser reads it in libxml2's huge mode (such a text that declares no entity); and the
// options it reads with.
bool PastLookupLimit(std::string_view text);
bool ReadsInHugeMode(std::string_view text);
int ParseOptions(bool hugeMode);

// The tree of a well-formed text with a root element, read by the whole-buffer parser
// while `recorder` notes where each element stands; null otherwise, with the reasons in
// `errors`. The text must be shorter than kXmlTextSizeLimit.
_xmlDoc* ParseWhole(std::string_view text, ErrorCollector& errors, SourceRecorder& recorder);
// The same by the push parser, which reads some large files that the whole-buffer
// parser gives up on (errors.hugeLookup), but keeps no record of the text.
_xmlDoc* ParsePushed(std::string_view text, ErrorCollector& errors);

}  // namespace vexa::svg
