#pragma once
// CTradeReportVerticalStyle: two query rows, the order report, a horizontal splitter the user drags, a caption
// band for the fills and the fills report, top to bottom; the splitter's share of the height is kept in the
// mode data. Views docked at a side of the main frame use it.

#include "trade/reportpane/TradeReportLayoutStyle.h"

class CTradeReportVerticalStyle : public CTradeReportLayoutStyle {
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

  const CRect& GetQueryAreaRect() const { return m_queryArea; }
  const CRect& GetOrderRect() const { return m_order; }
  const CRect& GetSplitterRect() const { return m_splitter; }
  const CRect& GetMatchBandRect() const { return m_band; }
  const CRect& GetMatchRect() const { return m_match; }
  bool IsSplitterPlaced() const { return m_placed; }

 private:
  CRect m_queryArea;
  CRect m_order;
  CRect m_splitter;
  CRect m_band;
  CRect m_match;
  bool m_placed = false;
};
