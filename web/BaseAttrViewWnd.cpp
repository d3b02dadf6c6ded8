/*
 * Runs a module window that shows one symbol as a quote strip above an HTML page. The symbol and
 * list are kept in the document's link and read back from there, so ChangeSymbol writes the link
 * first and then brings the key, the step flags and both children into line. The key belongs to
 * the pool and m_pKey only points into it, so the two are dropped together. Service notices come
 * in through WindowProc and reload the page or repaint the strip. Printing sets up the device
 * mapping in PrintPage and leaves the drawing of both children to PaintTo.
 */
#include "web/BaseAttrViewWnd.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "config/FontRef.h"
#include "data/StockList.h"
#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/StockKey.h"
#include "frame/MainFrame.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "pages/modules/ModulePrintBands.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/window/PagePrintLayout.h"
#include "platform/core/StrFormat.h"
#include "platform/core/Time.h"
#include "platform/ui/DC.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/OffscreenDC.h"
#include "platform/ui/PrintDialog.h"
#include "tick/TickModuleConstants.h"
#include "tick/TickPaneWnd.h"
#include "util/PageURL.h"
#include "util/TileBlit.h"
#include "web/FontSizeCommand.h"
#include "web/BaseAttrHtmlWnd.h"
#include "web/TextViewWnd.h"
#include "web/WebConstants.h"

namespace {

// The header and the footer are drawn in units of half the device's size.
constexpr int kHeaderScale = 2;
// A data block's notice: the symbol at 0, the 16-bit kind at byte 20.
constexpr std::size_t kBlockKindOffset = 20;

}  // namespace

CBaseAttrViewWnd::CBaseAttrViewWnd() = default;

CBaseAttrViewWnd::~CBaseAttrViewWnd() = default;

// ---- the link's texts ----------------------------------------------------------------------------------------

std::string CBaseAttrViewWnd::SymbolOfQuery(const std::string& query) { return ModuleLinkSymbol(query); }

BOOL CBaseAttrViewWnd::ListTextOfLink(const std::string& link, std::string& out) {
  return ModuleLinkListText(link, out);
}

std::string CBaseAttrViewWnd::ReplaceLinkSymbol(const std::string& link, const std::string& symbol) {
  return ReplaceModuleLinkSymbol(link, symbol);
}

// ---- the document's symbol and list --------------------------------------------------------------------------

std::string CBaseAttrViewWnd::GetDocSymbol() const {
  CkvDoc* doc = GetDocument();
  return doc != nullptr ? SymbolOfQuery(doc->GetParam()) : std::string();
}

BOOL CBaseAttrViewWnd::GetDocListText(std::string& out) const {
  out.clear();
  CkvDoc* doc = GetDocument();
  return doc != nullptr ? ListTextOfLink(doc->GetPageURL().GetText(), out) : FALSE;
}

BOOL CBaseAttrViewWnd::GetListID(CListID& out) const {
  std::string text;
  // Without a list in the link, out stays as the caller passed it.
  if (!GetDocListText(text)) return FALSE;
  out.FromString(text);
  return text.empty() ? FALSE : TRUE;
}

BOOL CBaseAttrViewWnd::BindSymbol(const std::string& symbol) {
  // The pointer is dropped before the pool is cleared, as the pool owns the key it points at. A
  // failure further down therefore leaves the view with no key rather than with the previous
  // symbol's.
  m_pKey = nullptr;
  m_keys.ClearPoolStockKey();
  CStockKey* made = nullptr;
  if (symbol.empty() || g_pStockMgr == nullptr || !g_pStockMgr->CreateStockKey(symbol, &made, 1) || made == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CBaseAttrViewWnd::BindSymbol: no key for %s", symbol.c_str());
    return FALSE;
  }
  // From here the pool owns the key. The pointer is fetched back by symbol, so m_pKey is set only
  // when the pool really holds a key under that name.
  m_keys.AddPoolStockKey(symbol, std::unique_ptr<CStockKey>(made));
  m_pKey = m_keys.FindPoolStockKey(symbol);
  if (m_pKey == nullptr) return FALSE;
  m_pKey->UpdateQuote();
  return TRUE;
}

