/*
 * Runs a tick pane cut down to one quote board, on settings it holds itself. The constructor
 * stores tick mode data in the pane's own pane data, and the getters hand that out whatever mode
 * is asked, so the inherited tick code works on it. InitialUpdate writes the fixed settings before
 * the base update reads them. Clicks and the context menu are tested against the symbol text's
 * rectangle to decide whether they concern the bound symbol. The put variant swaps the board
 * class, the symbol menu and the tab refresh through virtual methods.
 */
#include "market/panes/CallQuotePaneWnd.h"

#include <cstdint>
#include <memory>

#include "ext/symbols/ListID.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "market/MarketConstants.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneMessages.h"
#include "pages/model/PageModelConstants.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/Cursor.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"
#include "tick/TickModuleConstants.h"
#include "tick/TickChildWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"

CCallQuotePaneWnd::CCallQuotePaneWnd() {
  m_paneData.SetModeNo(PM_TICK);
  // GetOwnTickModeData dereferences this entry without a null test, so it has to exist before any
  // other method touches the settings.
  m_paneData.AddModeData(std::make_unique<CTickModeData>(), PM_TICK);
}

CCallQuotePaneWnd::~CCallQuotePaneWnd() = default;

// The method is const but callers get a writable pointer to the member; the pane keeps ownership.
CPaneData* CCallQuotePaneWnd::GetPaneData() const { return const_cast<CPaneData*>(&m_paneData); }

CModeData* CCallQuotePaneWnd::GetModeData(int /*mode*/) const { return m_paneData.GetModeData(PM_TICK); }

CTickModeData& CCallQuotePaneWnd::GetOwnTickModeData() const {
  return *static_cast<CTickModeData*>(m_paneData.GetModeData(PM_TICK));
}

const CRuntimeClass* CCallQuotePaneWnd::GetChildClass(int kind) const {
  if (kind < kTickKindFirst || kind > kTickKindLast) return nullptr;
  // The tick pane keeps a window for each of its kinds: the others are placeholders it never shows.
  return kind == kTickKindQuote ? BoardClass() : RUNTIME_CLASS(CTickKindPlaceholderWnd);
}

void CCallQuotePaneWnd::ApplyFixedSettings() {
  CTickModeData& data = GetOwnTickModeData();
  // A list of its own kind: the pane never takes a first symbol from a watch list.
  CListID list;
  list.SetData(kOptBoardListType, std::string(), 1);
  data.SetListID(list);
  data.SetLayout(kOptBoardLayout);
  data.SetSubchart(kTickKindQuote);
  // The rotation list holds just the kind chosen as subchart above. GetChildClass gives a real
  // window for that kind alone, so the three places have to change together.
  data.SetRotatePaneID({static_cast<UINT>(kTickKindQuote)});
  data.SetShowTab(0);
  data.SetInd(0);
  data.SetShowInd(0);
  data.SetShowBenchmark(false);
  ApplyOwnerFont();
}

// The values are stored as well as applied, because each InitialUpdate runs ApplyOwnerFont again
// and reads them from the members.
void CCallQuotePaneWnd::SetOwnerFont(int size, const std::string& textFace, const std::string& digitFace) {
  m_ownerFontSize = size;
  m_ownerTextFace = textFace;
  m_ownerDigitFace = digitFace;
  ApplyOwnerFont();
}

void CCallQuotePaneWnd::ApplyOwnerFont() {
  CTickModeData& data = GetOwnTickModeData();
  if (m_ownerFontSize > 0) {
    data.SetFontSize(m_ownerFontSize);
    data.SetTextFontFace(m_ownerTextFace);
    data.SetDigitFontFace(m_ownerDigitFace);
    data.SetUseDefaultFace(FALSE);
  } else {
    // Only the flag changes here; a size and faces written earlier stay in the settings.
    data.SetUseDefaultFace(TRUE);
  }
}

void CCallQuotePaneWnd::InitialUpdate() {
  ApplyFixedSettings();
  if (RefreshesTabs() && GetSafeHwnd() != nullptr) UpdateTabs();
  CTickPaneWnd::InitialUpdate();
}

BOOL CCallQuotePaneWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(static_cast<std::uintptr_t>(wParam));
  // The frame's own commands go to the main frame; without one they do nothing.
  if (IsTickModuleFrameCommand(id)) {
    // The frame interface is cast across to CWnd, which gives null when there is no frame or it is
    // no window. TRUE is returned either way, so the tick pane never sees these commands.
    if (auto* frame = dynamic_cast<CWnd*>(GetPaneMainFrame(this))) frame->SendMessage(WM_COMMAND, id, 0);
    return TRUE;
  }
  return CTickPaneWnd::OnCommand(wParam, lParam);
}

BOOL CCallQuotePaneWnd::OnSetCursor() {
  ::SetCursor(LoadCursor(nullptr, IDC_ARROW));
  return TRUE;
}

