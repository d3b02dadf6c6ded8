#pragma once
// CTradeReportCombineStyle: the combined layout: one query bar, and the order report fills the rest of the
// window; the fills report is hidden and there is no splitter.

#include "trade/reportpane/TradeReportLayoutStyle.h"

class CTradeReportCombineStyle : public CTradeReportLayoutStyle {
 public:
  using CTradeReportLayoutStyle::CTradeReportLayoutStyle;

  void Rebuild() override;
  void DrawSplitter(CDC&) override {}
  void OnLButtonDown(UINT, CPoint) override {}
  void OnMouseMove(UINT, CPoint) override {}
  bool LoadSplitterPos() override { return true; }
  bool SaveSplitterPos() override { return true; }
  void BuildControlRows() override;
  void Init() override;
  CRect Layout(const CRect& client) override;
  void ApplyStockColumns() override;
  void ApplyFutOptColumns() override;
  void ApplyOverseasColumns() override;

  const CRect& GetReportRect() const { return m_report; }

 protected:
  // The report that fills the window under the query bar: the order report.
  virtual CKvtReportCtrl& LaidOutReport();
  // The combined layout shows the numbers as the broker priced them.
  bool TrimsNumbers() const override { return false; }

 private:
  CRect m_report;
};
