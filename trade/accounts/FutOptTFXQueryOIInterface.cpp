#include "trade/accounts/FutOptTFXQueryOIInterface.h"

#include <cstring>
#include <ctime>
#include <string>

#include "ext/base/KVLog.h"
#include "ext/login/KvsTrade.h"
#include "ext/trade/ActReportConfig.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/OrderUtil.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeProxy.h"
#include "ext/ui/KvtReportCtrl.h"
#include "platform/ui/ReportControl.h"
#include "trade/KvtContainerFace.h"
#include "trade/accounts/AccountKeyRoute.h"
#include "trade/accounts/AccountReportConstants.h"
#include "trade/accounts/ModeViewFutOptTFXQueryOI.h"
#include "trade/accounts/OIPositionMerge.h"
#include "trade/reports/ReportConstants.h"
#include "platform/core/TextCompare.h"

namespace {

constexpr const char* kOILog = "AccountView";
// What the trade server's worker is woken for after the user's query: the futures positions.
constexpr int kOISignalAction = 2;


std::string ActiveTsid() {
  const CDealMgr* deal = DealMgr();
  return deal != nullptr ? deal->GetActServiceTSID() : std::string();
}

bool FullLayout(int kind) {
  for (const OIQueryKind& k : kOIQueryKinds)
    if (k.kind == kind) return k.fullLayout;
  return false;
}

}  // namespace

CFutOptTFXQueryOIInterface::CFutOptTFXQueryOIInterface(CModeViewFutOptTFXQueryOI* owner)
    : m_owner(owner), m_kind(kOITradeAll) {}

CFutOptTFXQueryOIInterface::~CFutOptTFXQueryOIInterface() { ReleaseParsed(); }

void CFutOptTFXQueryOIInterface::ReleaseParsed() {
  if (m_parsed != nullptr) m_parsed->Release();
  m_parsed = nullptr;
}

bool CFutOptTFXQueryOIInterface::AcceptsTradeType(int kind, int tradeType) {
  return tradeType == kind || kind == kOITradeAll || (tradeType == kOITradeOptionPair && kind == kOITradeOptions) ||
         (tradeType == kOITradeFuturesSpread && kind == kOITradeFutures);
}

HVP_TFX_QUERYOI_INFO CFutOptTFXQueryOIInterface::BuildQueryRecord() const {
  // The trading date of the futures service as the trade login handed it over, else today.
  std::int64_t when = 0;
  if (!KVSGetTDate(ActiveTsid().c_str(), CDealMgr::ConvertTT2TDateType(kDealTypeFutures), &when) || when == 0)
    when = static_cast<std::int64_t>(std::time(nullptr));
  const std::time_t at = static_cast<std::time_t>(when);
  std::tm local{};
  localtime_r(&at, &local);
  HVP_TFX_QUERYOI_INFO record{};
  record.date = (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
  record.values[0] = 0;
  record.values[1] = COrderUtil::Transform(m_kind);
  record.values[2] = m_automatic ? 1 : 0;
  TradeDefaultSetting setting;
  if (CDealMgr* deal = DealMgr(); m_automatic && deal != nullptr && deal->GetTradeDefaultSetting(ActiveTsid(), &setting))
    record.values[3] = setting.values[TradeDefaultSetting::kPositionQueryValue];
  record.values[4] = 0;
  return record;
}

bool CFutOptTFXQueryOIInterface::SendQuery() {
  ITSObject* service = CDealMgr::GetTSObject(ActiveTsid());
  if (service == nullptr) {
    KVLogLine(kOILog, KVLOG_FAILURE, "CFutOptTFXQueryOIInterface::SendQuery() no trade service");
    return false;
  }
  const HVP_TFX_QUERYOI_INFO record = BuildQueryRecord();
  ITSRequest* request = nullptr;
  const BOOL made = FullLayout(m_kind) ? HVPRequest_TFXQueryOI2(service, &request, &record)
                                       : HVPRequest_TFXQueryOI(service, &request, &record);
  const bool sent = m_owner->StartQuery(service, made ? request : nullptr);
  if (!made && request != nullptr) request->Release();
  service->Release();
  return sent;
}

bool CFutOptTFXQueryOIInterface::ReadResult() {
  ITSResult* result = m_owner->TakeAnswer();
  if (result == nullptr) return false;
  ReleaseParsed();
  const BOOL parsed = FullLayout(m_kind) ? HVPResult_TFXQueryOI2(result, &m_parsed, nullptr)
                                         : HVPResult_TFXQueryOI(result, &m_parsed, nullptr);
  result->Release();
  if (!parsed || m_parsed == nullptr) {
    m_parsed = nullptr;
    KVLogLine(kOILog, KVLOG_FAILURE, "CFutOptTFXQueryOIInterface::ReadResult() the answer lists no positions");
    return false;
  }
  if (!m_automatic) {
    // The user's own query wakes the trade server's worker and the other futures views.
    if (const auto& signal = CKvtContainerFace::Services().signalTradeServer) signal(ActiveTsid(), kOISignalAction);
    if (CStockMgr2* stocks = StockMgr())
      ::PostMessage(stocks->GetSafeHwnd(), WM_TRADE_REQUERY, reinterpret_cast<WPARAM>(m_owner->GetSafeHwnd()),
                    kAccountRefreshFutures);
  }
  return BuildRecords();
}

bool CFutOptTFXQueryOIInterface::BuildRecords() {
  if (m_parsed == nullptr || m_account == nullptr) return false;
  m_positions.clear();
  const std::string tsid = ActiveTsid();
  CActReportConfig* config = GetActReportConfig(tsid);
  for (int i = 0; i < m_parsed->GetCount(); ++i) {
    HVP_TFX_QUERYOI_RECORD record{};
    if (!m_parsed->GetRecord(i, &record)) continue;
    COrder order;
    order.account = RecordFieldText(m_account->tradeId, sizeof(m_account->tradeId));
    order.accountName = GetAccountDisplayText(*m_account);
    order.account2 = RecordFieldText(m_account->tradeKey, sizeof(m_account->tradeKey));
    if (order.tsid.empty()) order.tsid = tsid;
    if (!order.ImportFutOptQueryOIData(record)) continue;
    if (config != nullptr) config->SetOrderCurrencyName(&order);
    if (AcceptsTradeType(m_kind, order.tradeType)) AddPosition(m_positions, order);
  }
  for (const COrder& merged : MergePositions(m_positions)) AddRecord(std::make_shared<COrder>(merged));
  if (m_report != nullptr) {
    m_report->Populate();
    m_report->ExpandAll();
    m_report->Populate();
    m_owner->FitColumns();
  }
  return true;
}
