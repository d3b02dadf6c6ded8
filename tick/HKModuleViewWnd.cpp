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
#include "pages/document/kvDoc.h"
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
constexpr UINT kTitleFormat = DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;
constexpr UINT kMsgNotHongKong = 35082;
constexpr UINT kCmdAddToList = ID_PANE_ADD_TO_LIST;

}  // namespace hkview

CHKModuleViewWnd::CHKModuleViewWnd() = default;

CHKModuleViewWnd::~CHKModuleViewWnd() = default;

CTickChildWnd* CHKModuleViewWnd::GetHeaderWnd(int i) const {
  if (i < 0 || i >= kHeaderCount) return nullptr;
  return m_headers[static_cast<size_t>(i)].get();
}

int CHKModuleViewWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (GetWndColorSet(this) == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CHKModuleViewWnd::OnCreate(): no colour set");
    return -1;
  }
  if (CChildViewWnd::OnCreate(createStruct) == -1) return -1;
  if (!m_page.Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this,
                     kPageId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CHKModuleViewWnd::OnCreate(): the page cannot be made");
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
    header->SetOwnerPane(&m_page);
    if (!header->CreateInPane(this, i)) {
      delete header;
      continue;
    }
    m_headers[static_cast<size_t>(i)].reset(header);
  }
  return 0;
}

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
  client.bottom = std::min(client.bottom, client.top + GetTitleHeight());
  return client;
}

int CHKModuleViewWnd::GetTitleHeight() const {
  CTickModeData* data = const_cast<CHKPageWnd&>(m_page).GetTickModeData();
  CFontRef font = data != nullptr ? data->GetLargerFontRef(hkview::kFontText) : CFontRef();
  if (font == nullptr) return 0;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  return 2 * font->CalcTextSizeCached(&dc, "國").cy;
}

void CHKModuleViewWnd::InitialUpdate() {
  if (m_page.GetSafeHwnd() == nullptr) return;
  CTickModeData* data = m_page.GetTickModeData();
  if (data != nullptr) {
    // Hosted, the view reads as its tick pane does; otherwise in the system's fonts.
    CTickPaneWnd* host = nullptr;
    if (IsHosted())
      if (auto* hostWnd = dynamic_cast<CTickChildWnd*>(GetParent())) host = hostWnd->FindOwnerPane();
    CopyTickPaneFonts(host, *data);
    if (IsHosted()) data->SetSymbolID(m_symbolAttr->GetID(), TRUE, 1);
  }
  if (CkvDoc* doc = GetDocument()) m_page.SetTabSelections(CHKPageWnd::ParseTabState(doc->GetPageURL().GetExtra()));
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

void CHKModuleViewWnd::MovePage() {
  if (m_page.GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  const int title = std::min(client.Height(), GetTitleHeight());
  m_page.MoveWindow(CRect(0, title, client.Width(), client.Height()));
}

void CHKModuleViewWnd::LayoutHeaders() {
  const CRect strip = TitleStrip();
  const int w = strip.Width();
  const std::array<CRect, kHeaderCount> places = {CRect(w / 4, 0, w / 2, strip.Height()),
                                                  CRect(w / 2, 0, w, strip.Height())};
  for (int i = 0; i < kHeaderCount; ++i) {
    CTickChildWnd* header = GetHeaderWnd(i);
    if (header == nullptr || header->GetSafeHwnd() == nullptr) continue;
    header->MoveWindow(places[static_cast<size_t>(i)]);
    header->UpdateWindow();
  }
}

BOOL CHKModuleViewWnd::ShowsModules() {
  CStockKey* key = m_page.GetSafeHwnd() != nullptr ? m_page.GetStockKey() : nullptr;
  if (key != nullptr && CTickPaneWnd::UsesAltProfilePage(key->GetAttr().GetSymbolType(), key->GetAttr().GetSubType()))
    return TRUE;
  if (CToolPaneBase* tools = m_page.GetSafeHwnd() != nullptr ? m_page.GetToolPane() : nullptr) tools->ReleaseToolCapture();
  return FALSE;
}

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

void CHKModuleViewWnd::OnPaneSymbol(const std::string& symbol) {
  if (symbol.empty() || m_page.GetSafeHwnd() == nullptr) return;
  m_page.SetPageSymbol(symbol, FALSE);
  ShowOrHideModules();
}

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

std::string CHKModuleViewWnd::GetTitleText() const {
  CTickModeData* data = const_cast<CHKPageWnd&>(m_page).GetTickModeData();
  if (data == nullptr || data->GetSymbol().empty()) return std::string();
  const std::string name = GetSymbolDisplayName(data->GetSymbol(), std::string(), TRUE, FALSE);
  return name.empty() ? data->GetSymbol() : name;
}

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
    const int y = std::min(strip.top + strip.Height() / 2 + textHeight / 2 + 1, strip.bottom - 1);
    dc->FillSolidRect(CRect(rect.left, y, rect.right, y + 1), colour);
  }
  dc->SelectObject(old);
}

