#pragma once
// CTradeAuthOverseasReport: the overseas order report: the day's orders of a Hong Kong or overseas account
// (account kinds 0 and 3), newest first, with a check box (column 0), the cancel (or the other cancel the
// broker allows) and change-quantity buttons (column 1) and the state as a link to the order's error (column
// 15), shown in an error box.

#include "trade/reports/OverseasReportSort.h"
#include "trade/reports/QuickOverseasAuthQuery.h"
#include "trade/reports/TradeAuthReport.h"

class CTradeAuthOverseasReport : public COverseasReportSort<CTradeAuthReport<HVP_QUERYORDER_RECORD_HK>> {
 public:
  CTradeAuthOverseasReport(CKvtReportCtrl* control, CTradeReportHost* host);

  // The order's error in an error box of the host window.
  void OnStateLinkClick(const NMREPORTRECORDITEM* notify) override;

  static const VeskaFieldReport* GetColumnTable(int* count);

 protected:
  int Tag() const override;
  int Family() const override;
  bool AcceptsAccountKind(int kind) const override;
  BOOL MakeRequest(ITSObject* service, ITSRequest** out, BOOL forced) override;
  BOOL TakeView(ITSResult* result, View** out) override;
  int ImportRecord(COrder& order, const HVP_QUERYORDER_RECORD_HK& record) override;
  std::unique_ptr<CStockTradeRec> MakeRowRecord() override;
  ReportSortKey FirstKey(const COrder& order) override;
  int CheckItem() const override { return CQuickOverseasAuthQuery::kCheck; }
  int ButtonsItem() const override { return CQuickOverseasAuthQuery::kButtons; }
  int DetailItem() const override { return -1; }
  int StateItem() const override { return CQuickOverseasAuthQuery::kState; }
  bool ButtonApplies(int index, const COrder& order, UINT* command, int* image) const override;
  char SideOf(const HVP_QUERYORDER_RECORD_HK& record) const override { return record.order.side; }
  bool Cancellable(const HVP_QUERYORDER_RECORD_HK& record) const override;
  // The records by their order time, newest first.
  void BuildDisplayOrder() override;
};
