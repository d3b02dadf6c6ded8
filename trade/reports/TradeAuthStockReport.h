#pragma once
// CTradeAuthStockReport: the stock order report: the day's orders of a stock account (account kinds 0, 1 and
// 4), with a check box (column 2), the cancel, change-quantity and change-price buttons (column 3), the
// detail icon (column 20) and the state as a link to the order's error when the broker did not accept it
// (column 13). A notice's orders are asked afresh (each logged to the main log) and merged when the answer comes.

#include <string>

#include "trade/reports/QuickStockAuthQuery.h"
#include "trade/reports/TradeAuthReport.h"

class CTradeAuthStockReport : public CTradeAuthReport<HVP_QUERYORDER_RECORD> {
 public:
  CTradeAuthStockReport(CKvtReportCtrl* control, CTradeReportHost* host);

  BOOL QuerySingle(const HVP_NOTIFY* notice) override;
  BOOL QueryMulti(const HVP_NOTIFY* notice) override;
  // Merges the proxy's fresh answer of one order into the rows as a notice does: a new order heads them, a
  // known one keeps its place and only its row is drawn again. FALSE when the answer holds no order or the
  // view refused it.
  BOOL MergeAnswer(ITSResultStockOrderMatch* answer);

  // The column table the host initialises the order report's heading with.
  static const VeskaFieldReport* GetColumnTable(int* count);

 protected:
  int Tag() const override;
  int Family() const override;
  bool AcceptsAccountKind(int kind) const override;
  BOOL MakeRequest(ITSObject* service, ITSRequest** out, BOOL forced) override;
  BOOL TakeView(ITSResult* result, View** out) override;
  int ImportRecord(COrder& order, const HVP_QUERYORDER_RECORD& record) override;
  std::unique_ptr<CStockTradeRec> MakeRowRecord() override;
  ReportSortKey FirstKey(const COrder& order) override;
  int CheckItem() const override { return CQuickStockAuthQuery::kCheck; }
  int ButtonsItem() const override { return CQuickStockAuthQuery::kButtons; }
  int DetailItem() const override { return CQuickStockAuthQuery::kDetail; }
  int StateItem() const override { return CQuickStockAuthQuery::kState; }
  bool ButtonApplies(int index, const COrder& order, UINT* command, int* image) const override;
  char SideOf(const HVP_QUERYORDER_RECORD& record) const override { return record.side; }
  bool Cancellable(const HVP_QUERYORDER_RECORD& record) const override;
  bool RefreshesMarket(TSRefreshMarket market) const override { return market == TSRefreshMarket::Stock; }
  bool MergeRefreshed(const TSOrderRefreshItem& item) override;
};
