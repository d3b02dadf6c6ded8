#include "trade/reports/TradeReportHost.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/trade/ActReportConfig.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeProxyConstants.h"
#include "ext/ui/KvtReportCtrl.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Wnd.h"
#include "trade/reports/ReportNotice.h"
#include "trade/reports/TradeAuthMatchReportInterface.h"
#include "trade/reports/ResultErrorText.h"

namespace {

constexpr const char* kHostLog = "TradeReport";

template <std::size_t N>
std::string HostText(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

bool ValidTag(int tag) { return tag >= 0 && tag < kReportTagCount; }

}  // namespace

CTradeReportHost::CTradeReportHost() = default;

CTradeReportHost::~CTradeReportHost() {
  for (int tag = 0; tag < kReportTagCount; ++tag) {
    CancelPendingRequest(tag);
    SetPendingRequest(tag, nullptr);
  }
}

HWND CTradeReportHost::GetHostHwnd() const { return m_window != nullptr ? m_window->GetSafeHwnd() : nullptr; }

void CTradeReportHost::SetSelectedAccount(const AccInfo* account) {
  m_hasAccount = account != nullptr;
  m_account = account != nullptr ? *account : AccInfo{};
}

BOOL CTradeReportHost::GetSelectedAccount(AccInfo* out) const {
  if (!m_hasAccount || out == nullptr) return FALSE;
  *out = m_account;
  return TRUE;
}

ITSRequest* CTradeReportHost::GetPendingRequest(int tag) const { return ValidTag(tag) ? m_pending[tag] : nullptr; }

void CTradeReportHost::SetPendingRequest(int tag, ITSRequest* request) {
  if (!ValidTag(tag)) {
    if (request != nullptr) request->Release();
    return;
  }
  if (m_pending[tag] != nullptr) m_pending[tag]->Release();
  m_pending[tag] = request;
  m_cancelled[tag] = false;
}

void CTradeReportHost::CancelPendingRequest(int tag) {
  // Cancel answers negative for a request that no longer runs: its answer may be on its way then. A cancelled
  // request posts none.
  if (ITSRequest* request = GetPendingRequest(tag)) {
    if (request->Cancel() >= 0 && m_unanswered[tag] > 0) --m_unanswered[tag];
    m_cancelled[tag] = true;
  }
}

BOOL CTradeReportHost::BuildAccountRequest(ITSObject* service, HVP_ACCOUNT_INFO* out) const {
  AccInfo account{};
  if (!GetSelectedAccount(&account)) return FALSE;
  return CDealMgr::BuildRequestAccInfo(service, out, HostText(account.tradeId).c_str(),
                                       HostText(account.tradeKey).c_str(), kReportRequestAccountCode,
                                       kReportAnyAccountType);
}

BOOL CTradeReportHost::BuildAccountRequestFor(ITSObject* service, const std::string& account, int kind,
                                              HVP_ACCOUNT_INFO* out) const {
  if (service == nullptr || account.empty()) return FALSE;
  std::string second;
  const int count = service->GetAccountCount();
  for (int i = 0; i < count; ++i) {
    AccInfo listed{};
    if (!service->GetAccount(i, &listed) || HostText(listed.tradeId) != account) continue;
    // An account of any group matches a notice of kind 0; otherwise the kinds agree.
    if (kind != kReportAccountAll && listed.kind != kind) continue;
    second = HostText(listed.tradeKey);
    break;
  }
  return CDealMgr::BuildRequestAccInfo(service, out, account.c_str(), second.c_str(), kReportRequestAccountCode,
                                       kReportAnyAccountType);
}

BOOL CTradeReportHost::StartAsyncRequest(int tag) {
  ITSRequest* request = GetPendingRequest(tag);
  const HWND window = GetHostHwnd();
  if (request == nullptr || window == nullptr) {
    KVLogLine(kHostLog, KVLOG_FAILURE, "report query %d: no request or no window to answer", tag);
    return FALSE;
  }
  HVP_NOTIFYPARAM notify;
  notify.hWnd = window;
  notify.message = WM_TRADE_REQUEST_DONE;
  notify.tag = tag;
  if (request->Call(&notify) >= 0) {
    ++m_unanswered[tag];
    return TRUE;
  }
  KVLogLine(kHostLog, KVLOG_FAILURE, "report query %d did not start: %s", tag, request->GetErrorText().c_str());
  return FALSE;
}

BOOL CTradeReportHost::AskOrderRefresh(int tag, TSRefreshMarket market, ITSObject* service,
                                       const HVP_ACCOUNT_INFO& account, const std::string& orderNo, int tdate) {
  const HWND window = GetHostHwnd();
  if (window == nullptr || !ValidTag(tag)) {
    KVLogLine(kHostLog, KVLOG_FAILURE, "order refresh for report %d: no window to answer", tag);
    return FALSE;
  }
  m_refresh.SetTarget(window, WM_TRADE_ORDER_REFRESHED);
  if (!m_refresh.Ask(market, service, account, MakeReportOrderKey(orderNo, tdate), true, 1u << tag)) return FALSE;
  ++m_refreshAsks;
  return TRUE;
}

CTradeReportHost::RefreshTaken CTradeReportHost::TakeOrderRefresh(WPARAM wParam,
                                                                  CTradeAuthMatchReportInterface* orders,
                                                                  CTradeAuthMatchReportInterface* fills) {
  std::shared_ptr<const TSOrderRefreshAnswer> answer(reinterpret_cast<TSOrderRefreshAnswer*>(wParam));
  RefreshTaken taken;
  if (answer == nullptr) return taken;
  m_refreshAsks = std::max(0, m_refreshAsks - answer->asks);
  taken.orders = orders != nullptr && orders->OnOrderRefresh(answer);
  taken.fills = fills != nullptr && fills->OnOrderRefresh(answer);
  return taken;
}

std::string CTradeReportHost::FormatResultError(const std::string& code, const std::string& message) {
  std::string text;
  if (CDealMgr::XferErrorCode(code, &text) && !text.empty()) return text;
  return ResultErrorText(code, message);
}

ITSResult* CTradeReportHost::CheckRequestResult(int tag) {
  if (ValidTag(tag) && m_unanswered[tag] > 0 && --m_unanswered[tag] > 0) {
    // Answers come in any order; the slot's own query is read at the last of them.
    KVLogLine(kHostLog, KVLOG_INFO, "report query %d: an answer of a replaced query, %d still to come", tag,
              m_unanswered[tag]);
    return nullptr;
  }
  ITSRequest* request = GetPendingRequest(tag);
  ITSResult* result = nullptr;
  if (request == nullptr || !request->GetResult(&result) || result == nullptr) {
    if (request != nullptr && m_cancelled[tag]) {
      // The user's logout or another choice cancelled it: an error box would report what the user asked for.
      KVLogLine(kHostLog, KVLOG_INFO, "report query %d: cancelled, no result", tag);
      return nullptr;
    }
    KVLogLine(kHostLog, KVLOG_FAILURE, "report query %d: no result", tag);
    kvShowMessageStr(GetHostHwnd(), LoadString(kReportStrNoResult), MB_ICONERROR);
    return nullptr;
  }
  if (result->GetResultCode() != 0) {
    const std::string code = result->GetErrorCode();
    const std::string message = result->GetDescription();
    result->Release();
    KVLogLine(kHostLog, KVLOG_FAILURE, "report query %d failed: %s %s", tag, code.c_str(), message.c_str());
    kvShowMessageStr(GetHostHwnd(), FormatResultError(code, message), MB_ICONERROR);
    return nullptr;
  }
  return result;
}

void CTradeReportHost::BroadcastRequery(int family) {
  CStockMgr2* manager = StockMgr();
  if (manager == nullptr || manager->GetSafeHwnd() == nullptr) {
    KVLogLine(kHostLog, KVLOG_FAILURE, "re-query of group %d: no stock manager", family);
    return;
  }
  ::PostMessage(manager->GetSafeHwnd(), WM_TRADE_REQUERY, reinterpret_cast<WPARAM>(GetHostHwnd()),
                static_cast<LPARAM>(family));
}

void CTradeReportHost::ClearReport(CKvtReportCtrl* control) {
  if (control == nullptr) return;
  control->SetVirtualMode(nullptr, 0);
  if (CCustomReportHeader* header = control->GetReportHeader()) header->DoSortReset();
  control->Populate();
}

void CTradeReportHost::CompleteOrder(COrder* order) const {
  if (order == nullptr) return;
  if (order->tsid.empty()) {
    if (const CDealMgr* deal = DealMgr()) order->tsid = deal->GetActServiceTSID();
  }
  if (!m_configRead || m_configTsid != order->tsid) {
    m_config = GetActReportConfig(order->tsid);
    m_configTsid = order->tsid;
    m_configRead = true;
  }
  if (const CActReportConfig* config = m_config) {
    // A market the service lists: the order keeps the code it was found by, and its overseas flag tells a Hong
    // Kong order from the other overseas ones.
    if (config->SetOrderMarketInfo(order, FALSE)) {
      if (order->marketInfo.empty()) order->marketInfo = order->symbolId.substr(order->symbolId.rfind('.') + 1);
      order->overseasFlag = order->dealType == kDealTypeHongKong ? 0 : 1;
    }
    config->SetOrderCurrencyName(order);
  }
  if (m_hasAccount && order->account == HostText(m_account.tradeId)) {
    order->accountName = HostText(m_account.name);
    if (order->account2.empty()) order->account2 = HostText(m_account.tradeKey);
  }
}
