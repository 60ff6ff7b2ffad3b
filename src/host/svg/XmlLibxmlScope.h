// Calling libxml2 safely: for the length of one call its errors are collected for a
// one-line message instead of printed on stderr, and nothing outside the text is loaded,
// whatever the parser's options.
#pragma once

#include <cstddef>
#include <string>

struct _xmlError;
struct _xmlParserCtxt;
struct _xmlParserInput;

namespace vexa::svg {

// The first errors of a libxml2 call, kept for the one-line message.
struct ErrorCollector {
  std::string firstFatal;
  std::string firstError;
  // The lines they are on (from 1; 0 for none).
  std::size_t firstFatalLine = 0;
  std::size_t firstErrorLine = 0;
  // The whole-buffer reader gave up on a long lookahead that the push parser manages.
  bool hugeLookup = false;
  // A parse that reads no declaration of an entity or attribute list met one (in a text
  // whose bytes do not show it, UTF-16 say): the text is to be read another way.
  bool refusedDeclaration = false;

  // Records a fatal error found outside libxml2's own checks, unless one came first.
  void AddFatal(std::size_t line, const std::string& text);

  bool HasErrors() const { return !firstFatal.empty() || !firstError.empty(); }
  // The first fatal error, else the first error, else a general line.
  std::string Message() const;
  // The line of the error Message() names; 0 when it names none.
  std::size_t Line() const;
};

// What a text nested deeper than libxml2's depth limit is refused with.
std::string NestingTooDeepText();

// While it lives, errors go to `collector` and nowhere else, and no external entity or
// DTD can be loaded. libxml2 keeps the error handlers per thread and the entity loader
// for the process: the document host runs on one thread.
class LibxmlScope {
 public:
  explicit LibxmlScope(ErrorCollector* collector);
  ~LibxmlScope();
  LibxmlScope(const LibxmlScope&) = delete;
  LibxmlScope& operator=(const LibxmlScope&) = delete;

 private:
  // libxml2's handlers as they were, restored at the end (xmlStructuredErrorFunc,
  // xmlGenericErrorFunc, xmlExternalEntityLoader).
  void (*structured_)(void*, _xmlError*);
  void* structuredContext_;
  void (*generic_)(void*, const char*, ...);
  void* genericContext_;
  _xmlParserInput* (*loader_)(const char*, const char*, _xmlParserCtxt*);
};

}  // namespace vexa::svg
