/*
 * Shows a module page below a title strip, with the symbol's name in the strip's left quarter and
 * two header boards in the rest. OnCreate makes the page and the boards; InitialUpdate then gives
 * them fonts, symbol, tab state and places, and until it has run OnSize lays nothing out. The
 * page's tick mode data is the shared state that the title, the font steps and the symbol handling
 * read or change. ShowsModules decides, on screen and on paper alike, between the modules and a
 * message. Whether a tick pane hosts the view or a document holds it settles where symbol and
 * fonts come from.
 */
#include "tick/HKModuleViewWnd.h"

#include <algorithm>
#include <cstdint>

#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "data/SymbolUtil.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockAttr.h"
#include "pages/panes/PaneConstants.h"
#include "ext/symbols/StockKey.h"
#include "data/StockList.h"
#include "data/StockMgr.h"
#include "ext/symbols/ListID.h"
#include "pages/document/ModuleLinkSymbol.h"
#include "pages/document/NavMgr.h"
#include "pages/document/kvDoc.h"
#include "pages/modules/ModuleConstants.h"
#include "pages/modules/ModulePrintBands.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PagePrintLayout.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/WindowPlacement.h"
#include "config/FontSize.h"
#include "tick/TickModuleConstants.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "platform/ui/DC.h"
#include "platform/ui/MouseTracking.h"
#include "tick/HKPageSymbol.h"
#include "tick/PaneFontCopy.h"
#include "tick/TickChildWnd.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

namespace hkview {

// The two header boards, made by name as the terminal offers them.
constexpr std::array<const char*, CHKModuleViewWnd::kHeaderCount> kHeaderClasses = {"CTickStockIndexWnd",
                                                                                     "CTickIndustryWnd"};
constexpr int kColorBack = 20;
constexpr int kColorMessage = 21;
constexpr int kFontText = 0;
constexpr int kTitleLeft = 3;
// DT_NOPREFIX draws an ampersand in a name as it is instead of underlining the next letter;
// DT_END_ELLIPSIS shortens a name too wide for its rectangle.
constexpr UINT kTitleFormat = DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;
constexpr UINT kMsgNotHongKong = 35082;
constexpr UINT kCmdAddToList = ID_PANE_ADD_TO_LIST;
// The header and footer bands are drawn in units of half the device's size.
constexpr int kBandScale = 2;

}  // namespace hkview

CHKModuleViewWnd::CHKModuleViewWnd() = default;

CHKModuleViewWnd::~CHKModuleViewWnd() = default;

// Null for an index out of range and for a board that could not be made, so callers test the
// result.
CTickChildWnd* CHKModuleViewWnd::GetHeaderWnd(int i) const {
  if (i < 0 || i >= kHeaderCount) return nullptr;
  return m_headers[static_cast<size_t>(i)].get();
}

// Returning -1 makes the window's creation fail. That happens without a colour set or a page,
// while a missing board is tolerated. The page comes first because each board takes it as its
// owner pane.
int CHKModuleViewWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (GetWndColorSet(this) == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CHKModuleViewWnd::OnCreate(): no colour set");
    return -1;
  }
  if (CChildViewWnd::OnCreate(createStruct) == -1) return -1;
  if (!m_page.Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this,
                     kPageId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CHKModuleViewWnd::OnCreate(): the page cannot be made");
    // Creation can fail after the window handle exists, so a handle left over is destroyed here.
    if (m_page.GetSafeHwnd() != nullptr) m_page.DestroyWindow();
    return -1;
  }
  for (int i = 0; i < kHeaderCount; ++i) {
    const CRuntimeClass* cls = CRuntimeClass::FromName(hkview::kHeaderClasses[static_cast<size_t>(i)]);
    CObject* made = cls != nullptr ? cls->CreateObject() : nullptr;
    auto* header = dynamic_cast<CTickChildWnd*>(made);
    if (header == nullptr) {
      // A board the terminal does not offer leaves its place in the strip empty.
      delete made;
      continue;
    }
    // Set before CreateInPane, so the board already has its pane while its window is being
    // created.
    header->SetOwnerPane(&m_page);
    if (!header->CreateInPane(this, i)) {
      // The board is not in m_headers yet, so nothing else would delete it.
      delete header;
      continue;
    }
    m_headers[static_cast<size_t>(i)].reset(header);
  }
  return 0;
}