void CHKModuleViewWnd::OnPaint(CDC& dc) {
  CColorSet* colours = GetWndColorSet(this);
  if (colours == nullptr) return;
  const CRect strip = TitleStrip();
  DrawTitle(&dc, strip);
  if (ShowsModules()) return;
  // A symbol the page does not show: the room below the strip says so.
  CRect client;
  GetClientRect(&client);
  CRect rest(client.left, strip.bottom, client.right, client.bottom);
  dc.FillSolidRect(rest, colours->GetColor(hkview::kColorBack));
  CTickModeData* data = m_page.GetTickModeData();
  CFontRef font = data != nullptr ? data->GetFontRef(hkview::kFontText) : CFontRef();
  CFont* old = font != nullptr ? dc.SelectObject(&font->GetFont()) : nullptr;
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(colours->GetColor(hkview::kColorMessage));
  dc.DrawText(LoadString(hkview::kMsgNotHongKong), rest, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  if (old != nullptr) dc.SelectObject(old);
}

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

void CHKModuleViewWnd::PrintTo(CDC* dc, int scale) {
  if (dc == nullptr) return;
  if (scale < 1) scale = 1;
  const CRect strip = TitleStrip();
  DrawTitle(dc, CRect(strip.left * scale, strip.top * scale, strip.right * scale, strip.bottom * scale));
  if (!ShowsModules() || m_page.GetSafeHwnd() == nullptr) return;
  CRect view;
  GetWindowRect(&view);
  CRect page;
  m_page.GetWindowRect(&page);
  const CPoint origin = dc->GetViewportOrg();
  dc->SetViewportOrg(origin.x + (page.left - view.left) * scale, origin.y + (page.top - view.top) * scale);
  m_page.PrintContent(dc, scale);
  dc->SetViewportOrg(origin.x, origin.y);
}

void CHKModuleViewWnd::OnMouseMove(UINT flags, CPoint point) {
  if (!m_trackingLeave) {
    TRACKMOUSEEVENT track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = GetSafeHwnd();
    m_trackingLeave = TrackMouseEvent(&track);
  }
  const BOOL hot = m_page.GetSafeHwnd() != nullptr && m_page.GetStockKey() != nullptr &&
                   GetTitleTextRect().PtInRect(point);
  if (hot != m_titleHot) {
    m_titleHot = hot;
    const CRect strip = TitleStrip();
    InvalidateRect(&strip);
  }
  CChildViewWnd::OnMouseMove(flags, point);
}

void CHKModuleViewWnd::OnLButtonDown(UINT flags, CPoint point) {
  CChildViewWnd::OnLButtonDown(flags, point);
  CTickModeData* data = m_page.GetSafeHwnd() != nullptr ? m_page.GetTickModeData() : nullptr;
  if (data == nullptr || m_page.GetStockKey() == nullptr || !GetTitleTextRect().PtInRect(point)) return;
  SendSymbolFromHKPage(this, data->GetSymbol(), FALSE);
}

BOOL CHKModuleViewWnd::GetSymbol(std::string& out) {
  CTickModeData* data = m_page.GetTickModeData();
  out = data != nullptr ? data->GetSymbol() : std::string();
  return out.empty() ? FALSE : TRUE;
}

std::string CHKModuleViewWnd::GetTabStateText() const {
  return const_cast<CHKPageWnd&>(m_page).GetSafeHwnd() != nullptr ? m_page.GetTabStateText() : std::string();
}

BOOL CHKModuleViewWnd::GetNavStateText(std::string& text) {
  text = GetTabStateText();
  return text.empty() ? FALSE : TRUE;
}

BOOL CHKModuleViewWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(static_cast<std::uintptr_t>(wParam));
  if (id == hkview::kCmdAddToList && m_page.GetSafeHwnd() != nullptr) return m_page.AddSymbolToList();
  return CChildViewWnd::OnCommand(wParam, lParam);
}

LRESULT CHKModuleViewWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PANE_SYMBOL:
      if (wParam != 0) OnPaneSymbol(reinterpret_cast<const char*>(wParam));
      return 0;
    case WM_PANE_RELOAD:
      if (m_page.GetSafeHwnd() != nullptr) m_page.ReloadData();
      return 1;
    case WM_PANE_COLORS_CHANGED:
      for (auto& header : m_headers)
        if (header != nullptr && header->GetSafeHwnd() != nullptr) header->OnPaneRefresh();
      {
        const CRect strip = TitleStrip();
        InvalidateRect(&strip);
      }
      return 0;
    case WM_PANE_CHILD_CMD:
      return 1;
    case WM_MOUSELEAVE: {
      m_trackingLeave = FALSE;
      m_titleHot = FALSE;
      const CRect strip = TitleStrip();
      InvalidateRect(&strip);
      return 0;
    }
    case WM_KEYDOWN:
    case WM_KEYUP:
      if (m_page.GetSafeHwnd() != nullptr) m_page.SendMessage(message, wParam, 0);
      return 0;
    default:
      return CChildViewWnd::WindowProc(message, wParam, lParam);
  }
}

void CHKModuleViewWnd::PostNcDestroy() {
  if (!m_heldByHost) CChildViewWnd::PostNcDestroy();
}
