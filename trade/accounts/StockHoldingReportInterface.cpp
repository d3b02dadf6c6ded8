/*
 * Runs the stock holding report from query to click. Requery sends the request through the view,
 * ReadResult takes the answer and keeps its typed form, and Populate turns each record into an
 * order, keeps its quote live and offers it to the report kind as a row. OnItemAction later prices
 * a copy of such an order from those quotes and opens it in the trade bar. The account's kind
 * selects the Hong Kong or the domestic calls throughout, so the account must not change between a
 * query and its answer.
 */
#include "trade/accounts/StockHoldingReportInterface.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "ext/base/KVLog.h"
#include "ext/login/KvsTrade.h"
#include "ext/trade/ActReportConfig.h"
#include "ext/trade/DealLotSize.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeProxy.h"
#include "ext/ui/CustomReportHeader.h"
#include "ext/ui/TreeReportHeader.h"
#include "ext/ui/KvtReportCtrl.h"
#include "frame/MainFrame.h"
#include "frame/TradePaneManager.h"
#include "platform/ui/ReportControl.h"
#include "trade/KvtContainerFace.h"
#include "trade/accounts/AccountReportConstants.h"
#include "trade/accounts/HoldingOrderAction.h"
#include "trade/accounts/ModeViewStockHolding.h"
#include "platform/core/TextCompare.h"

