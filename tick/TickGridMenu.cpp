// The tick grid's context menu: the page's symbol menu for the hovered symbol, with the add-to-list and
// send-price items, whose chosen command the tick pane carries out for that row's symbol.
#include <memory>
#include <string>

#include "controls/StockValueFormat.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"
#include "tick/TickGrid.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

CTickPaneWnd* CTickGrid::OwnerTickPane() const {
  for (CWnd* wnd = GetParent(); wnd != nullptr; wnd = wnd->GetParent())
    if (auto* pane = dynamic_cast<CTickPaneWnd*>(wnd)) return pane;
  return nullptr;
}

BOOL CTickGrid::OnContextMenu(CPoint screen) {
  CTickPaneWnd* pane = OwnerTickPane();
  if (pane == nullptr) return FALSE;
  CTickModeData* data = pane->GetTickModeData();
  // In the Hong Kong layout the page inside the pane keeps its own active window.
  if (data == nullptr || data->GetLayout() != kTickLayoutHongKong) pane->ActivateFrame();
  CPoint point = screen;
  ScreenToClient(GetSafeHwnd(), &point);
  int row = -1, column = -1, header = -1;
  CRect cell, headerRect;
  const bool onCell = HitTest(point.x, point.y, &row, &column, &cell) != FALSE;
  if (!onCell && !HitTestHeaderColumn(point.x, point.y, &header, &headerRect)) return TRUE;
  const int display = m_firstRow + row;
  if (!onCell || display >= static_cast<int>(m_rowKeys.size()) || m_hoverRow < 0) return FALSE;
  const int item = GetRowItem(display);
  CStockKey* key = RowKey(item);
  UINT command = 0;
  if (m_hoverRow == row && IsLinkField(GetColumnField(column)) && key != nullptr) {
    std::unique_ptr<CMenu> menu = pane->CreateSymbolMenu(key->GetAttr());
    std::string symbol;
    GetListSymbol(symbol, m_rowKeys, item, TRUE);
    pane->SetPickedSymbol(key->GetSymbolID());
    pane->AnnounceSymbol(symbol, pane->GetListID());
    if (menu != nullptr) {
      pane->AppendSymbolMenuTail(menu.get());
      CPoint corner(cell.left, cell.bottom);
      ClientToScreen(GetSafeHwnd(), &corner);
      command = menu->TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, corner.x, corner.y, this);
    }
  }
  if (m_cache != nullptr && display < static_cast<int>(m_cache->size())) pane->OnPopupCommand(command, key);
  return TRUE;
}
