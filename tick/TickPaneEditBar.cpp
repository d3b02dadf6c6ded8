// The tick pane and the main frame's symbol edit bar: lent to the pane while the mouse rests on the title's
// symbol, moved into the title when the bar's show delay runs out, and given back when the pane is done with it.
#include <algorithm>
#include <string>
#include <utility>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "controls/KVSymbolEditComboBox.h"
#include "controls/KVSymbolEditToolBar.h"
#include "controls/ToolBarPaintManager.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "platform/ui/Wnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

namespace {

// The bar's width over a title whose larger text font is missing.
constexpr int kTickEditBarDefaultWidth = 100;

// The bar on the title's background (colour 20) in colour 21.
void ColourEditBar(CKVSymbolEditToolBar* bar, const CColorSet* colours) {
  if (colours == nullptr) return;
  bar->SetBackColor(colours->GetColor(kTickEditBarBackColor));
  bar->SetTextColor(colours->GetColor(kTickEditBarTextColor));
}

}  // namespace

CKVSymbolEditToolBar* CTickPaneWnd::GetSymbolEditBar() const {
  IPaneMainFrame* frame = GetPaneMainFrame(this);
  return frame != nullptr ? frame->GetSymbolEditToolBar() : nullptr;
}

// Found by the handle kept when the pane took the bar, never through the main frame, which would make a bar on
// the way out (a pane is destroyed while its main frame is).
CKVSymbolEditToolBar* CTickPaneWnd::GetOwnedEditBar() const {
  if (GetSafeHwnd() == nullptr || m_editBar == nullptr) return nullptr;
  auto* bar = dynamic_cast<CKVSymbolEditToolBar*>(CWnd::FromHandle(m_editBar));
  return bar != nullptr && bar->GetOwnerHwnd() == GetSafeHwnd() ? bar : nullptr;
}

void CTickPaneWnd::PrepareEditBar(CKVSymbolEditToolBar* bar) {
  CTickModeData* data = GetTickModeData();
  if (data == nullptr) return;
  bar->SetEditText(data->GetSymbol());
  ColourEditBar(bar, GetWndColorSet(this));
  if (CFontRef font = data->GetLargerFontRef(0)) bar->SetBarFont(&font->GetFont());
}

void CTickPaneWnd::TakeEditBar(CKVSymbolEditToolBar* bar) {
  const HWND owner = bar->GetOwnerHwnd();
  // A bar in another pane's title goes back to its own place first.
  if (owner != nullptr && owner != GetSafeHwnd()) {
    CWnd* holder = bar->GetParent();
    if (holder != nullptr && holder->GetSafeHwnd() == owner) ::SendMessage(owner, WM_PANE_RETURN_EDIT_BAR, 0, 0);
  }
  PrepareEditBar(bar);
  bar->SetOwner(this);
  m_editBar = bar->GetSafeHwnd();
}

void CTickPaneWnd::UpdateEditBarHover(BOOL hover, BOOL changed) {
  if (m_editBarInTitle) return;
  if (!hover) {
    // Every move off the symbol comes here: only a bar still armed or shown has anything to undo.
    CKVSymbolEditToolBar* bar = GetOwnedEditBar();
    if (bar != nullptr && (bar->IsArmed() || bar->IsWindowVisible())) bar->HideBar(TRUE);
    return;
  }
  if (m_menuOpen || GetActivePane() != this) return;
  CKVSymbolEditToolBar* bar = GetSymbolEditBar();
  if (bar == nullptr) return;
  if (changed || bar != GetOwnedEditBar()) TakeEditBar(bar);
  // Arms the show delay once; its WM_PANE_REBIND puts the bar into the title.
  bar->ShowBar(TRUE, FALSE);
}

CSize CTickPaneWnd::MeasureEditBar(CKVSymbolEditToolBar* bar) const {
  CTickModeData* data = GetTickModeData();
  int width = kTickEditBarDefaultWidth;
  if (CFontRef font = data != nullptr ? data->GetLargerFontRef(0) : CFontRef()) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CFont* old = dc.SelectObject(&font->GetFont());
    width = std::max(dc.GetTextExtent(GetTitleDisplayText()).cx, bar->CalcWidth(data->GetSymbol()));
    dc.SelectObject(old);
  }
  int height = 0;
  if (CKVSymbolEditComboBox* box = bar->GetSymbolBox()) {
    CRect rect;
    box->GetWindowRect(&rect);
    height = rect.Height();
  }
  return CSize(width + 2 * kSymbolBarBorder, height + 2 * kSymbolBarBorder);
}

CRect CTickPaneWnd::GetEditBarRect() const {
  if (!m_editBarInTitle) return CRect();
  const CRect title = CalcTitleRect();
  const int left = m_symbolRect.IsRectEmpty() ? title.left + 2 : m_symbolRect.left;
  return CRect(left, title.top, left + m_editBarSize.cx, title.top + m_editBarSize.cy);
}

