/*
 * Takes a cell font, measures its text once and uses that height as a lower limit when rows are
 * sized. SetGridFont measures before MeasureRows, so the rows see the new height, and notifies the
 * parent last, when the grid is already up to date.
 */
#include "trade/quicktrade/GridButtonCtrlQT.h"

#include <algorithm>

#include "platform/ui/CommCtrl.h"
#include "platform/ui/DC.h"

namespace {

constexpr const char* kHeightSample = "國Ag";

}  // namespace

void CGridButtonCtrlQT::SetGridFont(const LOGFONT& font) {
  if (!m_font.CreateFontIndirect(&font)) return;
  if (m_notifyFont) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CFont* old = dc.SelectObject(&m_font);
    m_fontHeight = dc.GetTextExtent(kHeightSample).cy;
    if (old != nullptr) dc.SelectObject(old);
  }
  MeasureRows();
  Invalidate(FALSE);
  if (m_notifyFont) NotifyParentOf(kGridEventFontChanged, 0);
}

void CGridButtonCtrlQT::MeasureItem(LPMEASUREITEMSTRUCT measure) {
  if (GetHeiRatio() == 0) return;
  const int line = m_fontHeight > 0 ? std::max(LineHeight(), m_fontHeight) : LineHeight();
  // Cut to whole pixels after adding one: a line of 20 at ratio 2 gives 41.
  measure->itemHeight = static_cast<UINT>(static_cast<float>(line) * GetHeiRatio() + 1);
}

void CGridButtonCtrlQT::DrawCell(int row, int column, const CRect& cell, CDC& dc) {
  CFont* old = m_font.IsCreated() ? dc.SelectObject(&m_font) : nullptr;
  CGridButtonCtrl::DrawCell(row, column, cell, dc);
  if (old != nullptr) dc.SelectObject(old);
}
