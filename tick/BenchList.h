#pragma once
// CBenchList: a benchmark symbol list of a tick pane. Type 0 holds the symbols the market-data service names as
// the symbol's benchmarks plus up to five custom symbols of the user; type 1 the related symbols. Each entry has
// a shown flag. The tick settings hold one list of each type through shared pointers.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CStockKey;

class CBenchList {
 public:
  struct Entry {
    std::string symbol;
    bool shown = false;
    bool operator==(const Entry&) const = default;
  };

  // No items and five empty, hidden custom slots.
  explicit CBenchList(int type);

  // The list index a setting uses when nothing else is known.
  static int GetDefaultIndex();

  int GetType() const { return m_type; }
  std::vector<Entry>& GetItems() { return m_items; }
  const std::vector<Entry>& GetItems() const { return m_items; }
  std::vector<Entry>& GetExtraItems() { return m_extra; }
  const std::vector<Entry>& GetExtraItems() const { return m_extra; }

  int GetCount() const { return static_cast<int>(m_items.size()); }
  int GetShownCount() const;
  // Item indexes must be valid (callers loop over GetCount).
  BOOL IsShown(int i) const { return m_items.at(static_cast<size_t>(i)).shown; }
  std::string GetSymbol(int i) const { return m_items.at(static_cast<size_t>(i)).symbol; }
  void SetShown(int i, BOOL shown) { m_items.at(static_cast<size_t>(i)).shown = shown != FALSE; }

  int GetExtraCount() const { return static_cast<int>(m_extra.size()); }
  int GetExtraShownCount() const;
  // FALSE and an empty text out of range.
  BOOL IsExtraShown(int i) const;
  std::string GetExtraSymbol(int i) const;
  // FALSE for a slot beyond the fifth; otherwise grows the custom entries until slot i exists.
  BOOL EnsureExtraSlot(int i);
  void SetExtraSymbol(int i, const std::string& symbol);
  void SetExtraShown(int i, BOOL shown);

  // Gives every item of the other list the shown flag of this list's first item of the same id (exact case);
  // FALSE and nothing changed for a null list or one of another type.
  BOOL CopyShownFlagsTo(CBenchList* other) const;
  // Replaces the other list's custom entries by this list's; FALSE for a null list or one of another type.
  BOOL CopyExtraTo(CBenchList* other) const;

  // ---- The symbol's stored choices (nothing without a key or for a type other than 0 and 1) ----
  // The service's defaults: list 0 the symbol's benchmarks (shown by their default flag), list 1 the related
  // symbols (all shown); the items stay when the service has none.
  void FillDefaults(const CStockKey* key);
  // Reads the items under the list's name (its type too) and the custom entries; a name with nothing stored
  // gives an empty vector.
  void Load(const CStockKey* key);
  // Writes the items (type, ids, shown flags) under the list's name and commits the store.
  void Save(const CStockKey* key) const;
  // Writes list 0's custom entries (empty slots too) and commits the store; nothing for list 1.
  void SaveExtra(const CStockKey* key) const;

  bool operator==(const CBenchList&) const = default;

 private:
  static int CountShown(const std::vector<Entry>& entries);
  static void ReadEntries(const CStockKey* key, const std::string& name, int* type, std::vector<Entry>& out);
  static void WriteEntries(const CStockKey* key, const std::string& name, int type, const std::vector<Entry>& in);

  int m_type;
  std::vector<Entry> m_items;
  std::vector<Entry> m_extra;
};