// Each board's window is destroyed before its object is released, so the board's own destroy
// handling runs on a live object. The page is a member: only its window goes here.
void CHKModuleViewWnd::OnDestroy() {
  if (m_page.GetSafeHwnd() != nullptr) m_page.DestroyWindow();
  for (auto& header : m_headers) {
    if (header != nullptr && header->GetSafeHwnd() != nullptr) header->DestroyWindow();
    header.reset();
  }
  m_symbolAttr = nullptr;
  CChildViewWnd::OnDestroy();
}

CRect CHKModuleViewWnd::TitleStrip() const {
  CRect client;
  GetClientRect(&client);
  // Kept inside the client area: with a title height of 40 in a client area 30 pixels high, the
  // strip is 30 high.
  client.bottom = std::min(client.bottom, client.top + GetTitleHeight());
  return client;
}

// Twice the height of one full-width character in the larger font, so text 18 pixels high gives a
// strip of 36. Without mode data or a font the height is 0 and the page takes the whole client
// area.
int CHKModuleViewWnd::GetTitleHeight() const {
  CTickModeData* data = const_cast<CHKPageWnd&>(m_page).GetTickModeData();
  CFontRef font = data != nullptr ? data->GetLargerFontRef(hkview::kFontText) : CFontRef();
  if (font == nullptr) return 0;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  return 2 * font->CalcTextSizeCached(&dc, "國").cy;
}

// The order matters: fonts come before MovePage and LayoutHeaders, since the strip's height is
// measured in them, and symbol and tab selections are in place before the page's own
// InitialUpdate. m_initialized is set near the end, so a WM_SIZE arriving earlier moves nothing.
void CHKModuleViewWnd::InitialUpdate() {
  if (m_page.GetSafeHwnd() == nullptr) return;
  CTickModeData* data = m_page.GetTickModeData();
  if (data != nullptr) {
    // Hosted, the view reads as its tick pane does; otherwise in the system's fonts.
    CTickPaneWnd* host = nullptr;
    if (IsHosted())
      if (auto* hostWnd = dynamic_cast<CTickChildWnd*>(GetParent())) host = hostWnd->FindOwnerPane();
    CopyTickPaneFonts(host, *data);
    if (IsHosted()) {
      // A hosted view needs m_symbolAttr set before this runs, since its symbol comes from there.
      // A view in a document takes the symbol its link names, and with an empty one the mode
      // data's symbol is left alone.
      data->SetSymbolID(m_symbolAttr->GetID(), TRUE, 1);
    } else if (const std::string symbol = GetDocSymbol(); !symbol.empty()) {
      data->SetSymbolID(symbol, TRUE, 1);
    }
  }
  m_page.SetTabSelections(CHKPageWnd::ParseTabState(NavRecordState()));
  MovePage();
  m_page.InitialUpdate();
  m_page.SetHostView(this);
  LayoutHeaders();
  for (auto& header : m_headers)
    if (header != nullptr && header->GetSafeHwnd() != nullptr) header->OnActivateChild(1);
  ShowOrHideModules();
  m_initialized = TRUE;
  Invalidate();
}