void CBaseAttrViewWnd::SetDocSymbol(const std::string& symbol) {
  if (CkvDoc* doc = GetDocument()) ReplaceDocumentLinkSymbol(*doc, symbol);
}

void CBaseAttrViewWnd::UpdateListPosition() {
  CListID id;
  if (!GetListID(id) || g_pStockMgr == nullptr) return;
  CStockList* list = nullptr;
  // Once the list is made, each path must reach the Release below, so nothing after this line
  // returns early.
  if (!g_pStockMgr->CreateStockList(&id, &list, 1) || list == nullptr) return;
  const std::string symbol = GetDocSymbol();
  if (!symbol.empty()) {
    int position = 0;
    // A symbol missing from the list counts as position 0, which turns the step back off. In a
    // list of five, position 0 gives next only, position 4 gives previous only and position 2
    // gives both; a list of one gives neither.
    if (!list->FindSymbol(symbol, position)) position = 0;
    m_bCanNext = position != list->GetCount() - 1 ? TRUE : FALSE;
    m_bCanPrev = position != 0 ? TRUE : FALSE;
  }
  list->Release();
}

BOOL CBaseAttrViewWnd::StepInList(int direction, std::string& out) const {
  out.clear();
  CListID id;
  if (!GetListID(id) || g_pStockMgr == nullptr) return FALSE;
  CStockList* list = nullptr;
  if (!g_pStockMgr->CreateStockList(&id, &list, 1) || list == nullptr) return FALSE;
  const std::string symbol = GetDocSymbol();
  BOOL stepped = FALSE;
  if (!symbol.empty()) {
    // Unlike UpdateListPosition, which treats a missing symbol as position 0, this passes -1, so
    // that StepListIndex can tell it from the first entry.
    int found = -1;
    if (!list->FindSymbol(symbol, found)) found = -1;
    const int position = StepListIndex(found, list->GetCount(), direction == 1 ? TRUE : FALSE, FALSE);
    // A negative position means there is nowhere to step; out then stays empty and the caller
    // leaves the symbol alone.
    if (position >= 0 && list->GetSymbolID(position, out, FALSE)) stepped = TRUE;
  }
  list->Release();
  return stepped && !out.empty() ? TRUE : FALSE;
}

// The order matters. UpdateListPosition reads the symbol back from the link, so the link must
// change first, and the strip and the page take their key from this view, so the key must be bound
// before they are refreshed. A failed bind does not stop the rest: the strip and page are still
// refreshed, so they do not go on showing the old symbol's data.
void CBaseAttrViewWnd::ChangeSymbol(const std::string& symbol) {
  SetDocSymbol(symbol);
  BindSymbol(symbol);
  UpdateListPosition();
  RepaintStrip();
  if (m_wndHtml != nullptr) m_wndHtml->Reload();
}

// ---- the module window -------------------------------------------------------------------------------------

BOOL CBaseAttrViewWnd::GetSymbol(std::string& out) {
  out = GetDocSymbol();
  return out.empty() ? FALSE : TRUE;
}

BOOL CBaseAttrViewWnd::GetListIDString(std::string& out) {
  // This always answers that there is no list, even when the link carries one; code that needs the
  // link's list uses GetListID.
  out.clear();
  return FALSE;
}

BOOL CBaseAttrViewWnd::OnKeyText(std::string& text) {
  // Any other text is left unchanged and reported as not handled. The command itself counts as
  // handled even when it only leads to the message box.
  if (text != kProfileAltPageCommand) return FALSE;
  const CStockAttr* attr = m_pKey != nullptr ? &m_pKey->GetAttr() : nullptr;
  CMainFrame* frame = OwnerFrame();
  if (attr != nullptr && frame != nullptr && CTickPaneWnd::UsesAltProfilePage(attr->GetSymbolType(), attr->GetSubType())) {
    std::string link = StrFormat("module://%d?", kHKModule) + GetDocSymbol();
    std::string list;
    if (GetDocListText(list)) link += kListBar + list;
    frame->OpenPageURL(link, 0);
  } else {
    kvShowMessageStr(GetSafeHwnd(), LoadString(kStrProfileNoAltPage), MB_OK | MB_ICONINFORMATION);
  }
  return TRUE;
}

