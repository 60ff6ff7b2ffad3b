/*
 * Draws letter-like compound paths until the asked number of anchors is reached, and opens a
 * drawing in a newly registered host. One generator, seeded with the anchor count, feeds every
 * shape, so an added or moved random draw changes what follows it. The registrations are global:
 * opening a job replaces the host opened before it.
 */
#include "LetteringJob.h"

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "host/ClassRegistry.h"
#include "host/IllustratorTLB.h"
#include "host/document/Application.h"
#include "host/document/CompoundPathItem.h"
#include "host/document/Document.h"
#include "host/document/Layer.h"
#include "host/document/PathItem.h"

namespace vexa::bench {

namespace {

using document::TAnchor;
using Illustrator_TLB::TPoint;

constexpr int kLettersPerRow = 40;

class TRandom {
 public:
  explicit TRandom(std::uint64_t seed) : engine_(seed) {}
  // Uniform in [low, high), the same on every standard library.
  double Uniform(double low, double high) {
    // The top 53 of the 64 random bits fit a double exactly, so no rounding can lift the factor to
    // 1.
    return low + (high - low) * static_cast<double>(engine_() >> 11) * 0x1p-53;
  }
  int Between(int low, int high) { return low + static_cast<int>(Uniform(0, high - low + 1)); }

 private:
  std::mt19937_64 engine_;
};

// A closed loop of `count` anchors around (cx, cy) with radii (rx, ry), wobbling; about
// two thirds of its segments curved (direction points along the loop's tangent), the
// rest straight. `clockwise` runs it the other way, as holes are drawn.
std::vector<TAnchor> Loop(TRandom& random, double cx, double cy, double rx, double ry, int count, bool clockwise) {
  std::vector<TAnchor> anchors;
  const double step = 2 * std::numbers::pi / count * (clockwise ? -1 : 1);
  // Handle length as a share of the radius for a circular arc of one step: 12 anchors give 30
  // degrees and about 0.176. Clockwise, step and reach are both negative, which keeps
  // rightDirection pointing forward along the loop.
  const double reach = 4.0 / 3.0 * std::tan(step / 4);
  for (int i = 0; i < count; ++i) {
    const double angle = i * step;
    const double wobble = random.Uniform(0.85, 1.15);
    const double x = cx + rx * wobble * std::cos(angle), y = cy + ry * wobble * std::sin(angle);
    TAnchor anchor = document::CornerAnchor({x, y});
    // Drawn per anchor for both its handles, so a segment has none only when both its ends miss:
    // about 0.33 * 0.33, or 11 %.
    if (random.Uniform(0, 1) < 0.67) {
      const double tx = -rx * wobble * std::sin(angle) * reach, ty = ry * wobble * std::cos(angle) * reach;
      anchor.leftDirection = {x - tx, y - ty};
      anchor.rightDirection = {x + tx, y + ty};
      anchor.pointType = Illustrator_TLB::aiSmooth;
    }
    anchors.push_back(anchor);
  }
  return anchors;
}

}  // namespace

std::shared_ptr<document::TDocument> LetteringJob(std::int64_t anchors) {
  TRandom random(static_cast<std::uint64_t>(anchors));
  auto job = std::make_shared<document::TDocument>("c:\\jobs\\lettering.ai");
  job->AddArtboard({0, 3000, 8000, 0});
  const std::shared_ptr<document::TLayer> layer = job->AddLayer("Lettering");
  const double height = 280;  // points, about 10 cm letters
  std::int64_t placed = 0;
  // Letters are added whole, so the total can pass the request by up to 53 anchors (30 + 12 + 12 -
  // 1); a request of zero leaves the layer empty.
  for (int letter = 0; placed < anchors; ++letter) {
    const double cx = (letter % kLettersPerRow) * height * 0.8, cy = -(letter / kLettersPerRow) * height * 1.3;
    const double rx = height * random.Uniform(0.25, 0.38), ry = height * 0.45;
    auto glyph = std::make_shared<document::TCompoundPathItem>();
    const int outer = random.Between(14, 30);
    glyph->Append(document::NewPath(Loop(random, cx, cy, rx, ry, outer, false), true));
    placed += outer;
    const int holes = random.Between(0, 2);
    for (int h = 0; h < holes; ++h) {
      // Two holes sit 0.45 ry above and below the middle; at 0.3 ry and a wobble of 1.15 their
      // anchors still keep 0.105 ry from it.
      const double offset = holes == 2 ? (h == 0 ? 0.45 : -0.45) * ry : 0;
      const int count = random.Between(6, 12);
      glyph->Append(document::NewPath(Loop(random, cx, cy + offset, rx * 0.45, ry * (holes == 2 ? 0.3 : 0.5), count, true),
                                      true));
      placed += count;
    }
    layer->Append(glyph);
    job->Select(glyph);
  }
  return job;
}

std::shared_ptr<document::TApplication> OpenAsHost(const std::shared_ptr<document::TDocument>& job) {
  ClassRegistry::Clear();
  IllustratorTLB::Finalization();
  IllustratorTLB::Initialization();
  auto application = std::make_shared<document::TApplication>();
  application->Open(job);
  // Registered last, since the clear above would drop it.
  document::RegisterHostClasses(application);
  return application;
}

}  // namespace vexa::bench
