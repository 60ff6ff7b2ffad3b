// Synthetic lettering jobs for the benchmarks: rows of glyph-like compound paths (an outer
// contour of curved and straight segments, and up to two holes), as a shop-front job of
// cut vinyl letters looks to the collector.
#pragma once

#include <cstdint>
#include <memory>

namespace vexa::document {
class TApplication;
class TDocument;
}  // namespace vexa::document

namespace vexa::bench {

// A document with about `anchors` anchors of lettering, every letter selected. The same
// `anchors` always gives the same drawing.
std::shared_ptr<document::TDocument> LetteringJob(std::int64_t anchors);

// An application holding `job` as its open document, registered as the host.
std::shared_ptr<document::TApplication> OpenAsHost(const std::shared_ptr<document::TDocument>& job);

}  // namespace vexa::bench