BOOL CBaseAttrViewWnd::UpdateCommand(CCmdUI& cmdUI) {
  switch (cmdUI.m_nID) {
    case ID_PANE_ADD_TO_LIST:
    case kCmdReload:
      cmdUI.Enable(TRUE);
      return TRUE;
    case ID_PANE_PREV_SYMBOL:
      cmdUI.Enable(m_bCanPrev);
      return TRUE;
    case ID_PANE_NEXT_SYMBOL:
      cmdUI.Enable(m_bCanNext);
      return TRUE;
    case ID_FONT_DEFAULT:
      cmdUI.Enable(TRUE);
      return TRUE;
    default: {
      BOOL enabled = FALSE;
      // The font size object decides whether an id is one of its size commands; an id it does not
      // know goes on to the base class.
      if (!m_fontSize.IsSizeCmdEnabled(cmdUI.m_nID, &enabled)) return CChildViewWnd::UpdateCommand(cmdUI);
      cmdUI.Enable(enabled);
      return TRUE;
    }
  }
}

CMainFrame* CBaseAttrViewWnd::OwnerFrame() const { return dynamic_cast<CMainFrame*>(GetMainFrameWnd()); }

void CBaseAttrViewWnd::RepaintStrip() {
  if (m_wndAttr.GetSafeHwnd() != nullptr) m_wndAttr.Invalidate(FALSE);
}

void CBaseAttrViewWnd::RecalcLayout(int cx, int cy) {
  CFontRef font = m_fontSize.GetCurFontRef(kFontKindText, FALSE);
  // The strip never takes more than the window has, so the page's height cannot fall below zero.
  // With a font height of 16 the strip is 22 high: a window of 400 leaves 378 for the page, and a
  // window of 10 gives the strip 10 and the page 0.
  const int strip = std::min((font ? font->GetHeight() : 0) + kStripPadding, cy);
  if (m_wndAttr.GetSafeHwnd() != nullptr) m_wndAttr.MoveWindow(0, 0, cx, strip);
  if (m_wndHtml != nullptr && m_wndHtml->GetSafeHwnd() != nullptr) m_wndHtml->MoveWindow(0, strip, cx, cy - strip);
}

// ---- creation ----------------------------------------------------------------------------------------------

int CBaseAttrViewWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CChildViewWnd::OnCreate(createStruct) == -1) return -1;
  if (g_pStockMgr == nullptr || !g_pStockMgr->AddNotifyWnd(GetSafeHwnd())) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CBaseAttrViewWnd: the stock manager refuses the view");
    return -1;
  }
  // Recorded as soon as the manager accepts the window, so OnDestroy takes back a registration
  // only if there was one.
  m_registered = TRUE;
  m_fontSize.ResetSize();
  if (!m_wndAttr.Create(this, kStripId, CRect(0, 0, 0, 0))) return -1;
  auto* html = new CBaseAttrHtmlWnd;
  if (!html->Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this,
                    kHtmlId)) {
    delete html;  // never made, so it never deletes itself
    return -1;
  }
  // The member is set only once the window exists. From then on the object's life ends with its
  // window, and it must not be deleted by hand.
  m_wndHtml = html;
  // The key has to be bound before the first reload, because the page asks this view for it.
  BindSymbol(GetDocSymbol());
  m_wndHtml->Reload();
  UpdateListPosition();
  return 0;
}

void CBaseAttrViewWnd::OnDestroy() {
  // Both children go while the key and the pool still stand, since they reach the key through this
  // view. The page object deletes itself along with its window, so its pointer is only set to null
  // here.
  if (m_wndHtml != nullptr && m_wndHtml->GetSafeHwnd() != nullptr) m_wndHtml->DestroyWindow();
  m_wndHtml = nullptr;
  if (m_wndAttr.GetSafeHwnd() != nullptr) m_wndAttr.DestroyWindow();
  m_pKey = nullptr;
  m_keys.ClearPoolStockKey();
  // Done before the base class handles the destruction, while the handle that names this window to
  // the manager is still at hand.
  if (m_registered && g_pStockMgr != nullptr) g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
  m_registered = FALSE;
  CChildViewWnd::OnDestroy();
}

