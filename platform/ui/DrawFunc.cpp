#include "platform/ui/DrawFunc.h"

#include <algorithm>

#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"

void CDrawFunc::DrawTriangle(CDC* dc, const CRect& box, BOOL up, COLORREF color) {
  if (dc == nullptr || box.IsRectEmpty()) return;
  CPen pen(PS_SOLID, 1, color);
  CBrush brush(color);
  CPen* oldPen = dc->SelectObject(&pen);
  CBrush* oldBrush = dc->SelectObject(&brush);
  const int mid = (box.left + box.right - 1) / 2;
  CPoint points[3];
  if (up) {
    points[0] = CPoint(mid, box.top);
    points[1] = CPoint(box.right - 1, box.bottom - 1);
    points[2] = CPoint(box.left, box.bottom - 1);
  } else {
    points[0] = CPoint(box.left, box.top);
    points[1] = CPoint(box.right - 1, box.top);
    points[2] = CPoint(mid, box.bottom - 1);
  }
  dc->Polygon(points, 3);
  dc->SelectObject(oldPen);
  dc->SelectObject(oldBrush);
}

void CDrawFunc::DrawArrow(CDC* dc, const CRect& box, BOOL up, COLORREF color) {
  if (dc == nullptr || box.IsRectEmpty()) return;
  const int head = std::max(1, box.Height() / 2);
  const int mid = (box.left + box.right - 1) / 2;
  if (up) {
    DrawTriangle(dc, CRect(box.left, box.top, box.right, box.top + head), TRUE, color);
    dc->FillSolidRect(CRect(mid, box.top + head, mid + 1, box.bottom), color);
  } else {
    DrawTriangle(dc, CRect(box.left, box.bottom - head, box.right, box.bottom), FALSE, color);
    dc->FillSolidRect(CRect(mid, box.top, mid + 1, box.bottom - head), color);
  }
}

void CDrawFunc::DrawEven(CDC* dc, const CRect& box, COLORREF color) {
  if (dc == nullptr || box.IsRectEmpty()) return;
  const int y = (box.top + box.bottom) / 2;
  dc->FillSolidRect(CRect(box.left + 1, y - 1, box.right - 1, y + 1), color);
}

void CDrawFunc::DrawChartBorder(CDC* dc, const CRect& rect, COLORREF color) {
  if (dc == nullptr || rect.IsRectEmpty()) return;
  dc->FillSolidRect(CRect(rect.left, rect.top, rect.right, rect.top + 1), color);
  dc->FillSolidRect(CRect(rect.left, rect.bottom - 1, rect.right, rect.bottom), color);
  dc->FillSolidRect(CRect(rect.left, rect.top, rect.left + 1, rect.bottom), color);
  dc->FillSolidRect(CRect(rect.right - 1, rect.top, rect.right, rect.bottom), color);
}
