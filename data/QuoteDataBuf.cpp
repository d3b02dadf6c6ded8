#include "data/QuoteDataBuf.h"

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "controls/StockValueFormat.h"
#include "data/FieldTextMap.h"
#include "data/QuoteFieldRules.h"
#include "data/StockList.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "ext/symbols/SymbolConstants.h"
#include "util/TitleList.h"
#include "platform/core/TextCompare.h"

namespace {

// Holds one reference on the buffer's list while a fill runs.
class ListRef {
 public:
  explicit ListRef(CStockList* list) : list_(list) {
    if (list_) list_->AddRef();
  }
  ~ListRef() {
    if (list_) list_->Release();
  }
  ListRef(const ListRef&) = delete;
  ListRef& operator=(const ListRef&) = delete;

 private:
  CStockList* list_;
};

bool IsUnitField(int field) {
  return field == kFieldPriceBase || field == kFieldOddLotTotalVolume || field == kTickFieldVolume ||
         field == kFieldTotalVolume || (field >= kFieldBidOrderCount && field <= kFieldOuterInnerRatio) ||
         field == kFieldTradedValue;
}

std::int64_t FlashNow() { return static_cast<std::int64_t>(std::time(nullptr)) + 1; }

}  // namespace

BOOL LookupSymbolNumber(const std::string& id, double& number, const std::map<std::string, double>* table) {
  number = kMissingDoubleValue;
  if (table == nullptr || table->empty()) return FALSE;
  auto it = table->find(id);
  if (it == table->end()) return FALSE;
  number = it->second;
  return TRUE;
}

void CQuoteDataBuf::Clear() {
  RemoveAllRows();
  m_columns.clear();
}

void CQuoteDataBuf::SetColumns(const std::vector<int>& fields) {
  m_columns.clear();
  int next = 0;
  for (int field : fields)
    if (m_columns.emplace(field, next).second) ++next;
}

int CQuoteDataBuf::SetColumns(const CTitleList& titles) {
  std::vector<int> fields;
  for (int row = 0; row < titles.GetFieldRowCount(); ++row)
    for (int column = 0; column < titles.GetCount(); ++column) fields.push_back(titles.GetFieldID(row, column));
  SetColumns(fields);
  return titles.GetCount();
}

void CQuoteDataBuf::BuildRowKeyMap(const std::vector<int>& keys) {
  m_rowIndex.clear();
  for (size_t i = 0; i < keys.size(); ++i) m_rowIndex[keys[i]] = static_cast<int>(i);
}

int CQuoteDataBuf::GetColumn(int field) const {
  if (m_columns.empty()) return -1;
  auto it = m_columns.find(field);
  return it == m_columns.end() ? -1 : it->second;
}

void CQuoteDataBuf::LoadRows(CStockkeyPoolMgr& pool, const std::vector<std::string>& ids,
                             const std::vector<int>& fields, const std::vector<int>& rowKeys) {
  ListRef ref(m_list);
  RemoveAllRows();
  SetColumns(fields);
  int unit = 1;
  for (size_t i = 0; i < rowKeys.size(); ++i) {
    auto row = std::make_unique<CQuoteDataArray>();
    row->m_rowKey = rowKeys[i];
    const int k = rowKeys[i];
    CStockKey* key = k >= 0 && k < static_cast<int>(ids.size()) ? pool.GetPoolStockKey(ids[k]) : nullptr;
    if (key != nullptr) unit = key->GetField(kFieldTradeUnit);
    row->m_tradeUnit = unit;
    row->FillItems(key, fields, GetColumnCount());
    m_rows.push_back(std::move(row));
  }
  BuildRowKeyMap(rowKeys);
}

