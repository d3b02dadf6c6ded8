#pragma once
// The analysis pane's list tab: one row per point of the shown curve with its price, profit or loss and five
// greek values. The list remembers the price of the row the user selected, so a refresh selects it again.

#include <string>

#include "platform/ui/ListCtrl.h"
#include "trade/strategy/AnaGraphicLine.h"

constexpr int kNumericalColumns = 1 + kAnaSeriesCount;
// Columns 2 to 6 hold the greeks, under one caption.
constexpr int kNumericalFirstGreekColumn = 2;

class CNumericalAnalysisListCtrl : public CListCtrl {
 public:
  // A point's text in a column: 0 the price ("%d"), 1 the profit or loss ("%.0f"), 2 to 6 the greeks
  // ("%.4f"), all through single precision; empty for other columns.
  static std::string PointText(const AnaPoint& point, int column);
  // Shows the curve's points: with rebuild every row goes first; else a list whose row count differs from the
  // curve's is rebuilt and the others only take the new texts. The row of the selected price is selected again.
  void ShowCurve(const CAnaGraphicLine* curve, bool rebuild);
  // The user selected a row: its price becomes the selected price.
  void OnRowSelected(int row);
  int GetSelectedPrice() const { return m_selectedPrice; }

 private:
  void SetRow(int row, const AnaPoint& point);

  const CAnaGraphicLine* m_curve = nullptr;
  int m_selectedPrice = 0;
  bool m_filling = false;
};
