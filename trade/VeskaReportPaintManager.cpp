#include "trade/VeskaReportPaintManager.h"

#include <algorithm>

#include "platform/ui/CommandBarColors.h"
#include "platform/ui/DC.h"
#include "platform/ui/ReportControl.h"
#include "platform/ui/SysColor.h"

namespace {

// The sort mark: a small filled triangle, pointing up for an ascending sort.
constexpr int kSortTriangleWidth = 7;
constexpr int kSortTriangleHeight = 4;

void DrawSortTriangle(CDC& dc, int left, int middle, bool ascending, COLORREF color) {
  const int top = middle - kSortTriangleHeight / 2;
  for (int line = 0; line < kSortTriangleHeight; ++line) {
    // Row 0 is the point for an ascending mark and the base for a descending one.
    const int fromPoint = ascending ? line : kSortTriangleHeight - 1 - line;
    const int inset = kSortTriangleHeight - 1 - fromPoint;
    dc.FillSolidRect(left + inset, top + line, kSortTriangleWidth - 2 * inset, 1, color);
  }
}

}  // namespace

CVeskaReportPaintManager::CVeskaReportPaintManager()
    : m_divider(GetSysColor(COLOR_BTNSHADOW)), m_caption(GetSysColor(COLOR_BTNTEXT)) {}

std::pair<COLORREF, COLORREF> CVeskaReportPaintManager::SetRowColors(COLORREF even, COLORREF odd) {
  const std::pair<COLORREF, COLORREF> before(m_evenRow, m_oddRow);
  m_evenRow = even;
  m_oddRow = odd;
  return before;
}

COLORREF CVeskaReportPaintManager::GetRowBackColor(int row) const {
  if (row % 2 == 0) return m_evenRow;
  return row > 0 ? m_oddRow : GetControlBackColor();
}

BOOL CVeskaReportPaintManager::DrawColumnHeader(CDC& dc, const ReportHeaderDrawArgs& args) const {
  if (args.column == nullptr) return FALSE;
  const CRect& r = args.rect;
  FillVerticalGradient(dc, CRect(r.left, r.top, r.right, r.bottom - 1), kHeaderTop, kHeaderBottom);
  const int divider = (r.bottom - 1) - r.top - 3;
  if (divider > 0) dc.FillSolidRect(r.right - 1, r.top + 1, 1, divider, m_divider);

  CFont* old = nullptr;
  if (GetCaptionFont().IsCreated()) old = dc.SelectObject(const_cast<CFont*>(&GetCaptionFont()));
  CRect text(r.left + kCaptionMargin, r.top, r.right - kCaptionMargin, r.bottom - 1);
  if (args.sorted) text.right -= kSortMarkRoom;
  const std::string& caption = args.column->GetCaption();
  const UINT align = args.column->GetAlignment() & (DT_CENTER | DT_RIGHT);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(m_caption);
  if (text.right > text.left)
    dc.DrawText(caption, text, align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  if (args.sorted) {
    // The mark stands after the caption's text where the caption is, inside the room kept for it.
    const int width = std::min(dc.GetTextExtent(caption).cx, std::max(text.Width(), 0));
    int textRight = text.left + width;
    if (align & DT_RIGHT)
      textRight = text.right;
    else if (align & DT_CENTER)
      textRight = text.left + (text.Width() + width) / 2;
    DrawSortTriangle(dc, std::min(textRight + kSortMarkGap, r.right - kCaptionMargin - kSortTriangleWidth),
                     (r.top + r.bottom - 1) / 2, args.ascending, m_caption);
  }
  if (old != nullptr) dc.SelectObject(old);
  return TRUE;
}