void CQuoteDataBuf::LoadQuoteRows(CStockkeyPoolMgr& pool, CStockkeyPoolMgr* underlyingPool,
                                  CStockkeyPoolMgr* relatedPool, CStockList& list, const std::vector<int>& fields,
                                  const std::vector<int>& rowKeys, std::map<int, std::string>* textMap,
                                  const CQuoteLoadOptions& options) {
  ListRef ref(m_list);
  RemoveAllRows();
  SetColumns(fields);
  BuildRowKeyMap(rowKeys);
  int unit = 1;
  for (int k : rowKeys) {
    auto row = std::make_unique<CQuoteDataArray>();
    std::string own;
    list.GetSymbolID(k, own, FALSE);
    CStockKey* key = own.empty() ? nullptr : pool.GetPoolStockKey(own);
    row->SetStockKey(key);
    double in1 = kMissingDoubleValue, in2 = kMissingDoubleValue, in3 = kMissingDoubleValue;
    CStockKey* underlying = nullptr;
    CStockKey* related = nullptr;
    std::string under;
    if ((options.underlyingLookups || options.relatedLookups) && key != nullptr && underlyingPool != nullptr) {
      GetUnderlyingSymbol(key, under, FALSE);
      if (under.empty() && !options.currentSymbol.empty() && EqualsNoCase(options.currentSymbol, own)) under = own;
      underlying = under.empty() ? nullptr : underlyingPool->GetPoolStockKey(under);
      if (underlying == nullptr && !under.empty()) underlying = pool.GetPoolStockKey(under);
      if (!LookupSymbolNumber(under, in1, options.table1) || !(in1 > 0)) LookupSymbolNumber(own, in1, options.table1);
      if (options.useTable2 && options.underlyingLookups) LookupSymbolNumber(under, in2, options.table2);
      if (options.useTable3 && options.underlyingLookups) LookupSymbolNumber(own, in3, options.table3);
      if (relatedPool != nullptr && options.relatedSymbols != nullptr) {
        auto it = options.relatedSymbols->find(own);
        if (it != options.relatedSymbols->end()) related = relatedPool->GetPoolStockKey(it->second);
      }
    }
    std::vector<double> inputs = options.inputs;
    inputs.push_back(in1);
    const bool matches = (options.currentSymbol.empty() && under.empty()) ||
                         (!options.currentSymbol.empty() &&
                          (EqualsNoCase(options.currentSymbol, own) || EqualsNoCase(options.currentSymbol, under)));
    if (options.useTable2 && options.underlyingLookups && matches) inputs.push_back(in2);
    if (options.useTable3 && options.underlyingLookups && matches) {
      // The calculator reads its inputs by place (volatility, rate, years): without a rate table the years
      // still go third, after a missing rate, or they would be read as the rate.
      if (!options.useTable2) inputs.push_back(kMissingDoubleValue);
      inputs.push_back(in3);
    }
    row->FillQuoteItems(*this, key, underlying, related, inputs, textMap, options.visibleRows.count(k) > 0);
    row->m_rowKey = k;
    if (key != nullptr) unit = key->GetField(kFieldTradeUnit);
    row->m_tradeUnit = unit;
    m_rows.push_back(std::move(row));
  }
}

void CQuoteDataBuf::LoadOptionRows(CStockkeyPoolMgr& pool, CStockkeyPoolMgr* underlyingPool,
                                   const std::vector<std::string>& ids, const std::vector<int>& fields,
                                   const std::vector<int>& rowKeys, const std::vector<double>& inputs, bool reset) {
  if (ids.empty() || rowKeys.size() != ids.size()) return;
  ListRef ref(m_list);
  if (reset) {
    RemoveAllRows();
    m_rowIndex.clear();
    m_symbols.clear();
  }
  SetColumns(fields);
  for (size_t i = 0; i < ids.size(); ++i) {
    CStockKey* key = pool.GetPoolStockKey(ids[i]);
    if (key == nullptr || key->GetSymbolID().empty()) continue;
    CQuoteDataArray* row = nullptr;
    std::unique_ptr<CQuoteDataArray> fresh;
    auto known = m_symbols.find(key->GetSymbolID());
    if (known != m_symbols.end()) {
      row = FindRow(static_cast<int>(known->second));
    } else {
      fresh = std::make_unique<CQuoteDataArray>();
      fresh->m_rowKey = rowKeys[i];
      m_rowIndex[rowKeys[i]] = static_cast<int>(m_symbols.size());
      m_symbols[key->GetSymbolID()] = rowKeys[i];
      row = fresh.get();
    }
    if (row == nullptr) continue;
    row->SetStockKey(key);
    row->m_tradeUnit = key->GetField(kFieldTradeUnit);
    std::string under;
    GetUnderlyingSymbol(key, under, FALSE);
    CStockKey* underlying = underlyingPool && !under.empty() ? underlyingPool->GetPoolStockKey(under) : nullptr;
    row->FillQuoteItems(*this, key, underlying, nullptr, inputs, nullptr, false);
    if (fresh) m_rows.push_back(std::move(fresh));
  }
}

int CQuoteDataBuf::UpdateField(const CStockKey* key, const CStockKey* underlying, const CStockKey* related,
                               const std::vector<double>& inputs, int rowKey, CFieldTextMap* textMap, BOOL force,
                               int filter) {
  CQuoteDataArray* row = FindRow(rowKey);
  if (key == nullptr || row == nullptr) return 0;
  const int result = row->UpdateItems(*this, key, underlying, related, inputs, textMap, force, filter, FlashNow());
  const int v79 = key->GetField(kFieldChangeRatio);
  if (v79 != kQuoteMissing) {
    if (v79 > m_max161) m_max161 = v79;
    if (v79 < m_min161) m_min161 = v79;
  }
  CQuoteDataItem item;
  if (row->GetFieldItem(*this, kFieldScaleBar, item) && item.GetValue() > m_max160) m_max160 = item.GetValue();
  return result;
}

