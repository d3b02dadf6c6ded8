/*
 * Builds a pop-up of the cell's values, runs it at the cell's lower left corner and turns the
 * command picked back into the entry's value.
 */
#include "trade/views/ReportCellList.h"

#include "ext/ui/KvtReportCtrl.h"
#include "platform/ui/Menu.h"
#include "platform/ui/WindowPlacement.h"

int PickFromReportCell(CWnd* owner, const CKvtReportCtrl& report, int row, int column,
                       const std::vector<std::pair<int, std::string>>& entries, int current, UINT menuBase) {
  CMenu menu;
  menu.CreatePopupMenu();
  for (const auto& entry : entries)
    menu.AppendMenu(MF_STRING | (entry.first == current ? MF_CHECKED : 0), menuBase + static_cast<UINT>(entry.first),
                    entry.second);
  CRect cell;
  report.GetCellRect(row, column, &cell);
  CPoint at(cell.left, cell.bottom);
  ::ClientToScreen(report.GetSafeHwnd(), &at);
  const UINT picked = menu.TrackPopupMenu(TPM_RETURNCMD, at.x, at.y, owner);
  // A base of 0x7300 and a value of 2 come back as 0x7302; a dismissed menu gives 0.
  for (const auto& entry : entries)
    if (picked == menuBase + static_cast<UINT>(entry.first)) return entry.first;
  return -1;
}