void CBaseAttrViewWnd::OnSize(UINT type, int cx, int cy) {
  CChildViewWnd::OnSize(type, cx, cy);
  // A minimised or empty window keeps the children's last places.
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0) return;
  RecalcLayout(cx, cy);
}

void CBaseAttrViewWnd::OnKeyDown(UINT ch, UINT /*repeat*/, UINT /*flags*/) {
  if (m_wndHtml != nullptr) m_wndHtml->OnKey(ch);
}

// ---- commands and messages -----------------------------------------------------------------------------------

void CBaseAttrViewWnd::OnFontCommand(UINT id) {
  if (!StepFontSize(m_fontSize, id)) return;
  CRect client;
  GetClientRect(&client);
  // The window has kept its size, but the strip's height follows the font, so both children are
  // placed again. The page needs a full reload because its font sizes are written into its style
  // text.
  RecalcLayout(client.Width(), client.Height());
  if (m_wndHtml != nullptr) m_wndHtml->Reload();
  RepaintStrip();
}

void CBaseAttrViewWnd::OnOpenLink(BOOL newWindow) {
  const std::string symbol = GetDocSymbol();
  CMainFrame* frame = OwnerFrame();
  if (symbol.empty() || frame == nullptr || g_pStockMgr == nullptr) return;
  // The frame's link road also runs command and page links: only a text the symbol table knows as a symbol
  // goes on.
  if (!IsSymbolTableSymbol(symbol)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CBaseAttrViewWnd: %s is no symbol, not opened", symbol.c_str());
    return;
  }
  frame->OpenLink(symbol, newWindow, -1);
}

BOOL CBaseAttrViewWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  // Only the low 16 bits hold the command id.
  const UINT id = static_cast<UINT>(wParam & 0xFFFF);
  switch (id) {
    case ID_FONT_LARGER:
    case ID_FONT_SMALLER:
    case ID_FONT_DEFAULT:
      OnFontCommand(id);
      return TRUE;
    case ID_PANE_NEXT_SYMBOL:
    case ID_PANE_PREV_SYMBOL: {
      std::string symbol;
      // At an end of the list, or without one, nothing changes, yet the command still counts as
      // handled and does not reach the base class.
      if (StepInList(id == ID_PANE_NEXT_SYMBOL ? 1 : 0, symbol)) ChangeSymbol(symbol);
      return TRUE;
    }
    case ID_PANE_OPEN_LINK_NEW:
    case ID_PANE_OPEN_LINK:
      OnOpenLink(id == ID_PANE_OPEN_LINK_NEW ? TRUE : FALSE);
      return TRUE;
    case ID_PANE_ADD_TO_LIST:
      m_wndAttr.OnAddToList();
      return TRUE;
    default:
      return CChildViewWnd::OnCommand(wParam, lParam);
  }
}

