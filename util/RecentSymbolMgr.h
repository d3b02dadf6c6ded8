#pragma once
// The symbols the user opened last, most recent first (at most 50), kept in the registry under the
// application's key, section "VeskaSymbolEntry", values "VeskaSymbol #1" ...; and the height of the symbol
// box's drop-down window.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CRecentSymbolList {
 public:
  static constexpr int kMaxEntries = 50;
  static constexpr size_t kMaxIdLength = 259;

  // The most-recently-used rule: a listed ID (without regard to case) moves to the front, a new one pushes the
  // last entry out.
  void Add(const std::string& id);
  void Remove(int index);
  int GetSize() const { return static_cast<int>(m_entries.size()); }
  const std::string& operator[](int index) const { return m_entries[static_cast<size_t>(index)]; }
  const std::vector<std::string>& Entries() const { return m_entries; }
  // Reads the stored entries, keeping those with an exchange part that the lookup (when given) knows.
  void ReadList(const std::function<bool(const std::string&, const std::string&)>& lookup);
  BOOL WriteList() const;

 private:
  std::vector<std::string> m_entries;
};

class CRecentSymbolMgr {
 public:
  // The stock manager's symbol lookup (symbol part, exchange part) → known; handed over at start-up.
  using Lookup = std::function<bool(const std::string& symbol, const std::string& exchange)>;
  static void SetSymbolLookup(Lookup lookup);

  virtual ~CRecentSymbolMgr();
  BOOL AddSymbol(const std::string& id);
  BOOL LoadList();
  BOOL SaveList();
  void Clear();
  BOOL EnsureList();
  // Entries most recent first (empty without a list).
  std::vector<std::string> GetSymbols() const;
  // -1 when not stored or the program's key is not set.
  int GetSymbolWindowHeight() const;
  void SetSymbolWindowHeight(int height);

 private:
  std::unique_ptr<CRecentSymbolList> m_list;
};

CRecentSymbolMgr& RecentSymbolMgr();
