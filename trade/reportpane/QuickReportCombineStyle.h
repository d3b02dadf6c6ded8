#pragma once
// CQuickReportCombineStyle: the layout of the quick report pane, which shows one report at a time: the
// combined layout's one query bar, and under it the order report for an order kind of quick report or the
// fills report for a fill kind, with that kind's columns. The quick report pane keeps one per kind and serves
// it through the same owner interface as the trade report views' styles.

#include "trade/reportpane/TradeReportCombineStyle.h"

class CQuickReportCombineStyle : public CTradeReportCombineStyle {
 public:
  CQuickReportCombineStyle(CTradeReportStyleOwner* owner, int kind) : CTradeReportCombineStyle(owner), m_kind(kind) {}

  // The quick report kinds that show the order report, and those that show the fills report; a kind in
  // neither shows no report.
  static bool IsOrderKind(int kind);
  static bool IsMatchKind(int kind);
  int GetKind() const { return m_kind; }

  void BuildControlRows() override;
  void ApplyStockColumns() override;
  void ApplyFutOptColumns() override;
  void ApplyOverseasColumns() override;
  // A fill kind's fills report trims none of its numbers (item 7 of the group's fills); an order kind's order
  // report trims unless the kind is one of the group's two that show the numbers whole.
  void ApplyStockNumberTrim() override;
  void ApplyFutOptNumberTrim() override;
  void ApplyOverseasNumberTrim() override;

 protected:
  // The fills report for a fill kind; every other kind lays the order report out (hidden for a kind of
  // neither set).
  CKvtReportCtrl& LaidOutReport() override;

 private:
  // Whether the pane's kind is one of the two.
  bool IsKindOf(int kind1, int kind2) const { return m_kind == kind1 || m_kind == kind2; }

  int m_kind;
};
