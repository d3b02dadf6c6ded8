#pragma once
// What a user does to a multi-order grid's cells in the tests: lists orders in it as another trade view hands them
// over, and clicks a row's cell (or the picker button at its left end), answering the list the click opens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/trade/Order.h"
#include "ext/ui/KvtReportCtrl.h"
#include "ext/ui/ViewConstants.h"
#include "platform/ui/Menu.h"
#include "trade/views/VierEvoruM.h"

// The orders handed to the grid as a batch; whether it listed them.
inline bool ListInGrid(CVierEvoruM* grid, std::vector<COrder*> orders) {
  return grid->SendMessage(WM_TRADE_VIEW_COMMAND, kTradeViewCmdAddOrders, reinterpret_cast<LPARAM>(&orders)) != 0;
}

// A click on a row's cell of a role (with onButton on the picker button at its left end, else near its right
// end), the list it opens answered with an entry (-1: none); the entries offered.
inline std::vector<std::string> PickInCell(CVierEvoruM* grid, int row, int role, int entry, bool onButton = false) {
  CKvtReportCtrl* cells = grid->GetGrid();
  CReportColumn* column = cells->FindColumn(grid->ColumnOf(role));
  CRect cell;
  for (int shown = 0; shown < cells->GetColumnCount(); ++shown) {
    if (cells->GetColumn(shown) == column) {
      EXPECT_TRUE(cells->GetCellRect(row, shown, &cell));
    }
  }
  std::vector<std::string> offered;
  const CMenu::TrackResponder previous = CMenu::SetTrackResponder([&](const CMenu& menu) -> UINT {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) offered.push_back(menu.GetMenuString(i, MF_BYPOSITION));
    return entry < 0 ? 0u : menu.GetMenuItemID(entry);
  });
  const int x = onButton ? cell.left + 4 : cell.right - 4;
  cells->ClickRowAsUser(row, column, CPoint(x, cell.top + cell.Height() / 2));
  CMenu::SetTrackResponder(previous);
  return offered;
}