// The page gets what the strip leaves: in a client area 600 high with a strip of 36 it runs from
// 36 to 600. In a window lower than the strip the minimum makes its height 0 rather than negative.
void CHKModuleViewWnd::MovePage() {
  if (m_page.GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  const int title = std::min(client.Height(), GetTitleHeight());
  m_page.MoveWindow(CRect(0, title, client.Width(), client.Height()));
}

// In a strip 800 wide the first board spans 200 to 400 and the second 400 to 800; the left 200
// stay free for the title. The places are fixed, so a missing board does not move the other one.
void CHKModuleViewWnd::LayoutHeaders() {
  const CRect strip = TitleStrip();
  const int w = strip.Width();
  const std::array<CRect, kHeaderCount> places = {CRect(w / 4, 0, w / 2, strip.Height()),
                                                  CRect(w / 2, 0, w, strip.Height())};
  for (int i = 0; i < kHeaderCount; ++i) {
    CTickChildWnd* header = GetHeaderWnd(i);
    if (header == nullptr || header->GetSafeHwnd() == nullptr) continue;
    header->MoveWindow(places[static_cast<size_t>(i)]);
    // Paints the moved board at once instead of waiting for its next queued WM_PAINT.
    header->UpdateWindow();
  }
}

// The type and subtype of the page's symbol decide; no stock key counts as no. This is more than a
// query: on a no, the page's tool pane also releases its tool capture, and as OnPaint and PrintTo
// ask here too, that happens during drawing as well.
BOOL CHKModuleViewWnd::ShowsModules() {
  CStockKey* key = m_page.GetSafeHwnd() != nullptr ? m_page.GetStockKey() : nullptr;
  if (key != nullptr && CTickPaneWnd::UsesAltProfilePage(key->GetAttr().GetSymbolType(), key->GetAttr().GetSubType()))
    return TRUE;
  if (CToolPaneBase* tools = m_page.GetSafeHwnd() != nullptr ? m_page.GetToolPane() : nullptr) tools->ReleaseToolCapture();
  return FALSE;
}

// The page is disabled as well as hidden, which keeps mouse and keyboard input from it while the
// message stands in its place. The boards are only hidden. The view is repainted whole because a
// new symbol can switch between modules and message.
void CHKModuleViewWnd::ShowOrHideModules() {
  const BOOL shown = ShowsModules();
  if (m_page.GetSafeHwnd() != nullptr) {
    m_page.ShowWindow(shown ? SW_SHOW : SW_HIDE);
    m_page.EnableWindow(shown);
  }
  for (auto& header : m_headers)
    if (header != nullptr && header->GetSafeHwnd() != nullptr) header->ShowWindow(shown ? SW_SHOW : SW_HIDE);
  Invalidate();
}

// Handles WM_PANE_SYMBOL, including the one StepSymbol sends. ShowOrHideModules has to follow
// SetPageSymbol, since the new symbol's type decides what is shown. An empty symbol changes
// nothing.
void CHKModuleViewWnd::OnPaneSymbol(const std::string& symbol) {
  if (symbol.empty() || m_page.GetSafeHwnd() == nullptr) return;
  // In a document the link names the page's symbol, so the recent list and going back reopen it.
  if (CkvDoc* doc = !IsHosted() ? GetDocument() : nullptr) ReplaceDocumentLinkSymbol(*doc, symbol);
  m_page.SetPageSymbol(symbol, FALSE);
  ShowOrHideModules();
  const CRect strip = TitleStrip();
  InvalidateRect(&strip);
}

// The address's extra part carries the tab state, which InitialUpdate has ParseTabState read
// before the page starts. Without a document the result is empty.
std::string CHKModuleViewWnd::NavRecordState() const {
  CkvDoc* doc = GetDocument();
  if (doc == nullptr) return std::string();
  // The record being gone back to holds the state: the document takes the record's address only after the view
  // is up. A record of another address is not this page's.
  CNavRecord* record = doc->GetNavMgr().GetCurRecord();
  if (record != nullptr && record->GetURL() == doc->GetPageURL()) return record->GetURL().GetExtra();
  return doc->GetPageURL().GetExtra();
}

// Empty for a hosted view even if there is a document, so StepInList returns FALSE for every
// hosted view.
std::string CHKModuleViewWnd::GetDocSymbol() const {
  CkvDoc* doc = !IsHosted() ? GetDocument() : nullptr;
  return doc != nullptr ? DocumentLinkSymbol(*doc) : std::string();
}

BOOL CHKModuleViewWnd::GetDocListID(CListID& out) const {
  CkvDoc* doc = !IsHosted() ? GetDocument() : nullptr;
  return doc != nullptr ? DocumentLinkListID(*doc, out) : FALSE;
}

// Looks for the neighbour of the link's symbol in the list the same link names. A symbol that is
// not in the list goes to StepListIndex as -1, and a negative index back means there is no step.
// Clearing out first leaves it empty on the early returns.
BOOL CHKModuleViewWnd::StepInList(BOOL next, std::string& out) const {
  out.clear();
  CListID id;
  const std::string symbol = GetDocSymbol();
  if (symbol.empty() || !GetDocListID(id) || g_pStockMgr == nullptr) return FALSE;
  CStockList* list = nullptr;
  if (!g_pStockMgr->CreateStockList(&id, &list, 1) || list == nullptr) return FALSE;
  int found = -1;
  if (!list->FindSymbol(symbol, found)) found = -1;
  const int index = StepListIndex(found, list->GetCount(), next, TRUE);
  const BOOL stepped = index >= 0 && list->GetSymbolID(index, out, FALSE) && !out.empty() ? TRUE : FALSE;
  // CreateStockList handed the list to this call, so it is released here once the neighbour has
  // been written to out, on success and failure alike.
  list->Release();
  return stepped;
}

// The view sends the message to itself, so a step takes the same road as a symbol sent from
// elsewhere: link, page, visibility and title. SendMessage returns only after the handling, so the
// pointer into the local string stays valid throughout.
BOOL CHKModuleViewWnd::StepSymbol(BOOL next) {
  std::string symbol;
  if (!StepInList(next, symbol)) return FALSE;
  SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(symbol.c_str()), 0);
  return TRUE;
}