LRESULT CBaseAttrViewWnd::OnHQDataNotify(WPARAM wParam, LPARAM lParam) {
  const int type = static_cast<int>(wParam);
  const void* payload = reinterpret_cast<const void*>(lParam);
  // Without a key there is nothing to bring up to date, so every notice is ignored, those for data
  // blocks included.
  if (m_pKey == nullptr) return 0;
  // A data block's notice names its symbol and kind itself (the key answers only for quote kinds).
  if (type == HQ_NOTIFY_DB_ITEM) {
    if (payload == nullptr) return 0;
    const char* text = static_cast<const char*>(payload);
    std::uint16_t kind = 0;
    // Copied byte by byte because the payload is raw memory, with no promise that it is aligned
    // for a 16-bit read.
    std::memcpy(&kind, text + kBlockKindOffset, sizeof kind);
    // The length is capped at 20, where the kind begins, so a symbol that fills the whole field
    // without a closing zero does not run into it. For 2330.TW the scan stops after 7 characters.
    // A notice for another symbol or another kind is dropped, so the page reloads only for its own
    // block.
    if (std::string(text, strnlen(text, kBlockKindOffset)) != GetDocSymbol() || m_wndHtml == nullptr ||
        kind != m_wndHtml->GetDBType())
      return 0;
    m_wndHtml->Reload();
    return 1;
  }
  // The key decides whether the notice concerns it; 0 ends the handling here.
  const int result = m_pKey->OnHQSDataNotify(type, payload);
  if (result == 0) return 0;
  switch (type) {
    case HQ_NOTIFY_SYMBOL_TABLE:
    case HQ_NOTIFY_SYMBOL_CHANGE:
      // This replaces the key, so m_pKey may be a different pointer or null afterwards. The result
      // was taken from the old key beforehand, and the key is not used again on this path.
      BindSymbol(GetDocSymbol());
      return result;
    case HQ_NOTIFY_QUOTE:
    case HQ_NOTIFY_QUOTE_OR_TICK:
    case HQ_NOTIFY_TICK:
      m_pKey->UpdateQuote();
      // A notice that brought no new quote causes no repaint.
      if (!m_pKey->IsQuoteUpdated()) return result;
      RepaintStrip();
      return 1;
    case HQ_NOTIFY_LIST_QUOTE:
      return 1;
    default:
      return result;
  }
}

LRESULT CBaseAttrViewWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_HQ_DATA_NOTIFY:
      return OnHQDataNotify(wParam, lParam);
    case WM_PANE_SYMBOL:
      if (wParam != 0) {
        // Copied first, so the change of symbol does not depend on the sender's buffer.
        const std::string symbol = reinterpret_cast<const char*>(wParam);
        if (!symbol.empty()) ChangeSymbol(symbol);
      }
      return 0;
    case WM_PANE_COLORS_CHANGED:
      RepaintStrip();
      // The scheme's colours are part of the page's head, so a plain repaint would keep the old
      // ones; the page has to be built again.
      if (m_wndHtml != nullptr) m_wndHtml->RenderPage();
      return 0;
    case WM_PANE_RELOAD:
      if (m_pKey != nullptr) {
        // The quote again, and the attribute block asked of the service anew; its notice shows it.
        m_pKey->UpdateQuote();
        m_pKey->RemoveDBDataType(CBaseAttrHtmlWnd::kAttrBlockKind);
        m_pKey->UpdateDBData(CBaseAttrHtmlWnd::kAttrBlockKind, std::string());
      }
      RepaintStrip();
      if (m_wndHtml != nullptr) m_wndHtml->OnReload();
      return 0;
    default:
      return CChildViewWnd::WindowProc(message, wParam, lParam);
  }
}

// ---- printing ----------------------------------------------------------------------------------------------

void CBaseAttrViewWnd::PrintView(CDC* dc, int /*printRange*/, int orientation, CPrintInfo* info) {
  PrintPage(dc, orientation, info != nullptr ? info->m_nCurPage : 0, info != nullptr ? info->GetMaxPage() : 0);
}

void CBaseAttrViewWnd::DrawHeaderFooter(CDC* dc, int page, int maxPage) {
  m_lastHeader = DrawModulePrintBands(dc, this, GetMainFrameWnd(), page, maxPage);
}