BOOL CCallQuotePaneWnd::ShowSymbolInBox(CPoint point) {
  std::string symbol;
  if (GetStockKey() == nullptr || !GetSymbolTextRect().PtInRect(point) || !GetOwnTickModeData().GetSymbolID(symbol))
    return FALSE;
  if (CPageViewWnd::IRoutingFrame* frame = CPageViewWnd::GetRoutingFrame(this))
    frame->ShowInSymbolEdit(symbol, FALSE, FALSE, -1);
  // The result tells that the point hit the symbol text, and is TRUE even when no routing frame
  // was found.
  return TRUE;
}

void CCallQuotePaneWnd::OnLButtonDown(UINT flags, CPoint point) {
  ShowSymbolInBox(point);
  // Not the tick pane's click: the board has no alert mark, group line or page to link.
  CPaneWnd::OnLButtonDown(flags, point);
}

void CCallQuotePaneWnd::OnLButtonDblClk(UINT flags, CPoint point) {
  // Unlike the single click, which always goes on to the base, a double click on the symbol text
  // stops here.
  if (!ShowSymbolInBox(point)) CPaneWnd::OnLButtonDblClk(flags, point);
}

std::unique_ptr<CMenu> CCallQuotePaneWnd::BuildSymbolMenu() const {
  // Needs a bound key: ShowBoardContextMenu tests for null before it calls this.
  std::unique_ptr<CMenu> menu = CreateSymbolMenu(GetStockKey()->GetAttr());
  if (menu == nullptr) return nullptr;
  menu->AppendMenu(MF_SEPARATOR, 0, std::string());
  menu->AppendMenu(MF_STRING, ID_PANE_ADD_TO_LIST, LoadString(kTickTextMoreFunctions));
  return menu;
}

std::unique_ptr<CMenu> CPutQuotePaneWnd::BuildSymbolMenu() const {
  IPaneMainFrame* frame = GetPaneMainFrame(this);
  std::unique_ptr<CMenu> menu = frame != nullptr ? frame->CreateSymbolMenuFor(GetStockKey()->GetAttr()) : nullptr;
  if (menu != nullptr) menu->AppendMenu(MF_STRING, ID_PANE_ADD_TO_LIST, LoadString(kTickTextMoreFunctions));
  return menu;
}

BOOL CCallQuotePaneWnd::ShowBoardContextMenu(CPoint screen) {
  const CRect symbolRect = GetSymbolTextRect();
  CPoint point = screen;
  // The hit test needs client coordinates, while the parent's message takes the untouched screen
  // point.
  ScreenToClient(GetSafeHwnd(), &point);
  if (!symbolRect.PtInRect(point)) {
    // Off the symbol the chain's own menu opens.
    if (CWnd* parent = GetParent())
      parent->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(GetSafeHwnd()), MAKELPARAM(screen.x, screen.y));
    return FALSE;
  }
  CStockKey* key = GetStockKey();
  if (key == nullptr) return FALSE;
  std::unique_ptr<CMenu> menu = BuildSymbolMenu();
  if (menu == nullptr) return FALSE;
  // Announced only once the menu exists, so a failed build leaves no trace.
  AnnounceSymbol(key->GetSymbolID(), GetOwnTickModeData().GetListID(1));
  SetPickedSymbol(std::string());
  CPoint at(symbolRect.left, symbolRect.bottom);
  ClientToScreen(GetSafeHwnd(), &at);
  // TrackPopupMenu returns when the menu closes, so the flag covers exactly the time it is up.
  SetMenuOpen(TRUE);
  menu->TrackPopupMenu(TPM_RIGHTBUTTON, at.x, at.y, this);
  SetMenuOpen(FALSE);
  return TRUE;
}

LRESULT CCallQuotePaneWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETCURSOR:
      return OnSetCursor();
    case WM_CONTEXTMENU:
      // The macros keep the sign: on a monitor left of the primary one, x = -200 stays -200, where
      // LOWORD would give 65336.
      ShowBoardContextMenu(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
      return 0;
    case WM_PANE_COLORS_CHANGED_ALT:
      OnColorsChanged();
      return 0;
    default:
      return CTickPaneWnd::WindowProc(message, wParam, lParam);
  }
}

LRESULT CCallReportTickQuoteWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_SETCURSOR) return CTickQuoteWnd::WindowProc(message, wParam, lParam);
  CPoint point;
  // WM_SETCURSOR carries no mouse position, so it is asked for here.
  if (!GetCursorPos(&point) || !ScreenToClient(GetSafeHwnd(), &point)) return TRUE;
  const int item = HitTestItem(point);
  if (item == 0) return TRUE;
  IPaneMainFrame* frame = GetPaneMainFrame(this);
  // The arrow is set only when a frame exists and declines the price; in the other cases the
  // cursor is left as it is. TRUE keeps the base from setting its own.
  if (frame != nullptr && !frame->SendPriceToOrderPane(GetStockKey(), item, TRUE, -1))
    ::SetCursor(LoadCursor(nullptr, IDC_ARROW));
  return TRUE;
}
