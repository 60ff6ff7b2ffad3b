// What reading or writing an SVG file came to, in the shape of the XML layer's
// XmlResult: a status, one line for the user on failure, and the line of the text the
// failure is on when it has one. It tests true when the read or write succeeded.
#pragma once

#include <cstddef>
#include <string>

#include "host/svg/XmlResult.h"

namespace vexa::svg {

enum class SvgStatus {
  Ok,
  FileUnreadable,  // the file could not be read
  Malformed,       // not well-formed XML, or over the parser's limits
  NotSvg,          // the root element is no SVG `svg` element
  OverLimit,       // past one of the reader's limits (SvgReader.h)
  Unwritable,      // the drawing could not be written; the old file stays
};

struct SvgResult {
  SvgStatus status = SvgStatus::Ok;
  // One line saying what went wrong (the caller adds the file name); empty when Ok.
  std::string message;
  // The line of the text the failure is on, from 1; 0 when it concerns no one line.
  std::size_t line = 0;

  explicit operator bool() const { return status == SvgStatus::Ok; }
};

// The XML layer's result as an SVG file's.
SvgResult FromXml(const XmlResult& result);

}  // namespace vexa::svg