void CBaseAttrViewWnd::PrintPage(CDC* dc, int orientation, int page, int maxPage) {
  // Cleared before any early return, so a page printed without bands, or not printed at all, never
  // reports the previous header.
  m_lastHeader.clear();
  if (dc == nullptr) return;
  const int vert = dc->GetDeviceCaps(VERTRES);
  const int horz = dc->GetDeviceCaps(HORZRES);
  CRect client;
  GetClientRect(&client);
  const int w = client.Width();
  const int h = client.Height();
  if (w <= 0 || h <= 0) return;
  // Fit the page to the device's narrower side, keeping its shape; centred below the top margin on paper with an
  // orientation.
  const int scale = PagePrintScale(horz, vert, w, h);
  const CPoint shift = PagePrintOffset(orientation, horz, scale, w);
  const int dx = shift.x;
  const int dy = shift.y;
  // Set before the extents, because Windows ignores extent calls in the fixed mapping modes. The
  // window extent is the client size, so drawing code keeps using client pixels and the viewport
  // extent alone sets the enlargement.
  const int oldMode = dc->SetMapMode(MM_ANISOTROPIC);
  const CSize oldWindow = dc->SetWindowExt(w, h);
  if (maxPage != 0) {
    // The bands have their own scale of two device units for each logical unit, whatever the
    // page's scale is. The previous extent is put back before the page sets its own.
    const CSize oldViewport = dc->SetViewportExt(kHeaderScale * w, kHeaderScale * h);
    DrawHeaderFooter(dc, page, maxPage);
    dc->SetViewportExt(oldViewport.cx, oldViewport.cy);
  }
  // With a client of 800 by 600 and a scale of 6, the viewport becomes 4800 by 3600, so one client
  // pixel covers 6 device units. The shift that follows is in device units and is therefore not
  // multiplied by the scale.
  const CSize oldViewport = dc->SetViewportExt(scale * w, scale * h);
  dc->OffsetViewportOrg(dx, dy);
  PaintTo(dc, scale);
  dc->OffsetViewportOrg(-dx, -dy);
  // The extents go back while the anisotropic mode is still on, since they could be ignored after
  // the mode changes; the mode is restored last.
  dc->SetViewportExt(oldViewport.cx, oldViewport.cy);
  dc->SetWindowExt(oldWindow.cx, oldWindow.cy);
  dc->SetMapMode(oldMode);
}

void CBaseAttrViewWnd::PaintTo(CDC* dc, int scale) {
  if (dc == nullptr) return;
  CRect client;
  GetClientRect(&client);
  CMainFrame* frame = OwnerFrame();
  CkvView* active = frame != nullptr ? frame->GetActiveView() : nullptr;
  const BOOL preview = active != nullptr && active->IsInPrintPreview() ? TRUE : FALSE;
  CDC* memory = COffscreenDC::Shared().GetDC(client.Size(), preview == FALSE);
  CDC* target = memory != nullptr ? memory : dc;
  // Offsets are given in device units. The memory picture has one unit per client pixel, while
  // drawing straight into dc has to allow for its enlargement: a page that starts 22 pixels down
  // is moved by 22 in memory, but by 132 at a scale of 6.
  const int step = memory != nullptr ? 1 : scale;
  // Finds a child's place within this window from the difference of their screen positions, in the
  // target's units.
  auto at = [&](CWnd* child) {
    CRect place;
    child->GetWindowRect(&place);
    CRect own;
    GetWindowRect(&own);
    return CPoint(step * (place.left - own.left), step * (place.top - own.top));
  };
  // The shared context keeps the last user's picture: what no child covers shows the view's background.
  const CColorSet* colours = GetWndColorSet(this);
  if (memory != nullptr) memory->FillSolidRect(client, colours != nullptr ? colours->GetColor(CLR_BACKGROUND) : 0);
  // The strip is drawn straight into the target (its own printing would take the shared context this uses).
  if (m_wndAttr.GetSafeHwnd() != nullptr) {
    const CPoint offset = at(&m_wndAttr);
    // Moves the origin so that the strip can draw from its own 0,0; the same amount is taken off
    // afterwards so the page's offset starts from a clean origin.
    target->OffsetViewportOrg(offset.x, offset.y);
    m_wndAttr.DrawItems(target);
    target->OffsetViewportOrg(-offset.x, -offset.y);
  }
  if (m_wndHtml != nullptr && m_wndHtml->GetSafeHwnd() != nullptr) {
    const CPoint offset = at(m_wndHtml);
    target->OffsetViewportOrg(offset.x, offset.y);
    m_wndHtml->PrintTo(target, step);
    target->OffsetViewportOrg(-offset.x, -offset.y);
  }
  // Needed only for the memory picture; without one, the children have already drawn into dc.
  if (memory != nullptr) BlitInTiles(dc, memory, client.left, client.top, client.right, client.bottom, preview);
}
