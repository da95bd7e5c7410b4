// Pixel points and rectangles: Left, Top, Right, Bottom, with Right and Bottom exclusive.
#pragma once

#include <cstdint>

struct TPoint {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  constexpr bool operator==(const TPoint&) const = default;
};

struct TRect {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = 0;
  std::int32_t Bottom = 0;

  // Width and Height are negative for an inverted rectangle; callers such as CopyRect rely on this
  // to read rows bottom first.
  constexpr std::int32_t Width() const { return Right - Left; }
  constexpr std::int32_t Height() const { return Bottom - Top; }
  // Right and Bottom are exclusive: Rect(0, 0, 2, 2) contains (1, 1) but not (2, 0).
  constexpr bool Contains(TPoint p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
  constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  constexpr bool operator==(const TRect&) const = default;
};

constexpr TRect Rect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  return {left, top, right, bottom};
}
constexpr TRect Bounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
  // Bounds(10, 5, 3, 4) gives {10, 5, 13, 9}.
  return {left, top, left + width, top + height};
}