BOOL CHKModuleViewWnd::OpenSymbolLink(BOOL newWindow) {
  std::string symbol;
  IPaneMainFrame* frame = GetPaneMainFrame(this);
  if (!GetSymbol(symbol) || frame == nullptr) return FALSE;
  // The frame's link road also runs command and page links: only what the symbol table knows goes on.
  if (!IsSymbolTableSymbol(symbol)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CHKModuleViewWnd: %s is no symbol, not opened", symbol.c_str());
    return FALSE;
  }
  frame->OpenLink(symbol, newWindow, -1);
  return TRUE;
}

// The size belongs to the page's mode data; layout and boards follow only when it reports a
// change. An id other than the three leaves changed FALSE and costs no layout.
BOOL CHKModuleViewWnd::StepFontSize(UINT command) {
  CTickModeData* data = m_page.GetSafeHwnd() != nullptr ? m_page.GetTickModeData() : nullptr;
  if (data == nullptr) return FALSE;
  BOOL changed = FALSE;
  if (command == ID_FONT_LARGER) changed = data->EnlargeFont();
  else if (command == ID_FONT_SMALLER) changed = data->ShrinkFont();
  else if (command == ID_FONT_DEFAULT) changed = data->ResetFontSize();
  if (changed) ApplyFontSettings();
  return changed;
}

BOOL CHKModuleViewWnd::OnDrawingTool(UINT id) {
  if (m_page.GetSafeHwnd() == nullptr) return FALSE;
  return CPaneFrame::SelectPaneDrawingTool(this, &m_page, id);
}

// The client copy in point serves the hit test, while screen stays untouched for the pane's menu.
// Over the title the list is the one the document's link names, else the page's own, and with
// neither no menu opens.
void CHKModuleViewWnd::OnContextMenu(CPoint screen) {
  CPoint point = screen;
  ScreenToClient(GetSafeHwnd(), &point);
  CStockKey* key = m_page.GetSafeHwnd() != nullptr ? m_page.GetStockKey() : nullptr;
  const CRect title = GetTitleTextRect();
  if (key != nullptr && title.PtInRect(point)) {
    CListID id;
    CTickModeData* data = m_page.GetTickModeData();
    if (!GetDocListID(id)) {
      const CListID* own = data != nullptr ? data->GetListID(1) : nullptr;
      if (own == nullptr) return;
      id = *own;
    }
    CStockList* list = nullptr;
    // The list is made only to learn whether the ID yields one and is released at once; just the
    // ID goes on.
    if (g_pStockMgr == nullptr || !g_pStockMgr->CreateStockList(&id, &list, 1) || list == nullptr) return;
    list->Release();
    // The symbol and its list become the frame's link target, so the menu's link items open them.
    m_page.AnnounceSymbol(key->GetSymbolID(), &id);
    // The menu opens at the lower left corner of the title text, wherever in the title the click
    // was.
    CPoint at(title.left, title.bottom);
    ClientToScreen(GetSafeHwnd(), &at);
    m_page.ShowSymbolMenuAt(at);
    return;
  }
  // Elsewhere only a view inside a tick pane has a menu: that pane's.
  if (!IsHosted()) return;
  auto* host = dynamic_cast<CTickChildWnd*>(GetParent());
  if (CTickPaneWnd* pane = host != nullptr ? host->FindOwnerPane() : nullptr) pane->ShowTickContextMenu(screen);
}


