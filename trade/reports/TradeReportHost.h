#pragma once
// CTradeReportHost: what the report models of a trade report ask of the window body that shows them (the
// trade report pane's and dialog's shared body derives from it): the window answers and message boxes go
// to, the account the reports show, one running request per report (the order report's and the fill
// report's slot), the force flag of the last query, the account records of the requests, the start of a
// request, the check of its answer, the re-query broadcast to the other trade views, and the completion of an
// imported order with what the trade library's records lack (service, market, currency, account texts), and
// the refresh of the orders a notice names, which asks the broker on the trade library's refresh worker and
// posts its answer to the window (WM_TRADE_ORDER_REFRESHED), handed to the reports there.
//
// Everything runs on the user-interface thread.

#include <string>

#include "ext/trade/ITSObject.h"
#include "ext/trade/ITSRequest.h"
#include "ext/trade/ITSResult.h"
#include "ext/trade/Order.h"
#include "ext/trade/TSOrderMatchGet.h"
#include "ext/trade/TradeRecords.h"
#include "platform/core/WinTypes.h"
#include "trade/reports/ReportConstants.h"

class CActReportConfig;
class CKvtReportCtrl;
class CTradeAuthMatchReportInterface;
class CWnd;

class CTradeReportHost {
 public:
  CTradeReportHost();
  virtual ~CTradeReportHost();
  CTradeReportHost(const CTradeReportHost&) = delete;
  CTradeReportHost& operator=(const CTradeReportHost&) = delete;

  // The window the queries' answers (WM_TRADE_REQUEST_DONE, lParam the report's tag) and the message boxes go
  // to; null: none yet (no request starts).
  void SetHostWindow(CWnd* window) { m_window = window; }
  CWnd* GetHostWindow() const { return m_window; }
  HWND GetHostHwnd() const;

  // The account the reports show (its kind, trade id, second key and display name); null: none.
  void SetSelectedAccount(const AccInfo* account);
  // FALSE (out untouched) while none is selected.
  virtual BOOL GetSelectedAccount(AccInfo* out) const;

  // The running request of a report (kReportTagOrders, kReportTagFills); null for none or another tag.
  ITSRequest* GetPendingRequest(int tag) const;
  // Takes over the reference of a new request, releasing the one before; null empties the slot.
  void SetPendingRequest(int tag, ITSRequest* request);
  // Cancels the slot's request while it runs (it keeps its slot).
  void CancelPendingRequest(int tag);

  // The force flag of the last query the body ran: a forced query is answered without the re-query
  // broadcast.
  BOOL IsForcedQuery() const { return m_forced ? TRUE : FALSE; }
  void SetForcedQuery(BOOL forced) { m_forced = forced != FALSE; }

  // The account record of a request for the selected account on the service; FALSE without one or when its
  // texts do not fit.
  virtual BOOL BuildAccountRequest(ITSObject* service, HVP_ACCOUNT_INFO* out) const;
  // The same for an account a notification names, by its id and account kind: the service's account of that
  // id (its second key) when the service lists it, else the id alone.
  virtual BOOL BuildAccountRequestFor(ITSObject* service, const std::string& account, int kind,
                                      HVP_ACCOUNT_INFO* out) const;
  // Starts the slot's request with its answer posted to the host window under the tag; FALSE without a
  // window or a request, or when it does not start.
  virtual BOOL StartAsyncRequest(int tag);
  // The answer of the slot's request: its result (one reference, the caller releases it) when it succeeded.
  // Otherwise null after an error box of the host window: text 37490 without a result; the trade library's
  // text of the code, else "%s:%s\n%s:%s" of texts 37438, the code, 37439 and the message. Null without a box
  // for the answer of a query the slot's newer one replaced, and for a cancelled query's empty answer.
  virtual ITSResult* CheckRequestResult(int tag);
  // Posts WM_TRADE_REQUERY to the trade library's stock manager for the other trade views of the market
  // group (kReportFamily*), naming the host window as the sender.
  virtual void BroadcastRequery(int family);
  // Empties a report control: no virtual rows, the heading's sort reset, the control repopulated.
  virtual void ClearReport(CKvtReportCtrl* control);
  // How the reports' row records draw: kReportViewTrade (the trade report's look) unless the host is the quick
  // report's (kReportViewQuick: banded rows in the colours of the window).
  virtual int GetRowViewFlag() const { return kReportViewTrade; }
  // Whether the order reports show an order of these quantities: every order, unless the host lists only the
  // working ones (IsWorkingOrder).
  virtual bool ShowsOrderRow(int /*quantity*/, int /*matched*/, int /*cancelled*/, bool /*failed*/) const { return true; }
  // An order still working at the broker: more ordered than filled and cancelled, and not failed.
  static bool IsWorkingOrder(int quantity, int matched, int cancelled, bool failed) {
    return !failed && quantity > matched + cancelled;
  }

  // An imported order completed: an empty service becomes the active one; its market and currency names from
  // the service's report configuration; the selected account's texts when the order is of that account.
  virtual void CompleteOrder(COrder* order) const;
  // Forgets the report configuration the completions read, so the next one reads the service's afresh (a
  // full query starts with it: a report's rows complete thousands of orders, which must not each read it).
  void ForgetReportConfig() const {
    m_configRead = false;
    m_config = nullptr;
  }

  // ---- the refresh of the orders a notice names ----
  // Asks for the order of that number (on that trading date, 0 any) of the account on the service, for the
  // report of tag; the answer comes to the host window. FALSE without a window or a service.
  BOOL AskOrderRefresh(int tag, TSRefreshMarket market, ITSObject* service, const HVP_ACCOUNT_INFO& account,
                       const std::string& orderNo, int tdate);
  // The refresh itself: the asks of one notice for both reports gather under one of its batches.
  CTSOrderRefresh& GetOrderRefresh() { return m_refresh; }
  // Which reports merged records of a posted refresh.
  struct RefreshTaken {
    bool orders = false;
    bool fills = false;
  };
  // Takes the refresh a WM_TRADE_ORDER_REFRESHED carries (its wParam) and hands it to the two reports (null:
  // none).
  RefreshTaken TakeOrderRefresh(WPARAM wParam, CTradeAuthMatchReportInterface* orders,
                                CTradeAuthMatchReportInterface* fills);
  // Whether asks still wait for their answer.
  bool IsRefreshing() const { return m_refreshAsks > 0; }

  // The text an error box of a failed answer shows: the library's text of the code, else the code and the
  // message under texts 37438 and 37439.
  static std::string FormatResultError(const std::string& code, const std::string& message);

 private:
  CWnd* m_window = nullptr;
  AccInfo m_account{};
  bool m_hasAccount = false;
  ITSRequest* m_pending[kReportTagCount] = {};
  // Queries cancelled by the host (a logout, another account): their late answers end without a message.
  bool m_cancelled[kReportTagCount] = {};
  // Answers still to come per slot: a query replaced while it ran (cancelled, or answered late) still posts its
  // answer under the slot's tag, and that answer must not be read as the new query's.
  int m_unanswered[kReportTagCount] = {};
  bool m_forced = false;
  // Asks made that no taken answer has answered yet.
  int m_refreshAsks = 0;
  mutable std::string m_configTsid;
  mutable CActReportConfig* m_config = nullptr;
  mutable bool m_configRead = false;
  // Last, so it stops before the rest of the host goes.
  CTSOrderRefresh m_refresh;
};
