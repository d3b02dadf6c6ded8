#pragma once
// CTradeMatchStockReport: the stock fill report: the day's fills of a stock account (account kinds 0, 1 and
// 4), read-only, in the order the broker answered them; a notified fill's order is asked afresh with its
// fills, and when the answer comes every fill not yet known enters at the top.

#include <string>

#include "trade/reports/TradeReportModel.h"

class CTradeMatchStockReport : public CTradeReportModel<HVP_QUERYMATCH_RECORD> {
 public:
  CTradeMatchStockReport(CKvtReportCtrl* control, CTradeReportHost* host);

  BOOL QuerySingle(const HVP_NOTIFY* notice) override;
  BOOL QueryMulti(const HVP_NOTIFY* notice) override;
  int GetCheckColumn() const override;

  static const VeskaFieldReport* GetColumnTable(int* count);

 protected:
  int Tag() const override;
  int Family() const override;
  bool AcceptsAccountKind(int kind) const override;
  BOOL MakeRequest(ITSObject* service, ITSRequest** out, BOOL forced) override;
  BOOL TakeView(ITSResult* result, View** out) override;
  int ImportRecord(COrder& order, const HVP_QUERYMATCH_RECORD& record) override;
  std::unique_ptr<CStockTradeRec> MakeRowRecord() override;
  ReportSortKey FirstKey(const COrder& order) override;
  bool RefreshesMarket(TSRefreshMarket market) const override { return market == TSRefreshMarket::Stock; }
  bool MergeRefreshed(const TSOrderRefreshItem& item) override;
  void AfterRefresh(bool merged) override;
};
