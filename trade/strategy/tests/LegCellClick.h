#pragma once
// What a user does to a strategy deal view's leg cells in the tests: a click on a quantity or price cell, on its
// picker button or beside it, answering the list the click opens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/ui/KvtReportCtrl.h"
#include "platform/ui/Menu.h"
#include "trade/strategy/ViewStrategyDeal.h"

// A click on a leg's quantity or price cell: on the picker button at its left end the list of the column's
// picker (onButton), else near its right end; the list answered with an entry (-1: none). The entries offered.
inline std::vector<std::string> ClickLegCell(CViewStrategyDeal& deal, int row, int column, int entry, bool onButton) {
  CKvtReportCtrl* report = deal.GetReport();
  CRect cell;
  EXPECT_TRUE(report->GetCellRect(row, column, &cell));
  std::vector<std::string> offered;
  const CMenu::TrackResponder previous = CMenu::SetTrackResponder([&](const CMenu& menu) -> UINT {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) offered.push_back(menu.GetMenuString(i, MF_BYPOSITION));
    return entry < 0 ? 0u : menu.GetMenuItemID(entry);
  });
  const int x = onButton ? cell.left + 4 : cell.right - 4;
  report->ClickRowAsUser(row, report->FindColumn(column), CPoint(x, cell.top + cell.Height() / 2));
  CMenu::SetTrackResponder(previous);
  return offered;
}
