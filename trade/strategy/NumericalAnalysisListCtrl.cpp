/*
 * Fills the list from a curve's points and keeps the user's selection by price, not by row, so it
 * follows the price when the points shift. ShowCurve stores the curve pointer and OnRowSelected
 * reads it later, so the curve must live until another one, or null, is shown.
 */
#include "trade/strategy/NumericalAnalysisListCtrl.h"

#include "platform/core/StrFormat.h"
#include "platform/ui/CommCtrl.h"
#include "trade/strategy/AnalysisTexts.h"

namespace {
}  // namespace

std::string CNumericalAnalysisListCtrl::PointText(const AnaPoint& point, int column) {
  if (column == 0) return StrFormat("%d", point.price);
  if (column == 1) return StrFormat("%.0f", AnaSingle(point.profit));
  if (column >= 2 && column < kNumericalColumns)
    return StrFormat("%.4f", AnaSingle(point.greeks[static_cast<size_t>(column - 2)]));
  return std::string();
}

void CNumericalAnalysisListCtrl::SetRow(int row, const AnaPoint& point) {
  for (int c = 1; c < kNumericalColumns; ++c) SetItemText(row, c, PointText(point, c));
  SetItemData(row, static_cast<DWORD_PTR>(point.index));
}

void CNumericalAnalysisListCtrl::ShowCurve(const CAnaGraphicLine* curve, bool rebuild) {
  // While this is set OnRowSelected does nothing, so selecting a row from code below cannot change
  // the remembered price.
  m_filling = true;
  m_curve = curve;
  const int count = curve != nullptr ? static_cast<int>(curve->Points().size()) : 0;
  if (rebuild || GetItemCount() != count) DeleteAllItems();
  int selected = -1;
  for (int i = 0; i < count; ++i) {
    const AnaPoint& point = curve->Points()[static_cast<size_t>(i)];
    if (i >= GetItemCount()) {
      InsertItem(i, PointText(point, 0));
    } else {
      SetItemText(i, 0, PointText(point, 0));
    }
    SetRow(i, point);
    // If no point has the remembered price nothing is selected, but the price is kept for a later
    // fill.
    if (point.price == m_selectedPrice) selected = i;
  }
  if (selected >= 0) {
    SetItemState(selected, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EnsureVisible(selected, FALSE);
  }
  m_filling = false;
}

void CNumericalAnalysisListCtrl::OnRowSelected(int row) {
  if (m_filling || m_curve == nullptr || row < 0 || row >= static_cast<int>(m_curve->Points().size())) return;
  m_selectedPrice = m_curve->Points()[static_cast<size_t>(row)].price;
}
