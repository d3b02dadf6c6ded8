#pragma once
// CTradeReportHorizontalStyle: one query bar, then the order report left and the fills report right of a
// vertical splitter the user drags; the splitter's share of the width is kept in the mode data.

#include "trade/reportpane/TradeReportLayoutStyle.h"

class CTradeReportHorizontalStyle : public CTradeReportLayoutStyle {
 public:
  using CTradeReportLayoutStyle::CTradeReportLayoutStyle;

  void Rebuild() override;
  void DrawSplitter(CDC& dc) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  bool LoadSplitterPos() override;
  bool SaveSplitterPos() override;
  void BuildControlRows() override;
  void Init() override;
  CRect Layout(const CRect& client) override;
  void ApplyStockColumns() override;
  void ApplyFutOptColumns() override;
  void ApplyOverseasColumns() override;

  const CRect& GetSplitterRect() const { return m_splitter; }
  const CRect& GetOrderRect() const { return m_order; }
  const CRect& GetMatchRect() const { return m_match; }
  // Whether the splitter stands where a saved ratio or the user put it (else it is centred).
  bool IsSplitterPlaced() const { return m_placed; }

 private:
  CRect m_splitter;
  CRect m_order;
  CRect m_match;
  bool m_placed = false;
};