int CTickPaneWnd::GetTitleSymbolRight() const {
  return m_editBarInTitle ? GetEditBarRect().right : m_symbolRect.right;
}

void CTickPaneWnd::PlaceEditBar() {
  CKVSymbolEditToolBar* bar = GetOwnedEditBar();
  if (!m_editBarInTitle || bar == nullptr) return;
  const CRect rect = GetEditBarRect();
  bar->SetComboWidth(rect.Width() - 2 * kSymbolBarBorder);
  bar->MoveWindow(rect);
}

LRESULT CTickPaneWnd::OnEditBarRebind() {
  CTickModeData* data = GetTickModeData();
  CKVSymbolEditToolBar* bar = GetOwnedEditBar();
  if (data == nullptr || !IsReady() || bar == nullptr) return 0;
  if (!m_editBarInTitle) {
    CWnd* home = bar->GetParent();
    if (home != this) {
      if (bar->SetParent(this) == nullptr) return 0;
      m_editBarHome = home != nullptr ? home->GetSafeHwnd() : nullptr;
    }
  }
  m_editBarInTitle = TRUE;
  PrepareEditBar(bar);
  // The title grows to the bar's height and the bar lies over the symbol.
  m_editBarSize = MeasureEditBar(bar);
  LayoutChildren(data->GetLayout());
  Invalidate();
  bar->ShowBar(FALSE, TRUE);
  return 1;
}

LRESULT CTickPaneWnd::ReleaseEditBar() {
  CKVSymbolEditToolBar* bar = dynamic_cast<CKVSymbolEditToolBar*>(CWnd::FromHandle(m_editBar));
  const bool mine = bar != nullptr && (bar->GetOwnerHwnd() == GetSafeHwnd() || bar->GetParent() == this);
  if (mine) bar->HideBar(TRUE);
  if (!m_editBarInTitle) return 1;
  m_editBarInTitle = FALSE;
  m_editBarSize = CSize();
  CWnd* home = CWnd::FromHandle(std::exchange(m_editBarHome, nullptr));
  if (mine && home != nullptr && bar->GetParent() == this) bar->SetParent(home);
  if (CTickModeData* data = GetTickModeData(); data != nullptr && GetSafeHwnd() != nullptr) {
    LayoutChildren(data->GetLayout());
    Invalidate();
  }
  return 1;
}

BOOL CTickPaneWnd::OnEditBarSymbol() {
  CKVSymbolEditToolBar* bar = GetOwnedEditBar();
  IPaneMainFrame* frame = GetPaneMainFrame(this);
  if (bar == nullptr || frame == nullptr) return FALSE;
  std::string id;
  if (!frame->ResolveSymbolInput(bar->GetEditText(), id) || id.empty()) return FALSE;
  SetSymbol(id, FALSE, FALSE);
  UpdateFrameTabs();
  ShowSymbolInPage(id);
  if (CWnd* page = dynamic_cast<CWnd*>(GetPageView()))
    page->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(id.c_str()), 0);
  return TRUE;
}

void CTickPaneWnd::ApplyEditBarColors() {
  if (CKVSymbolEditToolBar* bar = GetOwnedEditBar()) {
    ColourEditBar(bar, GetWndColorSet(this));
    bar->Invalidate();
  }
}

void CTickPaneWnd::ApplyEditBarFont() {
  CKVSymbolEditToolBar* bar = GetOwnedEditBar();
  CTickModeData* data = GetTickModeData();
  if (bar == nullptr || data == nullptr) return;
  if (CFontRef font = data->GetLargerFontRef(0)) bar->SetBarFont(&font->GetFont());
  if (m_editBarInTitle) m_editBarSize = MeasureEditBar(bar);
}

void CTickPaneWnd::SetEditBarSymbol(const std::string& symbol) {
  if (GetActivePane() != this) return;
  if (CKVSymbolEditToolBar* bar = GetOwnedEditBar()) {
    bar->SetEditText(symbol);
    if (m_editBarInTitle) m_editBarSize = MeasureEditBar(bar);
  }
}

BOOL CTickPaneWnd::PreTranslateMessage(MSG* msg) {
  // A left button released in the pane ends the bar's visit, unless it was released in the bar itself.
  if (msg->message == WM_LBUTTONUP) {
    CKVSymbolEditToolBar* bar = GetOwnedEditBar();
    bool inBar = false;
    for (CWnd* wnd = CWnd::FromHandle(msg->hwnd); bar != nullptr && wnd != nullptr; wnd = wnd->GetParent())
      if (wnd == bar || bar->IsOwnControl(wnd->GetSafeHwnd())) inBar = true;
    if (bar != nullptr && !inBar) ReleaseEditBar();
  }
  return CPaneWnd::PreTranslateMessage(msg);
}
