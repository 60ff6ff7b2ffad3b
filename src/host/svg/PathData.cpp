/*
 * Turns path data text into subpaths made only of cubic segments in absolute coordinates. The
 * reader loops over the text: it picks up a command letter or repeats the last one, scans that
 * command's numbers, converts them to cubics against the current point, and hands those to the
 * builder. The builder owns the current point and stores a subpath when a moveto, a closepath or
 * the end of reading finishes it. The first error ends the loop, and what was built before it is
 * still returned.
 */
#include "host/svg/PathData.h"

#include <array>
#include <cmath>

#include "host/svg/EllipticalArc.h"
#include "host/svg/Scanner.h"

namespace vexa::svg {

namespace {

constexpr std::string_view kCommandLetters = "MmLlHhVvCcSsQqTtAaZz";

bool IsCommandLetter(char c) { return c != '\0' && kCommandLetters.find(c) != std::string_view::npos; }

// Numbers each command takes per repetition.
int ArgumentCount(char lowerCommand) {
  switch (lowerCommand) {
    case 'h':
    case 'v':
      return 1;
    case 'm':
    case 'l':
    case 't':
      return 2;
    case 's':
    case 'q':
      return 4;
    case 'c':
      return 6;
    case 'a':
      return 7;
    default:
      return 0;
  }
}

bool IsFinite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

Point Reflect(Point control, Point about) { return {2 * about.x - control.x, 2 * about.y - control.y}; }

// Collects segments into subpaths and keeps the current point.
class PathBuilder {
 public:
  Point Current() const { return current_; }

  // A moveto straight after another replaces it: "M 0 0 M 5 5 L 9 9" gives one subpath that starts
  // at 5,5.
  void MoveTo(Point p) {
    FinishSubpath();
    subpath_ = Subpath{p, {}, false};
    open_ = true;
    current_ = p;
  }

  void Add(const CubicSegment& segment) {
    // A drawing command right after a closepath starts a new subpath at the same start.
    if (!open_) MoveTo(current_);
    subpath_.segments.push_back(segment);
    current_ = segment.p3;
  }

  void Close() {
    if (!open_) return;
    subpath_.closed = true;
    // Relative commands after a closepath count from the subpath's start: "M 10 10 l 5 0 z l 0 5"
    // ends at 10,15, not 15,15.
    current_ = subpath_.start;
    FinishSubpath();
  }

  std::vector<Subpath> Take() {
    FinishSubpath();
    return std::move(subpaths_);
  }

 private:
  // Drops a subpath without segments. Clearing the flag also matters after the move, since it
  // makes Add begin a fresh subpath before it touches the moved-from one.
  void FinishSubpath() {
    if (open_ && !subpath_.segments.empty()) subpaths_.push_back(std::move(subpath_));
    open_ = false;
  }

  std::vector<Subpath> subpaths_;
  Subpath subpath_;
  bool open_ = false;
  Point current_;
};

// Reads path data command by command; stops at the first error.
class PathDataReader {
 public:
  explicit PathDataReader(std::string_view text) : scanner_(text) {}

  ParsedPathData Read() {
    ParsedPathData result;
    result.error = ReadCommands();
    result.subpaths = builder_.Take();
    return result;
  }

 private:
  std::optional<PathDataError> ReadCommands() {
    char command = '\0';
    while (true) {
      scanner_.SkipWhitespace();
      if (scanner_.AtEnd()) return std::nullopt;
      // For a repeated command this is the offset of its first number, as no letter stands there.
      const std::size_t commandOffset = scanner_.Position();
      const char c = scanner_.Peek();
      if (IsCommandLetter(c)) {
        if (command == '\0' && LowerAscii(c) != 'm') return Error(commandOffset, "path data must begin with a moveto");
        command = c;
        scanner_.Advance();
      } else if (!scanner_.AtNumberStart()) {
        // Only printable ASCII is quoted, so the message stays valid text.
        if (c < ' ' || c > '~') return Error(commandOffset, "unexpected character");
        return Error(commandOffset, std::string("unexpected character '") + c + "'");
      } else if (command == '\0') {
        return Error(commandOffset, "path data must begin with a moveto");
      } else if (LowerAscii(command) == 'z') {
        return Error(commandOffset, "a number cannot follow a closepath");
      }
      // Otherwise the previous command repeats with the numbers that follow.

      if (LowerAscii(command) == 'z') {
        // Closepath takes no numbers and skips the separator check below, so a comma after it is
        // reported as an unexpected character on the next pass.
        builder_.Close();
        previous_ = 'z';
        continue;
      }
      std::array<double, 7> values{};
      if (auto error = ReadArguments(LowerAscii(command), values)) return error;
      if (!Apply(command, values)) return NumberError(commandOffset, "coordinates out of range");
      // Pairs after a moveto are linetos.
      if (command == 'M') command = 'L';
      if (command == 'm') command = 'l';

      // A comma promises another repetition, so "L 1 1, L 2 2" is an error at the second L, though
      // the first lineto has been applied already and stays.
      if (scanner_.SkipCommaWhitespace() && !scanner_.AtNumberStart()) {
        return NumberError(scanner_.Position(), "expected a number after ','");
      }
    }
  }