// Fonts come first, since the strip's height, and with it the places of boards and page, is
// measured in them. Boards and modules are told of the new settings only while the modules are
// shown.
void CHKModuleViewWnd::ApplyFontSettings() {
  if (m_page.GetSafeHwnd() == nullptr) return;
  CTickModeData* data = m_page.GetTickModeData();
  if (data != nullptr && IsHosted())
    if (auto* host = dynamic_cast<CTickChildWnd*>(GetParent())) CopyTickPaneFonts(host->FindOwnerPane(), *data);
  LayoutHeaders();
  MovePage();
  if (ShowsModules()) {
    for (auto& header : m_headers)
      if (header != nullptr && header->GetSafeHwnd() != nullptr) header->OnSettingsChanged();
    m_page.ApplyModuleLayout();
    for (int child = 0; child < CHKPageWnd::kModuleCount; ++child)
      if (CTickChildWnd* module = m_page.GetModule(child); module != nullptr && module->GetSafeHwnd() != nullptr)
        module->OnSettingsChanged();
  }
  Invalidate();
}

void CHKModuleViewWnd::RefreshAll() {
  if (m_page.GetSafeHwnd() != nullptr) m_page.ReloadData();
  Invalidate();
}

// Without a display name the symbol itself is the title; without a symbol the title is empty.
std::string CHKModuleViewWnd::GetTitleText() const {
  CTickModeData* data = const_cast<CHKPageWnd&>(m_page).GetTickModeData();
  if (data == nullptr || data->GetSymbol().empty()) return std::string();
  const std::string name = GetSymbolDisplayName(data->GetSymbol(), std::string(), TRUE, FALSE);
  return name.empty() ? data->GetSymbol() : name;
}

// The part of the strip that reacts to the mouse. In a strip 800 wide, text of 150 pixels ends at
// 153, while text of 300 is cut off at 200, a quarter of the strip. DrawTitle works out the same
// width for itself, so a change to one belongs in the other, or the hot area and the drawn text no
// longer match. Without a font the rectangle is empty and contains no point.
CRect CHKModuleViewWnd::GetTitleTextRect() const {
  CTickModeData* data = const_cast<CHKPageWnd&>(m_page).GetTickModeData();
  CFontRef font = data != nullptr ? data->GetLargerFontRef(hkview::kFontText) : CFontRef();
  if (font == nullptr) return CRect();
  const CRect strip = TitleStrip();
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CRect rect = strip;
  rect.left += hkview::kTitleLeft;
  rect.right = std::min(rect.left + static_cast<int>(font->CalcTextSizeCached(&dc, GetTitleText()).cx),
                        strip.left + strip.Width() / 4);
  return rect;
}

// Serves OnPaint and PrintTo alike. The background is filled before the font is looked up, so the
// strip is cleared even when no text can be drawn.
void CHKModuleViewWnd::DrawTitle(CDC* dc, const CRect& strip) {
  CColorSet* colours = GetWndColorSet(this);
  CTickModeData* data = m_page.GetTickModeData();
  if (colours == nullptr || data == nullptr) return;
  dc->FillSolidRect(strip, colours->GetColor(hkview::kColorBack));
  CFontRef font = data->GetLargerFontRef(hkview::kFontText);
  if (font == nullptr) return;
  const std::string text = GetTitleText();
  CFont* old = dc->SelectObject(&font->GetFont());
  CRect rect = strip;
  rect.left += hkview::kTitleLeft;
  rect.right = std::min(rect.left + font->CalcTextSizeCached(dc, text).cx, strip.left + strip.Width() / 4);
  dc->SetBkMode(TRANSPARENT);
  const COLORREF colour = GetSymbolColor(data->GetSymbol(), colours);
  dc->SetTextColor(colour);
  dc->DrawText(text, rect, hkview::kTitleFormat);
  if (m_titleHot) {
    // Half a text line below the strip's middle, never past its last pixel.
    const int textHeight = font->CalcTextSizeCached(dc, "國").cy;
    // In a strip from 0 to 36 with text 18 high the line lies at 18 + 9 + 1 = 28, and 35 is the
    // lowest it could get.
    const int y = std::min(strip.top + strip.Height() / 2 + textHeight / 2 + 1, strip.bottom - 1);
    dc->FillSolidRect(CRect(rect.left, y, rect.right, y + 1), colour);
  }
  dc->SelectObject(old);
}