namespace {

constexpr const char* kHoldingLog = "AccountView";
// The heading's height the holding reports keep.
constexpr int kHoldingHeaderHeight = 19;


std::string ActiveTsid() {
  const CDealMgr* deal = DealMgr();
  return deal != nullptr ? deal->GetActServiceTSID() : std::string();
}

// The trading date of the securities service as the trade login handed it over, else today: yyyymmdd.
int QueryDate(const std::string& tsid) {
  std::int64_t when = 0;
  // A successful call that hands back 0 also falls to the current time. The date is then read in
  // the machine's local time zone.
  if (!KVSGetTDate(tsid.c_str(), CDealMgr::ConvertTT2TDateType(kDealTypeStock), &when) || when == 0)
    when = static_cast<std::int64_t>(std::time(nullptr));
  const std::time_t at = static_cast<std::time_t>(when);
  std::tm local{};
  localtime_r(&at, &local);
  return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

}  // namespace

// The object owns two things: its entries in the quote pool and its reference to the kept answer.
// Both are given back here.
CStockHoldingReportInterface::~CStockHoldingReportInterface() {
  DropQuotes();
  if (m_result != nullptr) m_result->Release();
}

// Without a view the active service's id is used, which is empty when there is no deal manager.
std::string CStockHoldingReportInterface::Tsid() const {
  return m_view != nullptr ? m_view->ServiceTsid() : ActiveTsid();
}

bool CStockHoldingReportInterface::IsHK() const { return m_account != nullptr && m_account->kind == kAccountKindHK; }

bool CStockHoldingReportInterface::InstallHeader(const VeskaFieldReport* table, int count,
                                                 const TreeReportHeaderField* tree, int treeCount) {
  if (m_report == nullptr) return false;
  if (tree == nullptr) {
    m_report->SetReportHeader(std::make_unique<CCustomReportHeader>(m_report, kHoldingHeaderHeight));
    return m_report->GetReportHeader()->InitHeader(table, count) != FALSE;
  }
  auto heading = std::make_unique<CTreeReportHeader>(m_report, kHoldingHeaderHeight);
  // The control takes ownership in the next line, so a plain pointer is kept for the set-up that
  // follows. If the tree does not fit, false is returned with the new heading already installed.
  CTreeReportHeader* made = heading.get();
  m_report->SetReportHeader(std::move(heading));
  return made->InitTreeReportHeader(tree, treeCount, table, count) && made->InitHeader(table, count);
}

void CStockHoldingReportInterface::ShowPositions(const std::vector<int>& positions, bool all) {
  if (m_report == nullptr) return;
  for (int c = 0; c < m_report->GetColumnCount(); ++c) {
    const bool listed = std::find(positions.begin(), positions.end(), c) != positions.end();
    m_report->GetColumn(c)->SetVisible(all || listed ? TRUE : FALSE);
  }
}

// Gives back one pool entry for each one Populate took. A symbol held by two records is in the
// list twice and is deleted twice, which keeps adds and deletes in balance.
void CStockHoldingReportInterface::DropQuotes() {
  if (CStockMgr2* stocks = StockMgr())
    for (const std::string& symbol : m_quoteSymbols) stocks->DelPoolStockKey(symbol);
  m_quoteSymbols.clear();
}

bool CStockHoldingReportInterface::Requery(bool quiet) {
  // The quotes go first, so they are dropped even when the query cannot start. The quiet flag is
  // kept because ReadResult needs it when the answer arrives.
  DropQuotes();
  m_quiet = quiet;
  if (m_view == nullptr || m_account == nullptr) return false;
  ITSObject* service = CDealMgr::GetTSObject(Tsid());
  if (service == nullptr) {
    KVLogLine(kHoldingLog, KVLOG_FAILURE, "CStockHoldingReportInterface::Requery() no trade service");
    return false;
  }
  const HVP_QUERY_INFO2 record{QueryDate(Tsid()), quiet ? 1 : 0};
  ITSRequest* request = nullptr;
  const BOOL made = IsHK() ? HVPRequest_HKQueryHolding(service, &request, &record)
                           : HVPRequest_QueryHolding(service, &request, &record);
  // The view is called even when no request could be made, with null in its place. A request that
  // was made is handed over and not released here; the next line releases only one left behind by
  // a failed call. The service reference is given back in either case.
  const bool sent = m_view->StartQuery(service, made ? request : nullptr);
  if (!made && request != nullptr) request->Release();
  service->Release();
  return sent;
}

bool CStockHoldingReportInterface::ReadResult() {
  if (m_view == nullptr || m_account == nullptr) return false;
  ITSResult* result = m_view->TakeAnswer();
  if (result == nullptr) return false;
  // The previous answer is released only once a new one has arrived, so a call without an answer
  // leaves it usable. If the new one is not a holdings answer, none is kept and Populate returns
  // false until a later one succeeds.
  if (m_result != nullptr) m_result->Release();
  m_result = nullptr;
  const BOOL typed = IsHK() ? HVPResult_HKQueryHolding(result, &m_result) : HVPResult_QueryHolding(result, &m_result);
  // From here on only the typed result is held; it is released at the next answer or in the
  // destructor.
  result->Release();
  if (!typed || m_result == nullptr) {
    m_result = nullptr;
    KVLogLine(kHoldingLog, KVLOG_FAILURE, "CStockHoldingReportInterface::ReadResult() the answer lists no holdings");
    return false;
  }
  // A quiet query skips both notices, so a view that refreshes itself quietly does not wake the
  // others in turn.
  if (!m_quiet) {
    // The user's own query: the trade server's worker refreshes the account's holdings, and the other stock
    // holding views ask again.
    if (const auto& signal = CKvtContainerFace::Services().signalTradeServer)
      signal(Tsid(), IsHK() ? kHoldingSignalHK : kHoldingSignalStock);
    if (CStockMgr2* stocks = StockMgr())
      ::PostMessage(stocks->GetSafeHwnd(), WM_TRADE_REQUERY, reinterpret_cast<WPARAM>(m_view->GetSafeHwnd()),
                    BroadcastGroup());
  }
  return Populate();
}

bool CStockHoldingReportInterface::Populate() {
  if (m_account == nullptr || m_result == nullptr) return false;
  // Every record below adds its symbol again, so the old entries must go first or they would pile
  // up with each call.
  DropQuotes();
  const std::string tsid = Tsid();
  CActReportConfig* config = GetActReportConfig(tsid);
  CStockMgr2* stocks = StockMgr();
  for (int i = 0; i < m_result->GetCount(); ++i) {
    HVP_HOLDING record{};
    // An unreadable record, or one that fails to import below, loses only its own row; the loop
    // goes on.
    if (!m_result->GetRecord(i, &record)) continue;
    auto order = std::make_shared<COrder>();
    order->account = RecordFieldText(m_account->tradeId, sizeof(m_account->tradeId));
    order->account2 = RecordFieldText(m_account->tradeKey, sizeof(m_account->tradeKey));
    if (order->tsid.empty()) order->tsid = tsid;
    if (IsHK()) {
      if (!order->ImportHKHoldingRec(record)) continue;
      order->dealType = kDealTypeHongKong;
      if (config != nullptr) {
        config->SetOrderMarketInfo(order.get(), TRUE);
        config->SetOrderCurrencyName(order.get());
      }
    } else {
      // The test below compares two yes-or-no answers: the trade-type-9 report drops every other
      // type, and the other reports drop type 9.
      if (!order->ImportStockHoldingRec(record)) continue;
      // Trade type 9 has a report of its own.
      if ((GetType() == kHoldingReportTT9) != (order->tradeType == kHoldingTradeType9)) continue;
    }
    // The shown symbols' quotes are kept live: the links propose their prices of the moment.
    if (stocks != nullptr && stocks->AddPoolStockKey(order->symbolId, 0) != nullptr)
      m_quoteSymbols.push_back(order->symbolId);
    // The quote was added before the kind decides on a row, so the symbol list can hold symbols
    // that show none.
    AddHoldingRow(order);
  }
  // Drawing and column fitting run once, after all the rows. The view is used unchecked, so Attach
  // must have been given a view along with the report control.
  if (m_report != nullptr) {
    m_report->Populate();
    m_view->FitColumns();
  }
  return true;
}

void CStockHoldingReportInterface::PrepareAction(int column, COrder& order, CStockKey* key) {
  PrepareHoldingOrder(GetType(), column, order, key, QuoteLotSize(order.symbolId));
}

LPARAM CStockHoldingReportInterface::BroadcastGroup() const { return kHoldingRefreshGroup; }

void CStockHoldingReportInterface::OnItemAction(int column, const COrder& order) {
  if (m_view == nullptr) return;
  // The sides and prices proposed below are written to a copy, so the row's own order stays as the
  // broker reported it.
  COrder copy = order;
  CMainFrame* frame = CKvtContainerFace::FrameOf(m_view);
  CTradePaneManager* panes = frame != nullptr ? frame->GetTradePaneManager() : nullptr;
  if (panes == nullptr) {
    KVLogLine(kHoldingLog, KVLOG_INFO, "CStockHoldingReportInterface::OnItemAction() no trade pane manager");
    return;
  }
  CStockMgr2* stocks = StockMgr();
  // The pool holds the key only while the symbol's quote is kept live; PrepareAction must cope
  // with null.
  CStockKey* key = stocks != nullptr ? stocks->GetPoolStockKey(copy.symbolId) : nullptr;
  PrepareAction(column, copy, key);
  // The order is a local that ends with this method, so the trade bar has to take what it needs
  // during the call.
  panes->OpenOrderInTradeBar(kCmdOpenGivenOrder, &copy, -1);
}
