/*
 * Lays out and paints a pane with a caption on top, a total at the bottom and a free area between
 * them for the report. OnSize works out the areas from the font heights and keeps them in m_areas,
 * which Draw and SetTotal then use. The rows are therefore only right once a size has arrived.
 */
#include "trade/strategy/StrategyTrackDetail.h"

#include "ext/base/RcFile.h"
#include "ext/trade/OrderUtil.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "trade/strategy/StrategyConstants.h"

namespace {

constexpr int kLabelGap = 10;

// Takes a row of the height from the top (or the bottom) of what is left, inset by the small line's quarter.
bool TakeRow(CRect& left, int height, bool fromTop, int inset, CRect* row) {
  // A row that would use up all the height counts as not fitting, so a row that fits leaves at
  // least one pixel. Otherwise the caller gets the whole remainder without the inset, and nothing
  // is left.
  if (height >= left.Height()) {
    *row = left;
    left.SetRectEmpty();
    return false;
  }
  *row = fromTop ? CRect(left.left, left.top, left.right, left.top + height)
                 : CRect(left.left, left.bottom - height, left.right, left.bottom);
  if (fromTop) {
    left.top += height;
  } else {
    left.bottom -= height;
  }
  row->DeflateRect(0, inset);
  return true;
}

}  // namespace

TrackDetailAreas LayOutTrackDetail(const CRect& client, int smallLine, int largeLine) {
  TrackDetailAreas areas;
  CRect inner = client;
  inner.DeflateRect(kTrackPaneInsetX, kTrackPaneInsetY);
  // With line heights 16 and 20 the inset is 4, the caption takes 8 + 20 + 1 = 29 and the total 8
  // + 16 + 1 = 25. A client of 300 by 200 is inset to 2 to 198, so the caption text lies in 6 to
  // 27, the report in 31 to 173 and the total in 177 to 194.
  const int inset = (smallLine / 2) / 2;
  if (!TakeRow(inner, smallLine / 2 + largeLine + 1, true, inset, &areas.caption)) return areas;
  if (!TakeRow(inner, smallLine / 2 + smallLine + 1, false, inset, &areas.total)) {
    // TakeRow has put the remainder in the total row. It is emptied again, because Draw takes an
    // empty rectangle to mean that there is no total.
    areas.total.SetRectEmpty();
    return areas;
  }
  areas.report = inner;
  return areas;
}

CStrategyTrackDetail::CStrategyTrackDetail()
    : m_fonts("", "", "", "", kTrackSmallFontSize, kTrackSmallFontSize, kTrackLargeFontSize, kTrackLargeFontSize), m_total(kMissingPrice) {}

CStrategyTrackDetail::~CStrategyTrackDetail() = default;

BOOL CStrategyTrackDetail::CreatePane(CWnd* parent, const CRect& rect) {
  return Create("KvStrategyTrackDetail", "", WS_CHILD | WS_VISIBLE, rect, parent, kTrackDetailPaneId);
}

void CStrategyTrackDetail::SetTotal(double total) {
  m_total = total;
  // Only the total's row is repainted. Before the window exists the value is just kept for the
  // first paint.
  if (GetSafeHwnd() != nullptr) InvalidateRect(&m_areas.total);
}

std::string CStrategyTrackDetail::TotalText(double total) {
  // The missing number is a marker compared exactly, so callers must pass it on unrounded. Other
  // amounts are rounded before grouping: 1234.6 goes on as "1235".
  if (total == kMissingPrice) return "--";
  return COrderUtil::ConvertNumber(StrFormat("%.0f", total), -1);
}

TrackDetailAreas CStrategyTrackDetail::AreasFor(const CRect& client) const {
  return LayOutTrackDetail(client, CReportFontSet::GetFirstLineHeight(m_fonts),
                           CReportFontSet::GetSecondLineHeight(m_fonts));
}

void CStrategyTrackDetail::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  // An empty size, as when the window is minimised, keeps the last layout.
  if (cx <= 0 || cy <= 0) return;
  m_areas = AreasFor(CRect(0, 0, cx, cy));
  Invalidate();
}

void CStrategyTrackDetail::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  Draw(dc, client);
}

// The client rectangle only serves to fill the background; the rows come from m_areas. The text
// mode, colour and font of the DC are put back at the end.
void CStrategyTrackDetail::Draw(CDC& dc, const CRect& client) {
  dc.FillSolidRect(client, kTrackPaneBack);
  const int oldMode = dc.SetBkMode(TRANSPARENT);
  const COLORREF oldText = dc.SetTextColor(kTrackPaneText);
  // The fonts stay alive while they are selected.
  const CFontRef large = m_fonts.GetSecondTextFont();
  const CFontRef digits = m_fonts.GetFirstDigitFont();
  const CFontRef small = m_fonts.GetFirstTextFont();
  CFont* oldFont = nullptr;
  auto select = [&](const CFontRef& font) {
    if (!font) return;
    CFont* before = dc.SelectObject(&font->GetFont());
    // Only the first selection records the font, so the one restored at the end is the DC's own
    // and not one of the pane's.
    if (oldFont == nullptr) oldFont = before;
  };
  select(large);
  CRect caption = m_areas.caption;
  dc.DrawText(LoadString(kStrTrackDetailCaption), caption, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  if (!m_areas.total.IsRectEmpty()) {
    select(digits);
    const std::string amount = TotalText(m_total);
    CRect total = m_areas.total;
    dc.DrawText(amount, total, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    // Measured while the digit font is still selected; after select(small) the width would be that
    // of another font.
    const int amountWidth = dc.GetTextExtent(amount).cx;
    select(small);
    // The label ends left of the amount: with the row's right edge at 295 and an amount 60 wide,
    // at 295 - 60 - 10 = 225.
    CRect label(total.left, total.top, total.right - amountWidth - kLabelGap, total.bottom);
    dc.DrawText(LoadString(kStrTrackTotalLabel), label, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
  }
  // The old font goes back before the references above are released at the end of the function, so
  // the DC is not left with a font that may be gone.
  if (oldFont != nullptr) dc.SelectObject(oldFont);
  dc.SetTextColor(oldText);
  dc.SetBkMode(oldMode);
}
