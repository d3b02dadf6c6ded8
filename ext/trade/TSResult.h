#pragma once
// The answer of a trade request as the proxy keeps it: result code, error-code text and description, and the
// typed part its request kind carries. The transport that talks to the trade server builds one with Create;
// HVPResult_Login, _ChangePwd, _CASignCheck and _TDate give the typed views of it.

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "ext/trade/ITSResult.h"

struct TSLoginResultData {
  std::int64_t serverTime = 0;
  bool hasQuoteAccount = false;
  HVP_QUOTEACCINFO quoteAccount{};
  std::map<int, std::string> authData;  // kind -> data
  std::string tradeUid;
  std::string authKey;
  std::vector<AccInfo> accounts;
  std::vector<HVP_CAINFO> caInfos;
  std::string permission;
  std::string extra;
  std::string userExtra;
  std::string tradeExtra;
  std::string version;
  bool testAccount = false;
  std::vector<std::pair<int, HVP_TDATEINFO>> tdates;
  std::vector<std::pair<int, HVP_ACCTDATEINFO>> accTdates;
};

struct TSTDateResultData {
  std::int64_t serverTime = 0;
  std::vector<std::pair<int, HVP_TDATEINFO>> tdates;
  std::vector<std::pair<int, HVP_ACCTDATEINFO>> accTdates;
};

// The rows of a holdings query and the market kind it asked about (1 securities, 2 futures and options,
// 3 Hong Kong).
struct TSHoldingResultData {
  int market = 0;
  std::vector<HVP_HOLDING_ROW> rows;
  // The same rows with their quantities, for the holding reports.
  std::vector<HVP_HOLDING> holdings;
  // A futures and options account's open positions with their figures, for the open-interest view.
  std::vector<HVP_TFX_QUERYOI_RECORD> positions;
};

// The records of a report query (the day's orders or fills of one kind), in the order the server answered them.
template <class Record>
struct TSRecordsData {
  std::vector<Record> rows;
};

// The answer of a mixed data query: its Info element as text.
struct TSTextResultData {
  std::string text;
};

struct TSChangePwdResultData {
  bool refused = false;
  std::string code;
  std::string description;
};

struct TSSignCheckResultData {
  bool flag = false;
  std::string text;
};

// The broker's answer to one order: booked or refused, its number, date and id when booked, and the answer's
// code and text.
struct TSOrderAnswer {
  bool booked = false;
  std::string orderNo;
  std::string tdate;
  std::string oid;
  std::string code;
  std::string message;
};

struct TSOrderResultData {
  std::vector<TSOrderAnswer> answers;
};

class CTSResult final : public ITSResult {
 public:
  using Payload = std::variant<std::monostate, TSLoginResultData, TSChangePwdResultData, TSSignCheckResultData,
                               TSTDateResultData, TSHoldingResultData, TSOrderResultData,
                               TSRecordsData<HVP_QUERYORDER_RECORD>, TSRecordsData<HVP_QUERYMATCH_RECORD>,
                               TSRecordsData<HVP_QUERYORDER_RECORD_HK>, TSRecordsData<HVP_QUERYMATCH_RECORD_HK>,
                               TSRecordsData<HVP_TFX_QUERYORDER_RECORD>, TSRecordsData<HVP_TFX_QUERYMATCH_RECORD>,
                               TSRecordsData<HVP_QUERYORDERDETAIL_RECORD>,
                               TSRecordsData<HVP_TFX_QUERYORDERDETAIL_RECORD>, TSTextResultData>;

  // A new result holding one reference.
  static CTSResult* Create(int code, std::string errorCode, std::string description, Payload payload = {});

  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override;
  int GetResultCode() override { return code_; }
  std::string GetErrorCode() override { return errorCode_; }
  std::string GetDescription() override { return description_; }
  std::string GetResultText() override {
    const auto* text = std::get_if<TSTextResultData>(&payload_);
    return text != nullptr ? text->text : std::string();
  }

  const Payload& GetPayload() const { return payload_; }

 private:
  CTSResult(int code, std::string errorCode, std::string description, Payload payload);
  ~CTSResult() override;
  std::atomic<ULONG> refs_{1};
  const int code_;
  const std::string errorCode_;
  const std::string description_;
  Payload payload_;
};

// The typed views (each holds a reference to the result); null when the result carries another kind.
ITSResultLogin* CreateLoginResultView(CTSResult* result);
ITSResultChangePwd* CreateChangePwdResultView(CTSResult* result);
ITSResultCASignCheck* CreateSignCheckResultView(CTSResult* result);
ITSResultTDate* CreateTDateResultView(CTSResult* result);
ITSResultOrder* CreateOrderResultView(CTSResult* result);
// The holdings view of a result of that market kind; null for another kind.
ITSResultHolding* CreateHoldingResultView(CTSResult* result, int market);