// Below the strip the view draws only when the modules are not shown; otherwise the page, a child
// window, covers that room and paints itself.
void CHKModuleViewWnd::OnPaint(CDC& dc) {
  CColorSet* colours = GetWndColorSet(this);
  if (colours == nullptr) return;
  const CRect strip = TitleStrip();
  DrawTitle(&dc, strip);
  if (ShowsModules()) return;
  // A symbol the page does not show: the room below the strip says so.
  CRect client;
  GetClientRect(&client);
  DrawNotShownMessage(&dc, CRect(client.left, strip.bottom, client.right, client.bottom));
}

// Without a font from the mode data the text appears in the font the context already holds, and
// there is then none to select back.
void CHKModuleViewWnd::DrawNotShownMessage(CDC* dc, const CRect& rest) {
  CColorSet* colours = GetWndColorSet(this);
  if (colours == nullptr) return;
  dc->FillSolidRect(rest, colours->GetColor(hkview::kColorBack));
  CTickModeData* data = m_page.GetTickModeData();
  CFontRef font = data != nullptr ? data->GetFontRef(hkview::kFontText) : CFontRef();
  CFont* old = font != nullptr ? dc->SelectObject(&font->GetFont()) : nullptr;
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(colours->GetColor(hkview::kColorMessage));
  CRect text = rest;
  dc->DrawText(LoadString(hkview::kMsgNotHongKong), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  if (old != nullptr) dc->SelectObject(old);
}

// A minimised or empty window keeps its last layout, as does one that InitialUpdate has not
// finished setting up.
void CHKModuleViewWnd::OnSize(UINT type, int cx, int cy) {
  CChildViewWnd::OnSize(type, cx, cy);
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0 || !m_initialized) return;
  LayoutHeaders();
  MovePage();
  {
    const CRect strip = TitleStrip();
    InvalidateRect(&strip);
  }
}

// Draws in the view's own pixel coordinates and leaves the enlarging to the mapping PrintView has
// set on the context.
void CHKModuleViewWnd::PrintTo(CDC* dc) {
  if (dc == nullptr) return;
  const CRect strip = TitleStrip();
  DrawTitle(dc, strip);
  if (!ShowsModules() || m_page.GetSafeHwnd() == nullptr) {
    CRect client;
    GetClientRect(&client);
    DrawNotShownMessage(dc, CRect(client.left, strip.bottom, client.right, client.bottom));
    return;
  }
  CRect view;
  GetWindowRect(&view);
  // Offsets go to the viewport in device units: the mapping's scale is the viewport over the window extent.
  const CSize window = dc->GetWindowExt();
  const CSize viewport = dc->GetViewportExt();
  // Shifts the origin to the child's place, draws and shifts it back for the next child. With a
  // window extent of 800 and a viewport extent of 2400, a board 200 pixels from the view's left
  // edge moves the origin by 200 * 2400 / 800 = 600 device units. A window extent of 0 would
  // divide by zero, so the distance is then taken unscaled.
  const auto at = [&](CWnd* child, auto draw) {
    CRect place;
    child->GetWindowRect(&place);
    const int dx = window.cx != 0 ? (place.left - view.left) * viewport.cx / window.cx : place.left - view.left;
    const int dy = window.cy != 0 ? (place.top - view.top) * viewport.cy / window.cy : place.top - view.top;
    dc->OffsetViewportOrg(dx, dy);
    draw();
    dc->OffsetViewportOrg(-dx, -dy);
  };
  const int scale = std::max(1, m_lastPrintScale);
  for (auto& header : m_headers)
    if (header != nullptr && header->GetSafeHwnd() != nullptr)
      at(header.get(), [&] { header->DrawBackground(dc, scale); });
  at(&m_page, [&] { m_page.PrintContent(dc, 1); });
}

