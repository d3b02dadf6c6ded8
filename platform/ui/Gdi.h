#pragma once
// Pens and brushes as GDI knows them, selected into a CDC for lines, outlines and fills.

#include "platform/core/WinTypes.h"

constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_DASHDOT = 3;
constexpr int PS_DASHDOTDOT = 4;
constexpr int PS_NULL = 5;

// Raster operations of SetROP2: copy the pen, or XOR it onto what is there (drawn twice, it disappears).
constexpr int R2_NOTXORPEN = 10;
// Inverts what is there whatever the pen's colour: drawn twice, it disappears.
constexpr int R2_NOT = 6;
constexpr int R2_XORPEN = 7;
constexpr int R2_COPYPEN = 13;

class CPen {
 public:
  CPen() = default;
  CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
  BOOL CreatePen(int style, int width, COLORREF color) {
    style_ = style;
    width_ = width < 1 ? 1 : width;
    color_ = color;
    created_ = true;
    return TRUE;
  }
  bool IsCreated() const { return created_; }
  int Style() const { return style_; }
  int Width() const { return width_; }
  COLORREF Color() const { return color_; }

 private:
  int style_ = PS_SOLID;
  int width_ = 1;
  COLORREF color_ = 0;
  bool created_ = false;
};

class CBrush {
 public:
  CBrush() = default;
  explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
  BOOL CreateSolidBrush(COLORREF color) {
    color_ = color;
    halftone_ = false;
    hollow_ = false;
    created_ = true;
    return TRUE;
  }
  // The half-tone brush: a checkerboard of white and black pixels, aligned to the device's origin (what
  // CDC::GetHalftoneBrush gives; trackers invert every other pixel with it).
  BOOL CreateHalftoneBrush() {
    color_ = 0xFFFFFF;
    halftone_ = true;
    hollow_ = false;
    created_ = true;
    return TRUE;
  }
  // The hollow brush (HOLLOW_BRUSH): shapes drawn with it are outlined and not filled.
  BOOL CreateHollowBrush() {
    halftone_ = false;
    hollow_ = true;
    created_ = true;
    return TRUE;
  }
  bool IsCreated() const { return created_; }
  bool IsHalftone() const { return halftone_; }
  bool IsHollow() const { return hollow_; }
  // A solid brush's colour; white, the colour of its set pixels, for the half-tone brush.
  COLORREF Color() const { return color_; }

 private:
  COLORREF color_ = 0xFFFFFF;
  bool halftone_ = false;
  bool hollow_ = false;
  bool created_ = false;
};
