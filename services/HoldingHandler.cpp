#include "services/HoldingHandler.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <vector>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/login/KvsTrade.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/HeldPositions.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/ITSRequest.h"
#include "ext/trade/ITSResult.h"
#include "ext/trade/TradeProxy.h"
#include "platform/core/Event.h"
#include "platform/core/TextTrim.h"
#include "services/ProxyRef.h"
#include "services/RecordField.h"
#include "services/SecretWipe.h"
#include "services/TradeSvcKvc2.h"
#include "services/WorkerWait.h"

namespace {

// The trading-date kinds whose last date a holdings query asks for, and the sub-type looked up.
constexpr int kStockDateKind = 0;
constexpr int kFuturesDateKind = 3;
constexpr int kHKDateKind = 100;
constexpr int kHoldingDateSubType = 0;
// The character the securities and futures queries put in the account record's kind field.
constexpr char kHoldingRecordCid = '5';
// The quiet flag of the holdings queries and the fixed values of the open-positions query.
constexpr int kHoldingQuiet = 1;
constexpr int kPositionValues[3] = {1, 8, 1};

const char* const kSymbolSeparator = ",";


int Today() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

void LogLine(const char* text) {
  if (text != nullptr) KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "%s", text);
}

}  // namespace

CHoldingHandler::CHoldingHandler(int marketKind, int dateKind, bool marksRecord, const LogTexts& texts)
    : marketKind_(marketKind), dateKind_(dateKind), marksRecord_(marksRecord), texts_(texts) {}

CHoldingHandler::~CHoldingHandler() { WipeBytes(&record_, sizeof record_); }

std::unique_ptr<CHoldingHandler> CHoldingHandler::Create(int accountKind) {
  switch (accountKind) {
    case HVP_MARKET_STOCK:
      return std::make_unique<CHoldingHanlderStock>();
    case HVP_MARKET_FUTURES:
      return std::make_unique<CHoldingHanlderTFX>();
    case HVP_MARKET_HK:
      return std::make_unique<CHoldingHanlderHK>();
    default:
      return nullptr;
  }
}

void CHoldingHandler::SetAccountRecord(const void* record) {
  WipeBytes(&record_, sizeof record_);
  if (record != nullptr) std::memcpy(&record_, record, sizeof record_);
}

std::string CHoldingHandler::GetTradeId() const { return RecordFieldText(record_.tradeId, sizeof record_.tradeId); }

BOOL CHoldingHandler::RefreshIfMarked(const StopCheck& stopped, std::atomic<int>* continueFlag) {
  if (mark_.load() == 0) return TRUE;
  BOOL result = Update(stopped, continueFlag);
  mark_.store(0);
  return result;
}

int CHoldingHandler::QueryDate() const {
  HVP_TDATEINFO dates{};
  if (owner_->GetTDateRecord(dateKind_, kHoldingDateSubType, &dates) && dates.lastDate != 0) return dates.lastDate;
  return Today();
}

BOOL CHoldingHandler::RunUpdate(const StopCheck& stopped, std::atomic<int>* continueFlag) {
  if (owner_ == nullptr || owner_->GetTSObject() == nullptr) return FALSE;
  CProxyRef<ITSRequest> request;
  if (!MakeRequest(owner_->GetTSObject(), QueryDate(), request.Out()) || !request) {
    LogLine(texts_.requestFail);
    return FALSE;
  }
  if (marksRecord_) record_.cid = kHoldingRecordCid;
  if (!request->SetAccInfo(&record_)) {
    LogLine(texts_.accountFail);
    return FALSE;
  }
  CEvent done(FALSE, FALSE);
  HVP_NOTIFYPARAM notify;
  notify.event = &done;
  if (request->Call(&notify) < 0) return FALSE;
  WorkerWaitResult waited = WaitRequestOrStop(done, CTradeSvcKvc2::WorkerRequestWaitMs(), stopped);
  if (waited != WorkerWaitResult::Completed) {
    if (request->Cancel() < 0) LogLine(texts_.cancelFail);
    if (waited == WorkerWaitResult::Stopped && continueFlag != nullptr) continueFlag->store(0);
    return FALSE;
  }
  CProxyRef<ITSResult> result;
  if (!request->GetResult(result.Out()) || !result) {
    LogLine(texts_.resultFail);
    return FALSE;
  }
  if (int code = result->GetResultCode(); code != 0) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, texts_.resultCode, code);
    return FALSE;
  }
  CProxyRef<ITSResultHolding> rows;
  if (!TypedResult(result.Get(), rows.Out()) || !rows) {
    LogLine(texts_.typedFail);
    return FALSE;
  }
  KeepPositions(owner_->GetTSID(), result.Get());
  const std::string symbols = JoinSymbols(rows.Get());
  if (!KVSSetAccountHolding(owner_->GetTSID().c_str(), GetTradeId().c_str(), marketKind_, symbols.c_str())) {
    LogLine(texts_.holdingFail);
    return FALSE;
  }
  return TRUE;
}

std::string CHoldingHandler::JoinSymbols(ITSResultHolding* rows) const {
  std::string joined;
  for (int i = 0; i < rows->GetRowCount(); ++i) {
    HVP_HOLDING_ROW row{};
    if (!rows->GetRow(i, &row)) continue;
    std::string symbol = TrimRightWhitespace(RecordFieldText(row.symbol, sizeof row.symbol));
    if (symbol.empty()) continue;
    if (!joined.empty()) joined += kSymbolSeparator;
    joined += symbol;
  }
  return joined;
}

// ---- Securities -----------------------------------------------------------------------------------------------

