/*
 * Adds a frame to the news list: the base class draws and places everything first, then the frame
 * is drawn over it and the grid is moved in by its width. Loading, notifications and scrolling
 * stay with the base.
 */
#include "tick/TickNewsHKModuleWnd.h"

#include "config/ColorSet.h"
#include "pages/panes/PaneMessages.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "tick/TickNewsGrid.h"

namespace ticknewshk {

constexpr int kColorFrame = 70;
// The grid stands one pixel inside the frame on the left, the top and the bottom.
constexpr int kFrameInset = 1;

}  // namespace ticknewshk

void CTickNewsHKModuleWnd::OnSymbolChanged() {
  // The page repaints its modules after a symbol change; the list only builds itself again.
  ResetNews();
}

void CTickNewsHKModuleWnd::DrawFrame(CDC* dc) {
  CColorSet* colours = GetColorSet();
  if (dc == nullptr || colours == nullptr) return;
  CRect client;
  GetClientRect(&client);
  const COLORREF frame = colours->GetColor(ticknewshk::kColorFrame);
  dc->Draw3dRect(client, frame, frame);
}

void CTickNewsHKModuleWnd::OnDraw(CDC* dc) {
  // Without settings or an owner pane neither the background nor the frame is drawn.
  if (GetModeData() == nullptr || FindOwnerPane() == nullptr) return;
  CTickNewsWnd::OnDraw(dc);
  DrawFrame(dc);
}

void CTickNewsHKModuleWnd::DrawBackground(CDC* dc, int scale) {
  CTickNewsWnd::DrawBackground(dc, scale);
  DrawFrame(dc);
}

void CTickNewsHKModuleWnd::LayoutChildren(int width, int height) {
  CTickNewsWnd::LayoutChildren(width, height);
  CTickNewsGridEx* grid = GetGrid();
  if (grid == nullptr || grid->GetSafeHwnd() == nullptr) return;
  CRect place;
  grid->GetWindowRect(&place);
  CRect mine;
  GetWindowRect(&mine);
  // Turns screen coordinates into this window's. The base has just placed the grid anew, so the
  // inset does not add up over calls: 0, 0, 200, 100 becomes 1, 1, 200, 99.
  place.OffsetRect(-mine.left, -mine.top);
  place.left += ticknewshk::kFrameInset;
  place.top += ticknewshk::kFrameInset;
  place.bottom -= ticknewshk::kFrameInset;
  grid->MoveWindow(place);
}

BOOL CTickNewsHKModuleWnd::CalcColumnWidths(std::vector<int>& widths, int width) {
  // Resolved before the inset is taken off, because the base would read -2 as the full client
  // width again.
  if (width < 0) {
    CRect client;
    GetClientRect(&client);
    width = client.Width();
  }
  return CTickNewsWnd::CalcColumnWidths(widths, width - ticknewshk::kFrameInset);
}

LRESULT CTickNewsHKModuleWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Ends the message here; the mouse move below still goes on to the base.
  if (message == WM_PANE_SYNC_SYMBOL) return 0;
  if (message == WM_MOUSEMOVE) ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
  return CTickNewsWnd::WindowProc(message, wParam, lParam);
}
