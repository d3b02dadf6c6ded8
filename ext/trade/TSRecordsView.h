#pragma once
// The typed views of a report query's result (HVPResult_QueryAll and kin): each holds its own copy of the
// result's records (a refreshed record merged into one view changes no other view), optionally only the
// records of one symbol.

#include <atomic>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "ext/trade/ITSResult.h"
#include "ext/trade/TSResult.h"
#include "ext/trade/TradeProxyConstants.h"
#include "platform/core/TextCompare.h"

namespace tsrecords {

inline std::string Field(const char* text, std::size_t size) { return RecordFieldText(text, size); }

// What names one order (its number and trading date) and one fill (the broker's fill id, else the order with
// the fill's time): a refreshed record of the same name replaces the old one.
inline std::string KeyOf(const HVP_QUERYORDER_RECORD& r) {
  return Field(r.orderNo, sizeof(r.orderNo)) + "|" + Field(r.tdate, sizeof(r.tdate));
}
inline std::string KeyOf(const HVP_QUERYORDER_RECORD_HK& r) { return KeyOf(r.order); }
inline std::string KeyOf(const HVP_TFX_QUERYORDER_RECORD& r) {
  return Field(r.orderNo, sizeof(r.orderNo)) + "|" + Field(r.tdate, sizeof(r.tdate));
}
template <class Fill>
std::string FillKey(const Fill& r) {
  const std::string omid = Field(r.omid, sizeof(r.omid));
  if (!omid.empty()) return omid + "|" + Field(r.tdate, sizeof(r.tdate));
  return Field(r.orderNo, sizeof(r.orderNo)) + "|" + Field(r.matchDate, sizeof(r.matchDate)) + "|" +
         Field(r.matchTime, sizeof(r.matchTime));
}
inline std::string KeyOf(const HVP_QUERYMATCH_RECORD& r) { return FillKey(r); }
inline std::string KeyOf(const HVP_QUERYMATCH_RECORD_HK& r) { return FillKey(r.match); }
inline std::string KeyOf(const HVP_TFX_QUERYMATCH_RECORD& r) { return FillKey(r); }

template <class Record>
std::string OrderNoOf(const Record& r) {
  return Field(r.orderNo, sizeof(r.orderNo));
}
inline std::string OrderNoOf(const HVP_QUERYORDER_RECORD_HK& r) { return OrderNoOf(r.order); }
inline std::string OrderNoOf(const HVP_QUERYMATCH_RECORD_HK& r) { return OrderNoOf(r.match); }

template <class Record>
std::string SymbolOf(const Record& r) {
  return Field(r.symbol, sizeof(r.symbol));
}
inline std::string SymbolOf(const HVP_QUERYORDER_RECORD_HK& r) { return SymbolOf(r.order); }
inline std::string SymbolOf(const HVP_QUERYMATCH_RECORD_HK& r) { return SymbolOf(r.match); }
// The steps of one order carry no symbol: they are never filtered.
inline std::string SymbolOf(const HVP_QUERYORDERDETAIL_RECORD&) { return std::string(); }
inline std::string SymbolOf(const HVP_TFX_QUERYORDERDETAIL_RECORD&) { return std::string(); }

template <class Interface, class Record>
class CRecordsView : public Interface {
 public:
  CRecordsView(CTSResult* result, const std::vector<Record>& rows, const std::string& symbolFilter)
      : result_(result) {
    result_->AddRef();
    for (const Record& row : rows) {
      if (symbolFilter.empty() || SymbolOf(row) == symbolFilter) rows_.push_back(row);
    }
  }
  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override {
    ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }
  int GetCount() override { return static_cast<int>(rows_.size()); }
  BOOL GetRecord(int index, Record* out) override {
    if (out == nullptr || index < 0 || index >= GetCount()) return FALSE;
    *out = rows_[static_cast<std::size_t>(index)];
    return TRUE;
  }

