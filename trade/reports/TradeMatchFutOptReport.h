#pragma once
// CTradeMatchFutOptReport: the futures and options fill report: the day's fills of a futures account (account
// kinds 0 and 2), newest first (fills of the same second by their fill numbers, highest first) whatever order
// the broker answered in, a two-leg fill on two rows. A notified fill's order is asked afresh with its fills;
// once they came the report tells its host to sort again, which puts it back in its order.

#include <string>

#include "trade/reports/FutOptRowMap.h"
#include "trade/reports/TradeReportModel.h"

class CTradeMatchFutOptReport : public CFutOptRowMap<CTradeReportModel<HVP_TFX_QUERYMATCH_RECORD>> {
 public:
  CTradeMatchFutOptReport(CKvtReportCtrl* control, CTradeReportHost* host);

  BOOL QuerySingle(const HVP_NOTIFY* notice) override;
  BOOL QueryMulti(const HVP_NOTIFY* notice) override;
  int GetCheckColumn() const override;
  int OnColumnClick(const CReportColumn* column) override;

  static const VeskaFieldReport* GetColumnTable(int* count);

 protected:
  int Tag() const override;
  int Family() const override;
  bool AcceptsAccountKind(int kind) const override;
  BOOL MakeRequest(ITSObject* service, ITSRequest** out, BOOL forced) override;
  BOOL TakeView(ITSResult* result, View** out) override;
  int ImportRecord(COrder& order, const HVP_TFX_QUERYMATCH_RECORD& record) override;
  std::unique_ptr<CStockTradeRec> MakeRowRecord() override;
  ReportSortKey FirstKey(const COrder& order) override;
  ReportSortKey SecondKey(const COrder&) override { return ReportNoKey(); }
  bool IsTwoLine(const HVP_TFX_QUERYMATCH_RECORD& record) const override;
  // The default order: newest first.
  void BuildDisplayOrder() override;
  void OnSortNone() override;
  bool RefreshesMarket(TSRefreshMarket market) const override { return market == TSRefreshMarket::FutOpt; }
  bool MergeRefreshed(const TSOrderRefreshItem& item) override;
  void AfterRefresh(bool merged) override;
};
