// What reading XML text or a file came to: a status and, on failure, one line that says
// what went wrong. It tests true when the read succeeded.
#pragma once

#include <cstddef>
#include <string>

namespace vexa::svg {

enum class XmlStatus {
  Ok,
  FileUnreadable,  // the file could not be read (or is kXmlTextSizeLimit or larger)
  Malformed,       // not well-formed XML, or over the parser's limits
};

struct XmlResult {
  XmlStatus status = XmlStatus::Ok;
  // One line saying what went wrong, with the line number for parse errors
  // ("line 3: Opening and ending tag mismatch: g line 2 and svg"); empty when Ok.
  std::string message;
  // The line a parse error is on, from 1; 0 when the failure has no line.
  std::size_t line = 0;

  explicit operator bool() const { return status == XmlStatus::Ok; }
};

}  // namespace vexa::svg