// The window extent is the client size and the viewport extent a multiple of it: 800 by 600 pixels
// at scale 3 cover 2400 by 1800 device units. An empty client area prints nothing, since it would
// leave extents of 0.
void CHKModuleViewWnd::PrintView(CDC* dc, int /*printRange*/, int orientation, CPrintInfo* info) {
  m_lastPrintBands.clear();
  if (dc == nullptr) return;
  CRect client;
  GetClientRect(&client);
  const int w = client.Width();
  const int h = client.Height();
  if (w <= 0 || h <= 0) return;
  const int horz = dc->GetDeviceCaps(HORZRES);
  const int vert = dc->GetDeviceCaps(VERTRES);
  const int maxPage = info != nullptr ? static_cast<int>(info->GetMaxPage()) : 0;
  // Stored before PrintTo runs, because PrintTo passes this scale to the boards.
  m_lastPrintScale = PagePrintScale(horz, vert, w, h);
  const CPoint shift = PagePrintOffset(orientation, horz, m_lastPrintScale, w);
  // The extents can be set only in a scalable mapping mode; the fixed modes ignore them, so this
  // call comes first.
  const int oldMode = dc->SetMapMode(MM_ANISOTROPIC);
  const CSize oldWindow = dc->SetWindowExt(w, h);
  // maxPage is other than 0 only when info is given, so info can be used inside. The bands have a
  // scale of their own, and the viewport is put back before the page's scale is set.
  if (maxPage != 0) {
    const CSize oldViewport = dc->SetViewportExt(hkview::kBandScale * w, hkview::kBandScale * h);
    m_lastPrintBands = DrawModulePrintBands(dc, this, GetMainFrameWnd(), static_cast<int>(info->m_nCurPage), maxPage);
    dc->SetViewportExt(oldViewport.cx, oldViewport.cy);
  }
  const CSize oldViewport = dc->SetViewportExt(m_lastPrintScale * w, m_lastPrintScale * h);
  dc->OffsetViewportOrg(shift.x, shift.y);
  PrintTo(dc);
  // Undone in reverse order: the extents are restored while the mode is still anisotropic, and the
  // mode goes last.
  dc->OffsetViewportOrg(-shift.x, -shift.y);
  dc->SetViewportExt(oldViewport.cx, oldViewport.cy);
  dc->SetWindowExt(oldWindow.cx, oldWindow.cy);
  dc->SetMapMode(oldMode);
}

// One TrackMouseEvent request yields one WM_MOUSELEAVE. The flag avoids asking again on each move,
// and the leave handler clears it so that the next move asks anew; after a failed request it stays
// FALSE and the next move tries again.
void CHKModuleViewWnd::OnMouseMove(UINT flags, CPoint point) {
  if (!m_trackingLeave) {
    TRACKMOUSEEVENT track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = GetSafeHwnd();
    m_trackingLeave = TrackMouseEvent(&track);
  }
  const BOOL hot = m_page.GetSafeHwnd() != nullptr && m_page.GetStockKey() != nullptr &&
                   GetTitleTextRect().PtInRect(point);
  // Only a change of state repaints the strip, not each move within the title.
  if (hot != m_titleHot) {
    m_titleHot = hot;
    const CRect strip = TitleStrip();
    InvalidateRect(&strip);
  }
  CChildViewWnd::OnMouseMove(flags, point);
}

// The base class sees each press first; only one on the title text, with a symbol loaded, then
// sends that symbol on.
void CHKModuleViewWnd::OnLButtonDown(UINT flags, CPoint point) {
  CChildViewWnd::OnLButtonDown(flags, point);
  CTickModeData* data = m_page.GetSafeHwnd() != nullptr ? m_page.GetTickModeData() : nullptr;
  if (data == nullptr || m_page.GetStockKey() == nullptr || !GetTitleTextRect().PtInRect(point)) return;
  SendSymbolFromHKPage(this, data->GetSymbol(), FALSE);
}

// out is written either way: FALSE means it is now empty.
BOOL CHKModuleViewWnd::GetSymbol(std::string& out) {
  CTickModeData* data = m_page.GetTickModeData();
  out = data != nullptr ? data->GetSymbol() : std::string();
  return out.empty() ? FALSE : TRUE;
}

// Empty when the page has no window, which GetNavStateText reports as FALSE.
std::string CHKModuleViewWnd::GetTabStateText() const {
  return const_cast<CHKPageWnd&>(m_page).GetSafeHwnd() != nullptr ? m_page.GetTabStateText() : std::string();
}

BOOL CHKModuleViewWnd::GetNavStateText(std::string& text) {
  text = GetTabStateText();
  return text.empty() ? FALSE : TRUE;
}