 protected:
  ~CRecordsView() override { result_->Release(); }
  std::vector<Record> rows_;

 private:
  CTSResult* result_;
  std::atomic<ULONG> refs_{1};
};

// The records' places by their names, taken once when the view is made: a notice's merge into a day of
// thousands of records finds its record at once instead of naming every record again. Of records of one name
// the first counts, as a merge replaces only the first.
template <class Record>
class CMergeView final : public CRecordsView<ITSResultMergeRecords<Record>, Record> {
 public:
  CMergeView(CTSResult* result, const std::vector<Record>& rows, const std::string& symbolFilter)
      : CRecordsView<ITSResultMergeRecords<Record>, Record>(result, rows, symbolFilter) {
    places_.reserve(this->rows_.size());
    for (std::size_t i = 0; i < this->rows_.size(); ++i) places_.emplace(KeyOf(this->rows_[i]), i);
  }
  BOOL MergeRecord(const Record& record, int* index, BOOL* isNew) override {
    if (OrderNoOf(record).empty()) return FALSE;
    auto& rows = this->rows_;
    const auto [place, added] = places_.emplace(KeyOf(record), rows.size());
    if (added) {
      rows.push_back(record);
    } else {
      rows[place->second] = record;
    }
    if (index != nullptr) *index = static_cast<int>(place->second);
    if (isNew != nullptr) *isNew = added ? TRUE : FALSE;
    return TRUE;
  }

 private:
  std::unordered_map<std::string, std::size_t> places_;
};

// The merge view of a result that carries records of that type; null for any other result.
template <class Record>
ITSResultMergeRecords<Record>* CreateMergeView(CTSResult* result, const std::string& symbolFilter) {
  if (result == nullptr) return nullptr;
  const auto* data = std::get_if<TSRecordsData<Record>>(&result->GetPayload());
  if (data == nullptr) return nullptr;
  return new CMergeView<Record>(result, data->rows, symbolFilter);
}

// The steps of an order detail result; null for any other result.
template <class Record>
class CDetailRecordsView final : public CRecordsView<ITSResultRecords<Record>, Record> {
 public:
  using CRecordsView<ITSResultRecords<Record>, Record>::CRecordsView;
};
template <class Record>
ITSResultRecords<Record>* CreateDetailView(CTSResult* result) {
  if (result == nullptr) return nullptr;
  const auto* data = std::get_if<TSRecordsData<Record>>(&result->GetPayload());
  if (data == nullptr) return nullptr;
  return new CDetailRecordsView<Record>(result, data->rows, std::string());
}

class CHoldingRecordsView final : public CRecordsView<ITSResultQueryHolding, HVP_HOLDING> {
 public:
  using CRecordsView::CRecordsView;
};

// The holding records of a holdings result of that market kind; null for another result.
inline ITSResultQueryHolding* CreateHoldingRecordsView(CTSResult* result, int market) {
  if (result == nullptr) return nullptr;
  const auto* data = std::get_if<TSHoldingResultData>(&result->GetPayload());
  if (data == nullptr || data->market != market) return nullptr;
  return new CHoldingRecordsView(result, data->holdings, std::string());
}

class CPositionRecordsView final : public CRecordsView<ITSResultTFXQueryOI, HVP_TFX_QUERYOI_RECORD> {
 public:
  using CRecordsView::CRecordsView;
};

// The open positions of a futures and options holdings result (only the filter's contract when it is not
// empty); null for another result.
inline ITSResultTFXQueryOI* CreatePositionRecordsView(CTSResult* result, const std::string& symbolFilter) {
  if (result == nullptr) return nullptr;
  const auto* data = std::get_if<TSHoldingResultData>(&result->GetPayload());
  if (data == nullptr || data->market != HVP_MARKET_FUTURES) return nullptr;
  return new CPositionRecordsView(result, data->positions, symbolFilter);
}

}  // namespace tsrecords
