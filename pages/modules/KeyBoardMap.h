#pragma once
// CKeyBoardMap: turns a key text typed into a page (such as "*25") into a number the page window acts on.
// Kind 1 is the page window's map of mode keys ("*25"); kind 3 the K-chart pane's codes ("*84" or "/84", by the
// keyboard type); kind 4 the tick pane's commands ("/99"). The keyboard type changes kinds 1 and 4 not.

#include <functional>
#include <map>
#include <string>

#include "platform/core/WinTypes.h"

class CKeyBoardMap {
 public:
  CKeyBoardMap() = default;

  // Fills the map of a kind; FALSE for a kind without a map (the map is then empty).
  BOOL LoadKeyMap(int kind, int keyboardType);
  // TRUE with the number of the text; FALSE when the map holds no such text or refuses it now.
  BOOL Lookup(const std::string& text, int& number) const;
  int GetKind() const { return m_kind; }

  // The user's order-return class (0, 1, 2 or 4 from the login), handed down at start-up; 0 without a source.
  static void SetOrderReturnClassSource(std::function<int()> source);
  static int GetOrderReturnClass();

 private:
  BOOL LoadKChartMap(int keyboardType);

  int m_kind = 0;
  std::map<std::string, int, std::less<>> m_map;
};
