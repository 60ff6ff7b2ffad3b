/*
 * Redirects libxml2's global hooks for the length of a call and turns the errors it reports into
 * one-line texts. The scope's constructor remembers the current handlers before it installs its
 * own, Collect then fills the collector while libxml2 runs, and the destructor puts the old
 * handlers back. Nested scopes must therefore end in reverse order, and the collector must outlive
 * its scope.
 */
#include "host/svg/XmlLibxmlScope.h"

#include <libxml/globals.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlerror.h>

#include <cstring>
#include <new>

namespace vexa::svg {

namespace {

std::string WithLine(std::size_t line, const std::string& text) {
  return line > 0 ? "line " + std::to_string(line) + ": " + text : text;
}

std::string Describe(const xmlError& error) {
  std::string text = error.message != nullptr ? error.message : "unknown error";
  // libxml2 ends its messages with a newline, which becomes a space here and is trimmed below.
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  // Clearer words for the two limits hostile files run into (libxml2's depth message
  // names one of its options; its loop message is also what an expansion bomb gets).
  if (text.rfind("Excessive depth in document", 0) == 0) {
    text = NestingTooDeepText();
  } else if (error.code == XML_ERR_ENTITY_LOOP) {
    text = "entity references loop or expand too much";
  }
  return WithLine(error.line > 0 ? static_cast<std::size_t>(error.line) : 0, text);
}

// Called by libxml2 (C code): nothing may be thrown through it.
void Collect(void* context, xmlErrorPtr error) noexcept {
  auto* self = static_cast<ErrorCollector*>(context);
  // The levels are ordered, so this drops warnings and keeps errors and fatal errors.
  if (error == nullptr || error->level < XML_ERR_ERROR) return;
  if (error->code == XML_ERR_INTERNAL_ERROR && error->message != nullptr &&
      std::strstr(error->message, "Huge input lookup") != nullptr) {
    // Noted before the check for a filled slot, so an earlier error cannot hide it:
    // XmlDocumentData::Parse relies on the flag to try the push parser.
    self->hugeLookup = true;
  }
  const bool fatal = error->level == XML_ERR_FATAL;
  std::string& slot = fatal ? self->firstFatal : self->firstError;
  if (!slot.empty()) return;
  (fatal ? self->firstFatalLine : self->firstErrorLine) = error->line > 0 ? static_cast<std::size_t>(error->line) : 0;
  // Building the text allocates, and an exception leaving this noexcept function would end the
  // program.
  try {
    slot = Describe(*error);
  } catch (const std::bad_alloc&) {
    slot = "out of memory";
  }
}

void IgnoreGenericError(void*, const char*, ...) {}

// A null input makes the load fail, so no file or address is opened.
xmlParserInputPtr RefuseExternalEntity(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }

}  // namespace

std::string NestingTooDeepText() {
  return "elements are nested more than " + std::to_string(xmlParserMaxDepth) + " levels deep";
}

void ErrorCollector::AddFatal(std::size_t line, const std::string& text) {
  if (!firstFatal.empty()) return;
  firstFatal = WithLine(line, text);
  firstFatalLine = line;
}

std::string ErrorCollector::Message() const {
  if (!firstFatal.empty()) return firstFatal;
  if (!firstError.empty()) return firstError;
  return "the text is not well-formed XML";
}

std::size_t ErrorCollector::Line() const {
  // Tests the slots in the same order as Message, so that line and text belong to the same error.
  if (!firstFatal.empty()) return firstFatalLine;
  if (!firstError.empty()) return firstErrorLine;
  return 0;
}

LibxmlScope::LibxmlScope(ErrorCollector* collector)
    : structured_(xmlStructuredError),
      structuredContext_(xmlStructuredErrorContext),
      generic_(xmlGenericError),
      genericContext_(xmlGenericErrorContext),
      loader_(xmlGetExternalEntityLoader()) {
  // The collector travels as the handler's context and comes back as the first argument of
  // Collect.
  xmlSetStructuredErrorFunc(collector, &Collect);
  xmlSetGenericErrorFunc(nullptr, &IgnoreGenericError);
  xmlSetExternalEntityLoader(&RefuseExternalEntity);
}

LibxmlScope::~LibxmlScope() {
  xmlSetExternalEntityLoader(loader_);
  xmlSetGenericErrorFunc(genericContext_, generic_);
  xmlSetStructuredErrorFunc(structuredContext_, structured_);
}

}  // namespace vexa::svg
