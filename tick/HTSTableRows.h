#pragma once
// CHTSTableRows: the rows and columns of the tick pane's tick table with column sets, without the window: the
// column set a symbol type takes and the rows of the trade series whose time is a valid time of day, examined
// once each as the series grows.

#include <string>
#include <vector>

#include "ext/symbols/FieldNumbers.h"
#include "tick/TickDepthStats.h"

class CStockKey;

class CHTSTableRows {
 public:
  static constexpr int kSeries = 39;
  static constexpr int kTimeField = kTickFieldTime;
  static constexpr int kSetCount = 5;
  // The set before a symbol chooses one.
  static constexpr int kInitialSet = 1;

  // The column set of a symbol type, and a set's tick fields left to right (set 4's for a set out of range).
  static int ColumnSetOfType(int symbolType);
  static const std::vector<int>& ColumnSet(int set);

  // Follows the key's series: a reset, or a series that holds fewer entries than before (started again),
  // examines every entry anew; otherwise only the entries not examined yet. TRUE when rows were added.
  bool Rebuild(const CStockKey* key, bool reset);
  const std::vector<int>& GetShown() const { return m_shown; }

  // A row cell of a column code for a series entry: its text and colours (prices as the depth view colours them,
  // noPrice at 0 or missing; the tick quantity by the side of field 53); nothing for a code no set shows.
  static DepthStatCell Cell(const CStockKey* key, int entry, int code, const std::string& noPrice);

 private:
  int m_examined = 0;
  std::vector<int> m_shown;
};
