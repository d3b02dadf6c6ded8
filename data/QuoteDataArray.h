#pragma once
// One row of a quote table: the row key, the symbol's attribute list and trade unit, and one cell per column,
// made from the symbol's stock key by the quote-field rules and refreshed cell by cell.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/QuoteDataItem.h"
#include "platform/core/WinTypes.h"

class CQuoteDataBuf;
class CFieldTextMap;
class CStockKey;

class CQuoteDataArray {
 public:
  virtual ~CQuoteDataArray() = default;

  int m_rowKey = 0;
  std::vector<std::string> m_attrList;
  int m_tradeUnit = 1;

  // Throws std::out_of_range outside 0..count-1.
  CQuoteDataItem& GetItem(int n);
  int GetItemCount() const { return static_cast<int>(m_items.size()); }
  std::vector<CQuoteDataItem>& Items() { return m_items; }
  // The cell of a field through the buffer's column map; FALSE when the map lacks it or it lies outside the row.
  BOOL GetFieldItem(const CQuoteDataBuf& buffer, int field, CQuoteDataItem& out) const;
  // Fills the attribute list from the key's extended attribute "V1" entries; nothing without a key.
  void SetStockKey(const CStockKey* key);
  // Blanks the cells of dynamic fields ("--", missing value).
  void BlankDynamicFields();

  // ---- making cells ----
  // A cell of any field not made by the warrant calculation.
  static void FormatField(const CStockKey* key, const CStockKey* underlying, const CStockKey* related, int field,
                          CQuoteDataItem& item, std::int64_t flashTime);
  // A cell of the warrant-calculation fields; nothing for other fields.
  static void CalcWarrantField(const CStockKey* key, const CStockKey* underlying, int field, CQuoteDataItem& item,
                               std::int64_t flashTime, const std::vector<double>& inputs);
  // Whether the user may see the exchange of the key's symbol.
  static BOOL HasExchRight(const CStockKey* key);

  // ---- fills and updates over the columns of the buffer ----
  void FillItems(const CStockKey* key, const std::vector<int>& fields, int columnCount);
  void FillQuoteItems(const CQuoteDataBuf& buffer, const CStockKey* key, const CStockKey* underlying,
                      const CStockKey* related, const std::vector<double>& inputs,
                      std::map<int, std::string>* textMap, bool visible);
  // Remakes the cells of the filter field (all with a filter below 1) and keeps those that changed; 1 when any.
  int UpdateItems(const CQuoteDataBuf& buffer, const CStockKey* key, const CStockKey* underlying,
                  const CStockKey* related, const std::vector<double>& inputs, CFieldTextMap* textMap, BOOL force,
                  int filter, std::int64_t flashTime);

 private:
  std::vector<CQuoteDataItem> m_items;
};
