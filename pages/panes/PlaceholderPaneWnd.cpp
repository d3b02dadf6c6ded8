/*
 * Handles symbol and list messages by writing them to the current mode data, then invalidates the
 * window so that OnDraw builds its text afresh from that same data. The pane's own code keeps no
 * copy of either value, so what it draws follows the mode data at the time of painting.
 */
#include "pages/panes/PlaceholderPaneWnd.h"

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "ext/symbols/ListID.h"
#include "pages/model/ModeData.h"
#include "pages/panes/ModeSettingsSheets.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "platform/ui/DC.h"


BOOL CPlaceholderPaneWnd::GetSymbol(std::string& symbol) {
  CModeData* data = GetCurModeData();
  return data != nullptr && data->GetSymbolID(symbol);
}

CListID* CPlaceholderPaneWnd::GetListID() {
  CModeData* data = GetCurModeData();
  return data != nullptr ? data->GetListID(1) : nullptr;
}

std::string CPlaceholderPaneWnd::GetDisplayText() const {
  std::string text = GetModeName();
  // GetSymbol is not const, so the cast is needed to call it from this const method.
  auto* self = const_cast<CPlaceholderPaneWnd*>(this);
  std::string symbol;
  // Each further line brings its own leading line break, so a missing symbol leaves no blank line
  // between name and list.
  if (self->GetSymbol(symbol) && !symbol.empty()) text += "\n" + symbol;
  std::string list;
  if (self->GetListIDString(list)) text += "\n" + list;
  return text;
}

BOOL CPlaceholderPaneWnd::TakeSymbol(const char* symbol, BOOL force) {
  CModeData* data = GetCurModeData();
  if (!IsReady() || data == nullptr || symbol == nullptr) return FALSE;
  // Force overrides the lock alone; SetSymbolID can still refuse the symbol, and then nothing is
  // repainted.
  if (data->IsSymbolLocked() && !force) return FALSE;
  if (!data->SetSymbolID(symbol, TRUE, 0)) return FALSE;
  Invalidate();
  return TRUE;
}

BOOL CPlaceholderPaneWnd::TakeListID(WPARAM listId, LPARAM text) {
  CModeData* data = GetCurModeData();
  if (!IsReady() || data == nullptr) return FALSE;
  CListID id;
  // Works on a local copy, so text from the message goes into that copy and not into the sender's
  // list. The text replaces the data but keeps the type; without a list, the type is that of a
  // default CListID.
  if (listId != 0) id = *reinterpret_cast<const CListID*>(listId);
  if (text != 0) id.SetData(id.GetType(), reinterpret_cast<const char*>(text), 1);
  // Tested before the store, so a refused type leaves the list in the mode data as it was.
  if (!data->AcceptsListType(id.GetType())) return FALSE;
  data->SetListID(id);
  Invalidate();
  return TRUE;
}

LRESULT CPlaceholderPaneWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PANE_SYMBOL:
      return TakeSymbol(reinterpret_cast<const char*>(wParam), FALSE);
    case WM_PANE_FORCE_SYMBOL:
      return TakeSymbol(reinterpret_cast<const char*>(wParam), TRUE);
    case WM_PANE_LISTID:
      return TakeListID(wParam, lParam);
    default:
      return CPaneWnd::WindowProc(message, wParam, lParam);
  }
}

BOOL CPlaceholderPaneWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) != ID_PANE_SETTINGS) return CPaneWnd::OnCommand(wParam, lParam);
  EditModeSettings(GetModeSettingsSheet(GetModeNo()));
  return TRUE;
}

void CPlaceholderPaneWnd::OnDraw(CDC* dc) {
  CRect rect;
  GetClientRect(&rect);
  // The colour set's own text colour on its background, which every scheme keeps readable.
  CColorSet* colors = GetWndColorSet(this);
  dc->FillSolidRect(rect, colors != nullptr ? colors->GetColor(CLR_BACKGROUND) : RGB(0, 0, 0));
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(colors != nullptr ? colors->GetColor(CLR_TEXT) : RGB(255, 255, 255));
  rect.DeflateRect(kPlaceholderTextMargin, kPlaceholderTextMargin);
  // DT_NOPREFIX draws an ampersand in a name as itself instead of underlining the next character.
  dc->DrawText(GetDisplayText(), &rect, DT_LEFT | DT_TOP | DT_NOPREFIX);
}
