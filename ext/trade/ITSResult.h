#pragma once
// The answer of a trade request, and its typed forms (HVPResult_Login, HVPResult_ChangePwd,
// HVPResult_CASignCheck). Reference counted like the other proxy objects.

#include <cstdint>
#include <string>

#include "ext/trade/TradeRecords.h"
#include "platform/core/WinTypes.h"

class ITSResult {
 public:
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;
  // 0 success.
  virtual int GetResultCode() = 0;
  virtual std::string GetErrorCode() = 0;
  virtual std::string GetDescription() = 0;
  // The answer as text, for the answers that are text (a mixed data query's Info, which the account report views
  // parse or show); empty for the others.
  virtual std::string GetResultText() = 0;

 protected:
  virtual ~ITSResult() = default;
};

class ITSResultLogin {
 public:
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;
  virtual int GetResultCode() = 0;
  virtual std::int64_t GetServerTime() = 0;
  virtual std::string GetErrorCode() = 0;
  virtual std::string GetDescription() = 0;
  virtual BOOL GetQuoteAccInfo(HVP_QUOTEACCINFO* out) = 0;
  // Authorisation data of a kind (0 exchanges, 1 news, 2 applications): the data and its length; FALSE when
  // the login carried none of that kind.
  virtual BOOL GetAuthData(int kind, std::string* data, int* length) = 0;
  virtual std::string GetTradeUID() = 0;
  virtual std::string GetAuthKey() = 0;
  virtual int GetAccCount() = 0;
  virtual BOOL GetAccInfo(int index, AccInfo* out) = 0;
  virtual int GetCACount() = 0;
  virtual BOOL GetCAInfo(int index, HVP_CAINFO* out) = 0;
  virtual std::string GetPermission() = 0;
  virtual std::string GetExtra() = 0;
  virtual std::string GetUserExtra() = 0;
  virtual std::string GetTradeExtra() = 0;
  virtual std::string GetVersion() = 0;
  virtual BOOL IsTestAccount() = 0;
  // The trading dates of the login: trading-date and account-date records with their kinds.
  virtual int GetTDateCount() = 0;
  virtual BOOL GetTDate(int index, int* kind, HVP_TDATEINFO* out) = 0;
  virtual int GetAccTDateCount() = 0;
  virtual BOOL GetAccTDate(int index, int* kind, HVP_ACCTDATEINFO* out) = 0;

 protected:
  virtual ~ITSResultLogin() = default;
};

// The trading dates of a trading-date request (HVPResult_TDate).
class ITSResultTDate {
 public:
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;
  virtual std::int64_t GetServerTime() = 0;
  virtual int GetTDateCount() = 0;
  virtual BOOL GetTDate(int index, int* kind, HVP_TDATEINFO* out) = 0;
  virtual int GetAccTDateCount() = 0;
  virtual BOOL GetAccTDate(int index, int* kind, HVP_ACCTDATEINFO* out) = 0;

 protected:
  virtual ~ITSResultTDate() = default;
};

// The broker's answers to an order request (HVPResult_Order), one per order sent.
class ITSResultOrder {
 public:
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;
  virtual int GetAnswerCount() = 0;
  // FALSE for an index without an answer; otherwise whether the broker booked the order, with its number,
  // trading date (yyyymmdd text) and id, and the answer's code and text.
  virtual BOOL GetAnswer(int index, BOOL* booked, std::string* orderNo, std::string* tdate, std::string* oid,
                         std::string* code, std::string* message) = 0;

 protected:
  virtual ~ITSResultOrder() = default;
};

// The rows of a holdings or open-positions query (HVPResult_QueryMyHolding, HVPResult_QueryHKMyHolding,
// HVPResult_TFXQueryMyOI), in the order the server answered them.
class ITSResultHolding {
 public:
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;
  virtual int GetRowCount() = 0;
  virtual BOOL GetRow(int index, HVP_HOLDING_ROW* out) = 0;

 protected:
  virtual ~ITSResultHolding() = default;
};

class ITSResultChangePwd {
 public:
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;
  virtual BOOL IsRefused() = 0;
  virtual std::string GetCode() = 0;
  virtual std::string GetDescription() = 0;

 protected:
  virtual ~ITSResultChangePwd() = default;
};

class ITSResultCASignCheck {
 public:
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;
  virtual BOOL GetFlag() = 0;
  virtual std::string GetText() = 0;

 protected:
  virtual ~ITSResultCASignCheck() = default;
};

// The rows of a report query (HVPResult_QueryAll and kin) as one list of records it owns: reference counted,
// records copied out by index.
template <class Record>
class ITSResultRecords {
 public:
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;
  virtual int GetCount() = 0;
  virtual BOOL GetRecord(int index, Record* out) = 0;

 protected:
  virtual ~ITSResultRecords() = default;
};

// The order and fill lists also take a refreshed record: one of the same order (fill) replaces its record, any
// other is added at the end. *index is where it now stands, *isNew whether it was added; FALSE for an empty
// record (no order number).
template <class Record>
class ITSResultMergeRecords : public ITSResultRecords<Record> {
 public:
  virtual BOOL MergeRecord(const Record& record, int* index, BOOL* isNew) = 0;

 protected:
  ~ITSResultMergeRecords() override = default;
};

using ITSResultQueryAll = ITSResultMergeRecords<HVP_QUERYORDER_RECORD>;
using ITSResultQueryMatch = ITSResultMergeRecords<HVP_QUERYMATCH_RECORD>;
using ITSResultHKQueryMergeOrder = ITSResultMergeRecords<HVP_QUERYORDER_RECORD_HK>;
using ITSResultHKQueryMatch = ITSResultMergeRecords<HVP_QUERYMATCH_RECORD_HK>;
using ITSResultTFXQueryAll = ITSResultMergeRecords<HVP_TFX_QUERYORDER_RECORD>;
using ITSResultTFXQueryMatch = ITSResultMergeRecords<HVP_TFX_QUERYMATCH_RECORD>;
using ITSResultQueryHolding = ITSResultRecords<HVP_HOLDING>;
// The open positions of a futures and options account with their figures (HVPResult_TFXQueryOI and kin).
using ITSResultTFXQueryOI = ITSResultRecords<HVP_TFX_QUERYOI_RECORD>;
// The steps of one order (HVPResult_QueryOrderDetail, HVPResult_TFXQueryOrderDetail), oldest first.
using ITSResultQueryOrderDetail = ITSResultRecords<HVP_QUERYORDERDETAIL_RECORD>;
using ITSResultTFXQueryOrderDetail = ITSResultRecords<HVP_TFX_QUERYORDERDETAIL_RECORD>;

// The synchronous refresh of one order (HVPGet_QueryOrderMatch and kin): the order's record and its fills,
// oldest first.
template <class OrderRecord, class MatchRecord>
class ITSResultOrderMatch {
 public:
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;
  virtual BOOL GetOrder(OrderRecord* out) = 0;
  virtual int GetMatchCount() = 0;
  virtual BOOL GetMatch(int index, MatchRecord* out) = 0;

 protected:
  virtual ~ITSResultOrderMatch() = default;
};

using ITSResultStockOrderMatch = ITSResultOrderMatch<HVP_QUERYORDER_RECORD, HVP_QUERYMATCH_RECORD>;
using ITSResultTFXOrderMatch = ITSResultOrderMatch<HVP_TFX_QUERYORDER_RECORD, HVP_TFX_QUERYMATCH_RECORD>;
