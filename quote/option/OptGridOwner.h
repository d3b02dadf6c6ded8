#pragma once
// What an option chain grid reads of the pane that owns it whenever it paints or is clicked: the rows of its
// side, the field of each column, the top row, the sort mark, the arbitrage values, the settings and the key
// pool. The option chain pane implements it; the grids keep no quotes of their own.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/WinTypes.h"

class COptionModeData;
class CQuoteDataBuf;
class CStockkeyPoolMgr;
struct OptionContract;

// Arbitrage values by (data row, column id); option::kMissingArbitrage stands for no value.
using OptionArbitrageMap = std::map<std::pair<int, UINT>, double>;

// The column position, order and grid id of the sort column; column -1 when unsorted.
struct OptionSortMark {
  int column = -1;
  int order = 0;
  UINT gridId = 0;
};

class IOptGridOwner {
 public:
  virtual ~IOptGridOwner() = default;
  // The rows of a grid's side and of the other side (the call grid leaves the other side empty) and the pool of
  // the shown contracts' keys; FALSE without a page.
  virtual BOOL GetGridRows(UINT gridId, std::vector<OptionContract*>& own, std::vector<OptionContract*>& other,
                           CStockkeyPoolMgr*& pool) = 0;
  // The quote field (or arbitrage id) of a column position; FALSE while the pane has no columns.
  virtual BOOL GetColumnField(int column, UINT& field) const = 0;
  virtual int GetRowCount() const = 0;
  // The first shown row; -1 without a chain.
  virtual int GetTopRow() const = 0;
  virtual OptionSortMark GetSortMark() const = 0;
  virtual CQuoteDataBuf* GetGridQuoteBuf(UINT gridId) const = 0;
  virtual const OptionArbitrageMap& GetArbitrageValues() const = 0;
  // The product symbol the pane shows ("TXO.TF") and its underlying ("FITXN*1.TF").
  virtual std::string GetProductSymbol() const = 0;
  virtual std::string GetUnderlyingID() const = 0;
  virtual COptionModeData* GetOptionModeData() const = 0;
  virtual int GetVisibleRows() const = 0;
  // The strike text nearest the spot's price; empty without one.
  virtual std::string GetAtTheMoneyStrike() const = 0;
  // The grid's first scrolled column changed; a column width changed (the pane keeps the widths).
  virtual void SetFirstColumn(int column) = 0;
  virtual void SaveColumnWidths() = 0;
  // A double click on a row handed its cell to the trade side: the row's symbol goes to the linked panes.
  virtual void OnContractTraded(const std::string& symbol) = 0;
};
