#pragma once
// CVeskaReportPaintManager: the look of the order and fill reports: headings on a vertical gradient with a divider
// at each heading's right edge and the caption cut with an ellipsis, and rows banded in an even and an odd colour
// that the report's colour scheme chooses.

#include <utility>

#include "ext/ui/KvtRepPaintMgr.h"
#include "platform/core/WinTypes.h"

class CVeskaReportPaintManager : public CKvtRepPaintMgr {
 public:
  // The heading gradient's top and bottom rows.
  static constexpr COLORREF kHeaderTop = RGB(241, 242, 242);
  static constexpr COLORREF kHeaderBottom = RGB(244, 247, 222);
  // The caption's margins, the room a sort mark takes beside it and how far after the caption's text it stands.
  static constexpr int kCaptionMargin = 3;
  static constexpr int kSortMarkRoom = 27;
  static constexpr int kSortMarkGap = 10;

  CVeskaReportPaintManager();

  // Both row colours (0 until set); the pair before.
  std::pair<COLORREF, COLORREF> SetRowColors(COLORREF even, COLORREF odd);
  COLORREF GetEvenRowColor() const { return m_evenRow; }
  COLORREF GetOddRowColor() const { return m_oddRow; }
  COLORREF GetHeaderDividerColor() const { return m_divider; }
  COLORREF GetCaptionColor() const { return m_caption; }

  // Even rows the even colour, odd rows the odd one; a negative odd index the rows area's background.
  COLORREF GetRowBackColor(int row) const override;
  // The gradient over the heading less its bottom pixel, the divider at its right edge, and the caption in the
  // caption colour: one line, centred from top to bottom, at the column's alignment within the margins, cut with
  // an ellipsis, the sort mark after it.
  BOOL DrawColumnHeader(CDC& dc, const ReportHeaderDrawArgs& args) const override;

 private:
  COLORREF m_divider;
  COLORREF m_caption;
  COLORREF m_evenRow = 0;
  COLORREF m_oddRow = 0;
};