// A command handled here returns TRUE even when its action came to nothing, such as a step without
// a list, so the base class does not get it as well.
BOOL CHKModuleViewWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(static_cast<std::uintptr_t>(wParam));
  if (id >= kTickModuleCmdToolFirst && id <= kTickModuleCmdToolLast) {
    OnDrawingTool(id);
    return TRUE;
  }
  switch (id) {
    case hkview::kCmdAddToList:
      if (m_page.GetSafeHwnd() != nullptr) m_page.AddSymbolToList();
      return TRUE;
    case ID_PANE_PREV_SYMBOL:
    case ID_PANE_NEXT_SYMBOL:
      StepSymbol(id == ID_PANE_NEXT_SYMBOL ? TRUE : FALSE);
      return TRUE;
    case ID_FONT_LARGER:
    case ID_FONT_SMALLER:
    case ID_FONT_DEFAULT:
      StepFontSize(id);
      return TRUE;
    case ID_PANE_OPEN_LINK_NEW:
    case ID_PANE_OPEN_LINK:
      OpenSymbolLink(id == ID_PANE_OPEN_LINK_NEW ? TRUE : FALSE);
      return TRUE;
    default:
      return CChildViewWnd::OnCommand(wParam, lParam);
  }
}

// The step commands are enabled without looking for a list; where there is none, StepSymbol
// changes nothing.
BOOL CHKModuleViewWnd::UpdateCommand(CCmdUI& cmdUI) {
  const UINT id = cmdUI.m_nID;
  if (id >= kTickModuleCmdToolFirst && id <= kTickModuleCmdToolLast) {
    CPaneFrame::UpdatePaneDrawingTool(this, m_page.GetSafeHwnd() != nullptr ? &m_page : nullptr, cmdUI);
    return TRUE;
  }
  switch (id) {
    case hkview::kCmdAddToList:
    case kCmdReload:
    case ID_PANE_PREV_SYMBOL:
    case ID_PANE_NEXT_SYMBOL:
      cmdUI.Enable(TRUE);
      return TRUE;
    case ID_FONT_LARGER:
    case ID_FONT_SMALLER: {
      CTickModeData* data = m_page.GetSafeHwnd() != nullptr ? m_page.GetTickModeData() : nullptr;
      BOOL enabled = FALSE;
      // If the mode data does not answer for this id, the command is disabled, whatever was
      // written to enabled.
      if (data == nullptr || !data->OnUpdateFontSize(id, &enabled)) enabled = FALSE;
      cmdUI.Enable(enabled);
      return TRUE;
    }
    default:
      return CChildViewWnd::UpdateCommand(cmdUI);
  }
}

LRESULT CHKModuleViewWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PANE_SYMBOL:
      // A null pointer must be caught here, since a std::string cannot be built from one.
      if (wParam != 0) OnPaneSymbol(reinterpret_cast<const char*>(wParam));
      return 0;
    case WM_PANE_RELOAD:
      if (m_page.GetSafeHwnd() != nullptr) m_page.ReloadData();
      return 1;
    case WM_PANE_COLORS_CHANGED:
      for (auto& header : m_headers)
        if (header != nullptr && header->GetSafeHwnd() != nullptr) header->OnPaneRefresh();
      {
        // The boards refresh themselves above; the view itself repaints only its title strip.
        const CRect strip = TitleStrip();
        InvalidateRect(&strip);
      }
      return 0;
    case WM_PANE_CHILD_CMD:
      return 1;
    case WM_CONTEXTMENU:
      // The macros keep the sign: on a monitor to the left of the primary one, screen x is
      // negative.
      OnContextMenu(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
      return 0;
    case WM_MOUSELEAVE: {
      // The leave message uses up the tracking request, and clearing the hot state with it takes
      // the line under the title away.
      m_trackingLeave = FALSE;
      m_titleHot = FALSE;
      const CRect strip = TitleStrip();
      InvalidateRect(&strip);
      return 0;
    }
    case WM_KEYDOWN:
    case WM_KEYUP:
      // The page gets the key with an lParam of 0, so repeat count and key flags do not reach it;
      // the base class does not see the key.
      if (m_page.GetSafeHwnd() != nullptr) m_page.SendMessage(message, wParam, 0);
      return 0;
    default:
      return CChildViewWnd::WindowProc(message, wParam, lParam);
  }
}

void CHKModuleViewWnd::PostNcDestroy() {
  // While a host holds the view, the base class's last step in a window's life is left out.
  if (!m_heldByHost) CChildViewWnd::PostNcDestroy();
}
