#pragma once
// The in-memory table behind every multi-symbol quote table: one row per symbol, one cell per column, filled
// from the symbols' stock keys and refreshed cell by cell on each data notification, so the grids repaint and
// flash only what changed. Rows are found by row key, cells by field id.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/QuoteDataArray.h"
#include "platform/core/WinTypes.h"

class CFieldTextMap;
class CStockKey;
class CStockList;
class CStockkeyPoolMgr;
class CTitleList;

// The quote pane's load options: which rows are visible and where the calculator inputs come from.
struct CQuoteLoadOptions {
  std::map<int, int> visibleRows;
  const std::map<std::string, double>* table1 = nullptr;  // by underlying, then by the row's own symbol
  std::string currentSymbol;
  const std::map<std::string, double>* table2 = nullptr;  // by underlying
  bool useTable2 = false;
  const std::map<std::string, double>* table3 = nullptr;  // by the row's own symbol
  bool useTable3 = false;
  const std::map<std::string, std::string>* relatedSymbols = nullptr;
  bool underlyingLookups = false;
  bool relatedLookups = false;
  std::vector<double> inputs;
};

// The number stored under a symbol; -2147483648.0 and FALSE when the table is missing, empty or lacks it.
BOOL LookupSymbolNumber(const std::string& id, double& number, const std::map<std::string, double>* table);

class CQuoteDataBuf {
 public:
  explicit CQuoteDataBuf(void* owner = nullptr, bool worker = false) : m_owner(owner) { (void)worker; }
  virtual ~CQuoteDataBuf() = default;

  void Clear();
  void RemoveAllRows() { m_rows.clear(); }
  void SetStockList(CStockList* list) { m_list = list; }
  void SetTitleTable(void* table) { m_titleTable = table; }
  // A field gets the next column the first time it is seen; a repeat keeps its first column.
  void SetColumns(const std::vector<int>& fields);
  // From a title list's fields (rows by columns); returns the number of title columns.
  int SetColumns(const CTitleList& titles);
  void BuildRowKeyMap(const std::vector<int>& keys);
  int GetColumn(int field) const;
  int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
  const std::map<int, int>& GetColumnMap() const { return m_columns; }

  // ---- loads ----
  // Pool load: one row per key, cells in the order of the field list.
  void LoadRows(CStockkeyPoolMgr& pool, const std::vector<std::string>& ids, const std::vector<int>& fields,
                const std::vector<int>& rowKeys);
  // Quote-pane load: row k is the list's entry k; columns from the fields.
  void LoadQuoteRows(CStockkeyPoolMgr& pool, CStockkeyPoolMgr* underlyingPool, CStockkeyPoolMgr* relatedPool,
                     CStockList& list, const std::vector<int>& fields, const std::vector<int>& rowKeys,
                     std::map<int, std::string>* textMap, const CQuoteLoadOptions& options);
  // Option-pane load: symbols seen before keep their row.
  void LoadOptionRows(CStockkeyPoolMgr& pool, CStockkeyPoolMgr* underlyingPool, const std::vector<std::string>& ids,
                      const std::vector<int>& fields, const std::vector<int>& rowKeys,
                      const std::vector<double>& inputs, bool reset);

  // ---- updates ----
  int UpdateField(const CStockKey* key, const CStockKey* underlying, const CStockKey* related,
                  const std::vector<double>& inputs, int rowKey, CFieldTextMap* textMap, BOOL force, int filter);
  int UpdateOptionRow(const CStockKey* key, const CStockKey* underlying, int rowKey, CFieldTextMap* textMap,
                      const std::vector<double>& inputs, BOOL force, int filter);
  void ResetRows();
  void SetRowFlags(int rowKey, int value);

  // ---- reading ----
  CQuoteDataArray* FindRow(int rowKey) const;
  int GetRowCount() const { return static_cast<int>(m_rows.size()); }
  int GetRowKey(int index) const;
  BOOL HasSymbolRow(const std::string& id) const { return m_symbols.count(id) > 0; }
  // The cell's value and text; kQuoteMissing (text untouched) without a row, 0 and "" without the field.
  int GetFieldValue(int rowKey, int field, std::string& text) const;
  double GetFieldDouble(int rowKey, int field, int unit, std::string& text) const;
  int GetFieldHighlight(int rowKey, int field) const;
  int GetFieldFlag(int rowKey, int field) const;

  // ---- ranges of fields 160 and 161 over the rows ----
  void CalcField161Range();
  void CalcField160Range();
  int TrackField161Range(const CStockKey* key);
  int TrackField160Max(const CStockKey* key);
  int GetField161Max() const { return m_max161; }
  int GetField161Min() const { return m_min161; }
  int GetField160Max() const { return m_max160; }
  int GetField160Min() const { return m_min160; }

 private:
  const CQuoteDataItem* FindItem(int rowKey, int field) const;
  void CalcRange(int field, int& max, int& min);

  std::vector<std::unique_ptr<CQuoteDataArray>> m_rows;
  CStockList* m_list = nullptr;
  void* m_titleTable = nullptr;
  std::map<int, int> m_columns;
  std::map<int, int> m_rowIndex;
  std::map<std::string, double> m_symbols;
  int m_max161 = 0, m_min161 = 0;
  int m_max160 = 0, m_min160 = 0;
  void* m_owner = nullptr;
};
