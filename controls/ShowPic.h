#pragma once
// CShowPic: draws one small picture of the record-marker strip (bitmap 25750, six equally wide images) just
// above a point of a chart and remembers where, so the chart can hit-test the marker later. With clamping on
// the picture is moved inside the drawing area; without it a picture that would stick out is not drawn, but its
// place is still recorded.

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CDC;

class CShowPic {
 public:
  static constexpr int kBitmapId = 25750;
  static constexpr int kImageCount = 6;
  static constexpr COLORREF kMaskColor = RGB(192, 192, 192);
  // Pixels between the point and the bottom of the picture.
  static constexpr int kDefaultGap = 2;

  CShowPic() = default;
  virtual ~CShowPic() = default;

  void SetClamp(int clamp) { m_clamp = clamp; }
  // 1 when the picture was placed (and drawn unless it would stick out without clamping), else 0. The last
  // argument is the caller's and not read.
  virtual int Draw(CDC* dc, int left, int top, int right, int bottom, int x, int y, int image, void* unused);
  CRect GetRect() const { return m_rect; }
  // Whether the last placement drew the picture.
  BOOL WasDrawn() const { return m_drawn; }

 private:
  int m_bitmapId = kBitmapId;
  CRect m_rect;
  int m_clamp = 0;
  int m_gap = kDefaultGap;
  BOOL m_drawn = FALSE;
};
