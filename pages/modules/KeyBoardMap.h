#pragma once
// CKeyBoardMap: turns a key text typed into a window (such as "*25" or "/84") into the number the window acts on.
// Each window that takes typed codes loads its own kind: 1 the page window's mode keys, 2 the main frame's
// workspace keys, 3 the K-chart pane's codes, 4 the tick pane's commands, 5 the bid/ask pane's, 6 the symbol box's
// short page numbers. Kinds 3 and 4 follow the keyboard type ('*' for type 0, '/' otherwise).

#include <functional>
#include <map>
#include <string>

#include "platform/core/WinTypes.h"

class CKeyBoardMap {
 public:
  CKeyBoardMap() = default;
  virtual ~CKeyBoardMap() = default;

  // Empties the map and fills it with the table of a kind; FALSE for a kind without a table (the map stays
  // empty). A keyboard type kind 3 has no table for leaves it empty too.
  BOOL LoadKeyMap(int kind, int keyboardType);
  // TRUE with the number of the text; FALSE when the map holds no such text or refuses it now.
  BOOL Lookup(const std::string& text, int& number) const;
  // Empties code; FALSE when the text is not in the map. Otherwise TRUE, with the page number that number 0 and 1
  // stand for ("981", "891"); another number leaves the code empty.
  BOOL TranslateCode(const std::string& text, std::string& code) const;
  int GetKind() const { return m_kind; }
  size_t GetCount() const { return m_map.size(); }

  // The user's order-return class (0, 1, 2 or 4 from the login), handed down at start-up; 0 without a source.
  static void SetOrderReturnClassSource(std::function<int()> source);
  static int GetOrderReturnClass();

 private:
  BOOL LoadKChartMap(int keyboardType);

  int m_kind = 0;
  std::map<std::string, int, std::less<>> m_map;
};
