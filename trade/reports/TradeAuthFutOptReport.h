#pragma once
// CTradeAuthFutOptReport: the futures and options order report: the day's orders of a futures account (account
// kinds 0 and 2), a two-leg order on two rows (its second row has no check box and no usable buttons), a check
// box (column 1), the cancel and change buttons (column 2), the detail icon (column 18) and the state as a
// link to the order's error (column 11). A notice's orders are asked afresh and merged when the answer comes.

#include <string>

#include "trade/reports/FutOptRowMap.h"
#include "trade/reports/QuickFutOptAuthQuery.h"
#include "trade/reports/TradeAuthReport.h"

class CTradeAuthFutOptReport : public CFutOptRowMap<CTradeAuthReport<HVP_TFX_QUERYORDER_RECORD>> {
 public:
  CTradeAuthFutOptReport(CKvtReportCtrl* control, CTradeReportHost* host);

  BOOL QuerySingle(const HVP_NOTIFY* notice) override;
  BOOL QueryMulti(const HVP_NOTIFY* notice) override;
  int OnColumnClick(const CReportColumn* column) override;

  static const VeskaFieldReport* GetColumnTable(int* count);

 protected:
  int Tag() const override;
  int Family() const override;
  bool AcceptsAccountKind(int kind) const override;
  BOOL MakeRequest(ITSObject* service, ITSRequest** out, BOOL forced) override;
  BOOL TakeView(ITSResult* result, View** out) override;
  int ImportRecord(COrder& order, const HVP_TFX_QUERYORDER_RECORD& record) override;
  std::unique_ptr<CStockTradeRec> MakeRowRecord() override;
  ReportSortKey FirstKey(const COrder& order) override;
  // The second key column is never chosen: no second key.
  ReportSortKey SecondKey(const COrder&) override { return ReportNoKey(); }
  int CheckItem() const override { return CQuickFutOptAuthQuery::kCheck; }
  int ButtonsItem() const override { return CQuickFutOptAuthQuery::kButtons; }
  int DetailItem() const override { return CQuickFutOptAuthQuery::kDetail; }
  int StateItem() const override { return CQuickFutOptAuthQuery::kState; }
  bool ButtonApplies(int index, const COrder& order, UINT* command, int* image) const override;
  // Also an accepted order whose error came with it.
  bool StateIsLink(const COrder& order, int line) const override;
  char SideOf(const HVP_TFX_QUERYORDER_RECORD& record) const override { return record.side; }
  bool Cancellable(const HVP_TFX_QUERYORDER_RECORD& record) const override;
  bool IsTwoLine(const HVP_TFX_QUERYORDER_RECORD& record) const override;
  bool RefreshesMarket(TSRefreshMarket market) const override { return market == TSRefreshMarket::FutOpt; }
  bool MergeRefreshed(const TSOrderRefreshItem& item) override;
  void AfterRefresh(bool merged) override;
};