  std::optional<PathDataError> ReadArguments(char lowerCommand, std::array<double, 7>& values) {
    const int count = ArgumentCount(lowerCommand);
    for (int i = 0; i < count; ++i) {
      if (i > 0) {
        scanner_.SkipCommaWhitespace();
      } else {
        // No comma is accepted before the first number; one between repetitions was consumed by
        // the loop in ReadCommands.
        scanner_.SkipWhitespace();
      }
      // Arc values are two radii, a rotation, two flags and the end point, so positions 3 and 4
      // are the flags.
      const bool isFlag = lowerCommand == 'a' && (i == 3 || i == 4);
      if (isFlag) {
        // Flags are single characters and need no separator: "a1 1 0 00 10 10".
        const char flag = scanner_.Peek();
        if (flag != '0' && flag != '1') return Error(scanner_.Position(), "expected a flag (0 or 1)");
        values[static_cast<std::size_t>(i)] = flag == '1' ? 1 : 0;
        scanner_.Advance();
        continue;
      }
      const std::size_t numberOffset = scanner_.Position();
      const ScannedNumber number = scanner_.Number();
      if (number.status == NumberStatus::NotANumber) return NumberError(numberOffset, "expected a number");
      if (number.status == NumberStatus::OutOfRange) return NumberError(numberOffset, "number out of range");
      values[static_cast<std::size_t>(i)] = number.value;
    }
    return std::nullopt;
  }

  // Adds the segments of one command; false when a point does not fit a double.
  bool Apply(char command, const std::array<double, 7>& v) {
    const bool relative = command >= 'a';
    const char lower = LowerAscii(command);
    const Point current = builder_.Current();
    auto point = [&](double x, double y) { return relative ? Point{current.x + x, current.y + y} : Point{x, y}; };

    std::vector<CubicSegment> segments;
    Point cubicControl = current;  // second control point, for a following S
    Point quadraticControl = current;  // for a following T
    switch (lower) {
      case 'm': {
        const Point p = point(v[0], v[1]);
        if (!IsFinite(p)) return false;
        builder_.MoveTo(p);
        previous_ = 'm';
        return true;
      }
      case 'l':
        segments.push_back(StraightSegment(current, point(v[0], v[1])));
        break;
      case 'h':
        segments.push_back(StraightSegment(current, {relative ? current.x + v[0] : v[0], current.y}));
        break;
      case 'v':
        segments.push_back(StraightSegment(current, {current.x, relative ? current.y + v[0] : v[0]}));
        break;
      case 'c':
        segments.push_back({point(v[0], v[1]), point(v[2], v[3]), point(v[4], v[5])});
        cubicControl = segments.back().c2;
        break;
      case 's': {
        // The reflected control keeps the join smooth: with the last control at 10,10 and the
        // current point at 10,0, c1 becomes 10,-10. After any other command c1 is the current
        // point.
        const bool follows = previous_ == 'c' || previous_ == 's';
        const Point c1 = follows ? Reflect(lastCubicControl_, current) : current;
        segments.push_back({c1, point(v[0], v[1]), point(v[2], v[3])});
        cubicControl = segments.back().c2;
        break;
      }
      case 'q':
        quadraticControl = point(v[0], v[1]);
        segments.push_back(Quadratic(current, quadraticControl, point(v[2], v[3])));
        break;
      case 't': {
        const bool follows = previous_ == 'q' || previous_ == 't';
        // The reflected point is stored below as well, so a run of T commands reflects each
        // control from the one before.
        quadraticControl = follows ? Reflect(lastQuadraticControl_, current) : current;
        segments.push_back(Quadratic(current, quadraticControl, point(v[0], v[1])));
        break;
      }
      case 'a':
        segments = ArcToCubics({current, point(v[5], v[6]), v[0], v[1], v[2], v[3] != 0, v[4] != 0});
        break;
      default:
        break;
    }
    // Everything is checked before anything is added, so a refused command leaves no partial
    // segments. "M 1e308 0 l 1e308 0" fails here, because the sum overflows to infinity.
    for (const CubicSegment& segment : segments) {
      if (!IsFinite(segment.c1) || !IsFinite(segment.c2) || !IsFinite(segment.p3)) return false;
    }
    for (const CubicSegment& segment : segments) builder_.Add(segment);
    previous_ = lower;
    lastCubicControl_ = cubicControl;
    lastQuadraticControl_ = quadraticControl;
    return true;
  }

  // The exact cubic of a quadratic Bezier segment.
  static CubicSegment Quadratic(Point from, Point control, Point to) {
    // Each inner control lies two thirds of the way from its end to the quadratic control: from
    // 0,0 by 3,6 to 6,0 gives 2,4 and 4,4.
    return {{from.x + 2.0 / 3.0 * (control.x - from.x), from.y + 2.0 / 3.0 * (control.y - from.y)},
            {to.x + 2.0 / 3.0 * (control.x - to.x), to.y + 2.0 / 3.0 * (control.y - to.y)},
            to};
  }

  static PathDataError Error(std::size_t offset, std::string message) { return {offset, std::move(message)}; }
  static PathDataError NumberError(std::size_t offset, std::string message) {
    return {offset, std::move(message), true};
  }

  Scanner scanner_;
  PathBuilder builder_;
  char previous_ = '\0';  // the last command applied, lower case
  // Both remembered controls are absolute, and are read only when previous_ names a command of the
  // same family; a moveto or closepath leaves them stale.
  Point lastCubicControl_;
  Point lastQuadraticControl_;
};

}  // namespace

CubicSegment StraightSegment(Point from, Point to) { return {from, to, to}; }

ParsedPathData ParsePathData(std::string_view text) { return PathDataReader(text).Read(); }

}  // namespace vexa::svg
