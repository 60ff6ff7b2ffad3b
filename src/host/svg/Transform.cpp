/*
 * Does the arithmetic on affine maps and converts them from and to the text of a transform
 * attribute. Parsing matches each function name against a table, collects its arguments, builds
 * one matrix and multiplies it into the running result. Failures come back as an empty optional,
 * both for malformed text and for values that leave the finite range.
 */
#include "host/svg/Transform.h"

#include <array>
#include <cmath>
#include <numbers>

#include "host/document/Errors.h"
#include "host/svg/Scanner.h"
#include "platform/text/ShortDecimal.h"

namespace vexa::svg {

namespace {

bool IsFinite(const Transform& t) {
  return std::isfinite(t.a) && std::isfinite(t.b) && std::isfinite(t.c) && std::isfinite(t.d) &&
         std::isfinite(t.e) && std::isfinite(t.f);
}

double Tangent(double degrees) { return std::tan(degrees * std::numbers::pi / 180); }

// The transform functions and the argument counts each accepts.
struct TransformFunction {
  std::string_view name;
  int minArguments;
  int maxArguments;
};

// The parser takes the first entry whose name starts the remaining text, so no name may be a
// prefix of a later one. No maximum may exceed the six slots of the argument array.
constexpr std::array<TransformFunction, 6> kFunctions{{
    {"matrix", 6, 6},
    {"translate", 1, 2},
    {"scale", 1, 2},
    {"rotate", 1, 3},
    {"skewX", 1, 1},
    {"skewY", 1, 1},
}};

// Expects a name from the table and a count within its limits. The count decides the defaults: a
// lone translate argument leaves y at 0, while a lone scale argument applies to both axes.
std::optional<Transform> Build(std::string_view name, const std::array<double, 6>& v, int count) {
  if (name == "matrix") return Transform{v[0], v[1], v[2], v[3], v[4], v[5]};
  if (name == "translate") return Translation(v[0], count == 2 ? v[1] : 0);
  if (name == "scale") return Scaling(v[0], count == 2 ? v[1] : v[0]);
  if (name == "rotate") {
    if (count == 2) return std::nullopt;  // a centre needs both coordinates
    if (count == 1) return Rotation(v[0]);
    // The rightmost map acts first: the centre goes to the origin, the rotation is done, and the
    // centre goes back. With rotate(90 10 0), the point (10, 0) stays put and (0, 0) lands on (10,
    // -10).
    return Multiply(Translation(v[1], v[2]), Multiply(Rotation(v[0]), Translation(-v[1], -v[2])));
  }
  if (name == "skewX") return Transform{1, 0, Tangent(v[0]), 1, 0, 0};
  return Transform{1, Tangent(v[0]), 0, 1, 0, 0};  // skewY
}

}  // namespace

// The result applies `r` first and then `l`, so the order of the arguments matters.
Transform Multiply(const Transform& l, const Transform& r) {
  return {l.a * r.a + l.c * r.b,       l.b * r.a + l.d * r.b,       l.a * r.c + l.c * r.d,
          l.b * r.c + l.d * r.d,       l.a * r.e + l.c * r.f + l.e, l.b * r.e + l.d * r.f + l.f};
}

std::optional<Transform> Inverse(const Transform& t) {
  const double determinant = t.a * t.d - t.b * t.c;
  // A determinant that underflows counts as zero too: scaling by 1e-200 on both axes has no
  // inverse here.
  if (determinant == 0 || !std::isfinite(determinant)) return std::nullopt;
  Transform inverse{t.d / determinant,
                    -t.b / determinant,
                    -t.c / determinant,
                    t.a / determinant,
                    (t.c * t.f - t.d * t.e) / determinant,
                    (t.b * t.e - t.a * t.f) / determinant};
  // Dividing by a tiny determinant can overflow even though the determinant itself passed the
  // test.
  if (!IsFinite(inverse)) return std::nullopt;
  return inverse;
}

Point Apply(const Transform& t, Point p) { return {t.a * p.x + t.c * p.y + t.e, t.b * p.x + t.d * p.y + t.f}; }

// The square root of the area factor: scaling by 2 and 8 gives 4. Mirroring does not change it,
// and a map that flattens the plane gives 0.
double AverageScale(const Transform& t) { return std::sqrt(std::abs(t.a * t.d - t.b * t.c)); }

Transform Translation(double tx, double ty) { return {1, 0, 0, 1, tx, ty}; }

Transform Scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }

Transform Rotation(double degrees) {
  double cosine = 0;
  double sine = 0;
  const double turns = std::fmod(degrees, 360.0);
  if (std::fmod(turns, 90.0) == 0) {
    // Whole quarter turns exactly, so rotated drawings keep exact coordinates.
    static constexpr std::array<std::array<double, 2>, 4> kQuarterTurns{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    // The remainder keeps the sign of the angle, so 4 is added to get a valid index: -90 degrees
    // gives -1, then 3, which is cosine 0 and sine -1.
    const int quarter = (static_cast<int>(turns / 90) % 4 + 4) % 4;
    cosine = kQuarterTurns[static_cast<std::size_t>(quarter)][0];
    sine = kQuarterTurns[static_cast<std::size_t>(quarter)][1];
  } else {
    const double radians = turns * std::numbers::pi / 180;
    cosine = std::cos(radians);
    sine = std::sin(radians);
  }
  return {cosine, sine, -sine, cosine, 0, 0};
}

// Blank text gives the identity, as does "none" standing alone.
std::optional<Transform> ParseTransformList(std::string_view text) {
  Scanner scanner(text);
  scanner.SkipWhitespace();
  if (scanner.ConsumeWord("none")) {
    scanner.SkipWhitespace();
    return scanner.AtEnd() ? std::optional<Transform>(Transform{}) : std::nullopt;
  }

  Transform result;
  bool first = true;
  while (true) {
    // Transforms are separated by white space with at most one comma; none is needed.
    const bool comma = scanner.SkipCommaWhitespace();
    if (scanner.AtEnd()) {
      if (comma) return std::nullopt;
      break;
    }
    if (first && comma) return std::nullopt;
    first = false;

    const TransformFunction* function = nullptr;
    for (const TransformFunction& candidate : kFunctions) {
      // Function names are case-sensitive in SVG.
      if (scanner.Rest().substr(0, candidate.name.size()) == candidate.name) {
        function = &candidate;
        break;
      }
    }
    if (function == nullptr) return std::nullopt;
    scanner.Advance(function->name.size());
    scanner.SkipWhitespace();
    if (!scanner.Consume('(')) return std::nullopt;

    std::array<double, 6> values{};
    int count = 0;
    scanner.SkipWhitespace();
    while (!scanner.Consume(')')) {
      // A comma must be followed by another argument, so "(1,)" is refused while "(1 )" is
      // accepted.
      if (count > 0 && scanner.SkipCommaWhitespace() && scanner.Peek() == ')') return std::nullopt;
      // Checked before the number is stored, which keeps the index inside `values`.
      if (count == function->maxArguments) return std::nullopt;
      const ScannedNumber number = scanner.Number();
      if (number.status != NumberStatus::Ok) return std::nullopt;
      values[static_cast<std::size_t>(count++)] = number.value;
      scanner.SkipWhitespace();
    }
    if (count < function->minArguments) return std::nullopt;
    const std::optional<Transform> step = Build(function->name, values, count);
    if (!step) return std::nullopt;
    // Each step goes on the right, so the last function in the list acts on a point first:
    // "translate(10) scale(2)" sends x = 3 to 16, not 26.
    result = Multiply(result, *step);
  }
  // Finite arguments can still overflow in the products, so the finished matrix is tested.
  if (!IsFinite(result)) return std::nullopt;
  return result;
}

std::string FormatSvgNumber(double value) {
  const double written = text::SnapToShortDecimal(value);
  // Negative zero compares equal to 0 and is replaced by plain zero before formatting.
  return document::FormatNumber(written == 0 ? 0.0 : written);
}

std::string FormatTransform(const Transform& t) {
  std::string text = "matrix(";
  // The order matches the one in which `Build` reads the arguments of matrix.
  const std::array<double, 6> values{t.a, t.b, t.c, t.d, t.e, t.f};
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += ' ';
    text += FormatSvgNumber(values[i]);
  }
  text += ')';
  return text;
}

}  // namespace vexa::svg
