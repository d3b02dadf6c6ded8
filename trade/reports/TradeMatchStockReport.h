#pragma once
// CTradeMatchStockReport: the stock fill report: the day's fills of a stock account (account kinds 0, 1 and
// 4), read-only, in the order the broker answered them; a notified fill's order is asked afresh with its
// fills, and every fill not yet known enters at the top.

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

 private:
  // Asks an order's fills afresh (by its number) and merges each; how many came back, -1 when none could be
  // asked.
  int RefreshFills(ITSObject* service, const HVP_ACCOUNT_INFO& account, const std::string& orderNo, int tdate);
  BOOL Refresh(const HVP_NOTIFY* notice, bool single);
};
