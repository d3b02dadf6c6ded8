#pragma once
// CMultiOrderLayout: which column of a multi-order grid shows what. The multi-order lists share one table of
// seventeen columns; the broker's grids have one of their own per market (stocks fourteen, Hong Kong thirteen,
// futures and options eleven), with the row's delete and send actions in one cell. The views and the rows ask a
// layout for the column of a role (the kMultiCol* numbers, which are the lists' own columns) and for the role
// of a column, so one piece of code edits, sends and draws every grid.

#include <vector>

#include "platform/core/WinTypes.h"
#include "trade/views/MultiOrderConstants.h"

// Roles the broker's grids add to the lists' columns.
// The Hong Kong market of a row, as the active service's report configuration names it.
constexpr int kMultiRoleMarket = 17;
// A Hong Kong row's choice between a reserved (1) and a normal (0) order.
constexpr int kMultiRoleChoice = 18;
constexpr int kMultiRoleCount = 19;

struct MultiOrderColumnDef {
  int role;
  bool check;       // a check-box column
  UINT caption;     // string id of the heading
  int width;
  int image;        // heading picture, -1 for none
  bool resizable;
  UINT alignment;   // DT_CENTER or DT_RIGHT or DT_LEFT
  bool editable;    // a click on its cell edits the row
  bool visible;     // shown at first
  bool sortable;
};

class CMultiOrderLayout {
 public:
  explicit CMultiOrderLayout(std::vector<MultiOrderColumnDef> columns);

  // The lists' table, and the broker grids' tables by market (a deal kind: 4 Hong Kong, 1 to 3 and 6 futures and
  // options, any other stocks).
  static const CMultiOrderLayout& List();
  static const CMultiOrderLayout& BrokerStock();
  static const CMultiOrderLayout& BrokerHongKong();
  static const CMultiOrderLayout& BrokerFutOpt();
  static const CMultiOrderLayout& BrokerForDeal(int dealType);

  int Count() const { return static_cast<int>(m_columns.size()); }
  const MultiOrderColumnDef& Column(int column) const { return m_columns[static_cast<size_t>(column)]; }
  // The column showing a role, -1 when the layout has none. The broker grids' send action is in the delete
  // action's column.
  int ColumnOf(int role) const;
  // The role of a column (its first, for the actions cell the delete action), -1 outside the table.
  int RoleOf(int column) const;
  // Whether the row's delete and send actions share one cell (the left half deletes, the right half sends).
  bool ActionsInOneCell() const { return m_columnOf[kMultiColSend] == m_columnOf[kMultiColDelete]; }

 private:
  std::vector<MultiOrderColumnDef> m_columns;
  int m_columnOf[kMultiRoleCount];
};
