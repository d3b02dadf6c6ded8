/*
 * Holds an x and y pair, zero by default; Offset moves it in place, while adding or subtracting a
 * CSize yields a new point.
 */
#pragma once
// CPoint: a position in window or screen coordinates.

#include "platform/ui/Size.h"

struct CPoint {
  int x = 0;
  int y = 0;
  constexpr CPoint() = default;
  constexpr CPoint(int px, int py) : x(px), y(py) {}
  constexpr void Offset(int dx, int dy) { x += dx; y += dy; }
  constexpr bool operator==(const CPoint&) const = default;
  constexpr CPoint operator+(const CSize& s) const { return {x + s.cx, y + s.cy}; }
  constexpr CPoint operator-(const CSize& s) const { return {x - s.cx, y - s.cy}; }
};
