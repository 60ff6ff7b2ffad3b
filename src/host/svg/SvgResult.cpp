/*
 * Maps the XML layer's result to an SVG one; a failure keeps its message and line, while success
 * drops both.
 */
#include "host/svg/SvgResult.h"

namespace vexa::svg {

SvgResult FromXml(const XmlResult& result) {
  switch (result.status) {
    case XmlStatus::Ok:
      return {};
    case XmlStatus::FileUnreadable:
      return {SvgStatus::FileUnreadable, result.message, result.line};
    case XmlStatus::Malformed:
      break;
  }
  return {SvgStatus::Malformed, result.message, result.line};
}

}  // namespace vexa::svg