int CQuoteDataBuf::UpdateOptionRow(const CStockKey* key, const CStockKey* underlying, int rowKey,
                                   CFieldTextMap* textMap, const std::vector<double>& inputs, BOOL force, int filter) {
  if (key == nullptr) return 0;
  if (CQuoteDataArray* row = FindRow(rowKey))
    row->UpdateItems(*this, key, underlying, nullptr, inputs, textMap, force, filter, FlashNow());
  TrackField161Range(key);
  return 0;
}

void CQuoteDataBuf::ResetRows() {
  for (auto& row : m_rows) row->BlankDynamicFields();
}

void CQuoteDataBuf::SetRowFlags(int rowKey, int value) {
  if (CQuoteDataArray* row = FindRow(rowKey))
    for (CQuoteDataItem& item : row->Items()) item.SetFlag(value);
}

CQuoteDataArray* CQuoteDataBuf::FindRow(int rowKey) const {
  if (m_rowIndex.empty()) return nullptr;
  auto it = m_rowIndex.find(rowKey);
  if (it == m_rowIndex.end() || it->second < 0 || it->second >= static_cast<int>(m_rows.size())) return nullptr;
  return m_rows[it->second].get();
}

int CQuoteDataBuf::GetRowKey(int index) const {
  if (index < 0 || index >= static_cast<int>(m_rows.size())) return -1;
  return m_rows[index]->m_rowKey;
}

const CQuoteDataItem* CQuoteDataBuf::FindItem(int rowKey, int field) const {
  const CQuoteDataArray* row = FindRow(rowKey);
  if (row == nullptr) return nullptr;
  static const CQuoteDataItem kDefault;
  const int column = GetColumn(field);
  if (column < 0 || column >= row->GetItemCount()) return &kDefault;
  return &const_cast<CQuoteDataArray*>(row)->GetItem(column);
}

int CQuoteDataBuf::GetFieldValue(int rowKey, int field, std::string& text) const {
  const CQuoteDataItem* item = FindItem(rowKey, field);
  if (item == nullptr) return kQuoteMissing;
  text = item->GetText();
  return item->GetValue();
}

double CQuoteDataBuf::GetFieldDouble(int rowKey, int field, int unit, std::string& text) const {
  const CQuoteDataItem* item = FindItem(rowKey, field);
  if (item == nullptr) return std::numeric_limits<double>::min();
  text = item->GetText();
  double value = item->GetValue();
  if (unit > 0 && value >= 0 && IsUnitField(field)) value *= unit;
  return value;
}

int CQuoteDataBuf::GetFieldHighlight(int rowKey, int field) const {
  const CQuoteDataItem* item = FindItem(rowKey, field);
  return item ? item->GetHighlight() : kQuoteMissing;
}

int CQuoteDataBuf::GetFieldFlag(int rowKey, int field) const {
  const CQuoteDataItem* item = FindItem(rowKey, field);
  return item ? item->GetFlag() : kQuoteMissing;
}

void CQuoteDataBuf::CalcRange(int field, int& max, int& min) {
  max = 0;
  min = 0;
  const int column = GetColumn(field);
  if (column < 0) return;
  for (const auto& row : m_rows) {
    if (column >= row->GetItemCount()) continue;
    const int value = row->GetItem(column).GetValue();
    if (value == kQuoteMissing) continue;
    if (value > max) max = value;
    if (value < min) min = value;
  }
}

void CQuoteDataBuf::CalcField161Range() { CalcRange(kFieldRangeBar, m_max161, m_min161); }
void CQuoteDataBuf::CalcField160Range() { CalcRange(kFieldScaleBar, m_max160, m_min160); }

int CQuoteDataBuf::TrackField161Range(const CStockKey* key) {
  if (key == nullptr) return 0;
  const int value = key->GetField(kFieldChangeRatio);
  if (value == kQuoteMissing) return 0;
  if (value > m_max161) {
    m_max161 = value;
    return 1;
  }
  if (value < m_min161) {
    m_min161 = value;
    return 1;
  }
  return 0;
}

int CQuoteDataBuf::TrackField160Max(const CStockKey* key) {
  if (key == nullptr) return 0;
  std::string text;
  if (key->GetDoubleFieldString(kFieldScaleBar, text) == kMissingDoubleValue) return 0;
  const int value = static_cast<int>(std::atof(text.c_str()) * 10000);
  if (value <= m_max160) return 0;
  m_max160 = value;
  return 1;
}
