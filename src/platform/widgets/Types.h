// Plain value types shared by the whole window layer: points, rectangles, small sets of
// enumeration members (as the platform's "set of" types), alignment and modal results.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace vexa::widgets {

struct TPoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

// A rectangle in pixels; Right and Bottom are exclusive, as the platform counts them.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

// A set of members of an enumeration whose values lie in 0..63 (BorderIcons, Options).
template <class E>
class TSet {
 public:
  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<E> members) {
    for (E member : members) Include(member);
  }
  constexpr bool Contains(E member) const { return (bits_ & Bit(member)) != 0; }
  constexpr void Include(E member) { bits_ |= Bit(member); }
  constexpr void Exclude(E member) { bits_ &= ~Bit(member); }
  constexpr bool Empty() const { return bits_ == 0; }
  friend constexpr bool operator==(const TSet&, const TSet&) = default;

 private:
  static constexpr std::uint64_t Bit(E member) {
    return std::uint64_t{1} << static_cast<unsigned>(member);
  }
  std::uint64_t bits_ = 0;
};

// Where a control docks inside its parent. Stored only: this layer does no automatic
// layout, so a docked control keeps the bounds its window gives it.
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };

// Horizontal placement of a control's text.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// The result a modal window returns; buttons carry one to close their window with it.
using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
constexpr TModalResult mrAll = 8;
constexpr TModalResult mrNoToAll = 9;
constexpr TModalResult mrYesToAll = 10;
constexpr TModalResult mrClose = 11;

}  // namespace vexa::widgets