CHoldingHanlderStock::CHoldingHanlderStock()
    : CHoldingHandler(HVP_MARKET_STOCK, kStockDateKind, true,
                      {nullptr, nullptr, "CTradeSvcKvc2::UpdateHolding() Cancel fail.\n",
                       "CTradeSvcKvc2::UpdateHolding() GetResult fail.\n",
                       "CTradeSvcKvc2::UpdateHolding() GetResultCode() is %d\n",
                       "CTradeSvcKvc2::UpdateHolding() HVPResult_QueryHolding fail.\n",
                       "CTradeSvcKvc2::UpdateHolding() KVSSetAccountHolding fail.\n"}) {}

BOOL CHoldingHanlderStock::Update(const StopCheck& stopped, std::atomic<int>* continueFlag) {
  return RunUpdate(stopped, continueFlag);
}

BOOL CHoldingHanlderStock::MakeRequest(ITSObject* service, int date, ITSRequest** out) {
  const HVP_QUERY_INFO2 query{date, kHoldingQuiet};
  return HVPRequest_QueryMyHolding(service, out, &query);
}

BOOL CHoldingHanlderStock::TypedResult(ITSResult* result, ITSResultHolding** out) {
  return HVPResult_QueryMyHolding(result, out);
}

void CHoldingHanlderStock::KeepPositions(const std::string& tsid, ITSResult* result) const {
  if (!KeepHeldPositions(tsid, GetTradeId(), result))
    LogLine("CHoldingHanlderStock::KeepPositions() KVSSetAccountPositions fail.\n");
}

// ---- Futures and options ----------------------------------------------------------------------------------------

CHoldingHanlderTFX::CHoldingHanlderTFX()
    : CHoldingHandler(HVP_MARKET_FUTURES, kFuturesDateKind, true,
                      {nullptr, nullptr, "CHoldingHanlderTFX::Update() Cancel fail.\n",
                       "CHoldingHanlderTFX::Update() GetResult fail.\n",
                       "CHoldingHanlderTFX::Update() GetResultCode() is %d\n",
                       "CHoldingHanlderTFX::Update() HVPResult_QueryHolding fail.\n",
                       "CHoldingHanlderTFX::Update() KVSSetAccountHolding fail.\n"}) {}

BOOL CHoldingHanlderTFX::Update(const StopCheck& stopped, std::atomic<int>* continueFlag) {
  return RunUpdate(stopped, continueFlag);
}

BOOL CHoldingHanlderTFX::MakeRequest(ITSObject* service, int date, ITSRequest** out) {
  TradeDefaultSetting setting;
  if (CDealMgr* deal = DealMgr()) deal->GetTradeDefaultSetting(deal->GetActServiceTSID(), &setting);
  const HVP_TFX_QUERYOI_INFO query{date,
                                   {kPositionValues[0], kPositionValues[1], kPositionValues[2],
                                    setting.values[TradeDefaultSetting::kPositionQueryValue], 0}};
  return HVPRequest_TFXQueryMyOI(service, out, &query);
}

BOOL CHoldingHanlderTFX::TypedResult(ITSResult* result, ITSResultHolding** out) {
  return HVPResult_TFXQueryMyOI(result, out);
}

std::string CHoldingHanlderTFX::JoinSymbols(ITSResultHolding* rows) const {
  std::vector<std::string> seen;
  std::string joined;
  auto add = [&](const char* field, std::size_t size) {
    std::string symbol = TrimRightWhitespace(RecordFieldText(field, size));
    if (symbol.empty() || std::find(seen.begin(), seen.end(), symbol) != seen.end()) return;
    seen.push_back(symbol);
    if (!joined.empty()) joined += kSymbolSeparator;
    joined += symbol;
  };
  for (int i = 0; i < rows->GetRowCount(); ++i) {
    HVP_HOLDING_ROW row{};
    if (!rows->GetRow(i, &row)) continue;
    add(row.symbol, sizeof row.symbol);
    add(row.symbol2, sizeof row.symbol2);
  }
  return joined;
}

// ---- Hong Kong ---------------------------------------------------------------------------------------------------

CHoldingHanlderHK::CHoldingHanlderHK()
    : CHoldingHandler(HVP_MARKET_HK, kHKDateKind, false,
                      {"CTradeSvcKvc2::UpdateHoldingHK() HVPRequest_HKQueryMyHolding fail.\n",
                       "CTradeSvcKvc2::UpdateHoldingHK() SetAccountInfo fail.\n",
                       "CTradeSvcKvc2::UpdateHoldingHK() Cancel fail.\n",
                       "CTradeSvcKvc2::UpdateHoldingHK() GetResult fail.\n",
                       "CTradeSvcKvc2::UpdateHoldingHK() GetResultCode() is %d\n",
                       "CTradeSvcKvc2::UpdateHoldingHK() HVPResult_HKQueryHolding fail.\n",
                       "CTradeSvcKvc2::UpdateHoldingHK() KVSSetAccountHolding fail.\n"}) {}

BOOL CHoldingHanlderHK::Update(const StopCheck& stopped, std::atomic<int>* continueFlag) {
  return RunUpdate(stopped, continueFlag);
}

BOOL CHoldingHanlderHK::MakeRequest(ITSObject* service, int date, ITSRequest** out) {
  const HVP_QUERY_INFO2 query{date, kHoldingQuiet};
  return HVPRequest_QueryHKMyHolding(service, out, &query);
}

BOOL CHoldingHanlderHK::TypedResult(ITSResult* result, ITSResultHolding** out) {
  return HVPResult_QueryHKMyHolding(result, out);
}
