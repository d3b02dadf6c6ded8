#pragma once
// The trade report tests' host: a window holding an order report (6947) and a fill report (6948) with their
// headings, the window body's services (CTradeReportHost) and the owner interface the reports' row records
// ask; it hands the report controls' notifications, the queries' answers and the refreshes' answers to the two
// models as the trade report pane does. A unit test host of the report models: the test makes the models and selects the account.

#include <memory>
#include <string>
#include <vector>

#include "ext/trade/TradeProxyConstants.h"
#include "ext/ui/ActionArgs.h"
#include "ext/ui/CustomReportHeader.h"
#include "ext/ui/KvtReportCtrl.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"
#include "trade/reports/TradeAuthMatchReportInterface.h"
#include "trade/reports/TradeReportHost.h"

class ReportHostWindow : public CWnd, public CTradeReportHost, public IReportRowOwner {
 public:
  static constexpr UINT kOrderReportId = 6947;
  static constexpr UINT kMatchReportId = 6948;

  CKvtReportCtrl orders;
  CKvtReportCtrl fills;
  std::unique_ptr<CTradeAuthMatchReportInterface> orderModel;
  std::unique_ptr<CTradeAuthMatchReportInterface> matchModel;
  std::vector<LPARAM> answers;
  std::vector<UINT> commands;  // the enabled buttons' commands the order report's clicks returned

  bool Make(int width = 900, int height = 600) {
    if (!Create("Frame", "trade reports", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, width, height), nullptr, 0))
      return false;
    if (!orders.Create(WS_BORDER, CRect(0, 0, width, height / 2), this, kOrderReportId)) return false;
    if (!fills.Create(WS_BORDER, CRect(0, height / 2, width, height), this, kMatchReportId)) return false;
    orders.SetReportHeader(std::make_unique<CCustomReportHeader>(&orders, 20));
    fills.SetReportHeader(std::make_unique<CCustomReportHeader>(&fills, 20));
    SetHostWindow(this);
    return true;
  }
  void Unmake() {
    orderModel.reset();
    matchModel.reset();
    SetPendingRequest(0, nullptr);
    SetPendingRequest(1, nullptr);
    DestroyWindow();
  }
  // A host that lists only the working orders, as a working-orders layout does.
  bool workingOnly = false;
  bool ShowsOrderRow(int quantity, int matched, int cancelled, bool failed) const override {
    return !workingOnly || IsWorkingOrder(quantity, matched, cancelled, failed);
  }
  // Runs the message loop until every refresh the models asked for was answered and handed to them.
  bool RefreshesAnswered() { return PumpMessagesUntil([this] { return !IsRefreshing(); }, 60000) != FALSE; }
  IReportRowOrders* GetOrderRows() override { return orderModel.get(); }
  IReportRowOrders* GetMatchRows() override { return matchModel.get(); }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_TRADE_REQUEST_DONE) {
      answers.push_back(lParam);
      CTradeAuthMatchReportInterface* model = lParam == 0 ? orderModel.get() : matchModel.get();
      if (model != nullptr) model->OnQueryDone();
      return TRUE;
    }
    if (message == WM_TRADE_ORDER_REFRESHED) {
      TakeOrderRefresh(wParam, orderModel.get(), matchModel.get());
      return 0;
    }
    if (message == WM_REPORT_SORT_COLUMN) {
      CTradeAuthMatchReportInterface* model = wParam == kOrderReportId ? orderModel.get() : matchModel.get();
      if (model != nullptr) model->OnColumnClick(reinterpret_cast<const CReportColumn*>(lParam));
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    CTradeAuthMatchReportInterface* model = wParam == kOrderReportId ? orderModel.get() : matchModel.get();
    if (hdr == nullptr || model == nullptr) return CWnd::OnNotify(wParam, lParam, result);
    auto* item = reinterpret_cast<NMREPORTRECORDITEM*>(lParam);
    switch (hdr->code) {
      case KVT_NM_REPORT_PREPAREITEM:
        if (wParam == kOrderReportId) model->PrepareRowItem(item);
        return TRUE;
      case KVT_NM_REPORT_ITEMBUTTONCLICK:
        if (wParam == kOrderReportId) {
          if (CArgs* button = model->OnItemClick(item); button != nullptr && button->IsEnabled())
            commands.push_back(button->GetCommandId());
        }
        return TRUE;
      case XTP_NM_REPORT_SORTORDERCHANGED:
        model->Sort(TRUE);
        return TRUE;
      default: return CWnd::OnNotify(wParam, lParam, result);
    }
  }
};
