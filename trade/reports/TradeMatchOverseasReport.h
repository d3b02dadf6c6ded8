#pragma once
// CTradeMatchOverseasReport: the overseas fill report: the day's fills of a Hong Kong or overseas account
// (account kinds 0 and 3), read-only, in the order the broker answered them.

#include "trade/reports/OverseasReportSort.h"
#include "trade/reports/TradeReportModel.h"

class CTradeMatchOverseasReport : public COverseasReportSort<CTradeReportModel<HVP_QUERYMATCH_RECORD_HK>> {
 public:
  CTradeMatchOverseasReport(CKvtReportCtrl* control, CTradeReportHost* host);
  int GetCheckColumn() const override;

  static const VeskaFieldReport* GetColumnTable(int* count);

 protected:
  int Tag() const override;
  int Family() const override;
  bool AcceptsAccountKind(int kind) const override;
  BOOL MakeRequest(ITSObject* service, ITSRequest** out, BOOL forced) override;
  BOOL TakeView(ITSResult* result, View** out) override;
  int ImportRecord(COrder& order, const HVP_QUERYMATCH_RECORD_HK& record) override;
  std::unique_ptr<CStockTradeRec> MakeRowRecord() override;
  ReportSortKey FirstKey(const COrder& order) override;
};
