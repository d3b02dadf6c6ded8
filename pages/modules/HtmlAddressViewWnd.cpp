#include "pages/modules/HtmlAddressViewWnd.h"

#include "ext/symbols/StaticKey.h"
#include "ext/symbols/StockKey.h"
#include "pages/document/kvDoc.h"
#include "pages/modules/ModuleConstants.h"
#include "pages/panes/PaneMessages.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "util/PageURL.h"

namespace {
constexpr COLORREF kHtmlPageBack = 0x00FFFFFF;
constexpr COLORREF kHtmlPageText = 0x00000000;
constexpr int kHtmlTextMargin = 4;
}  // namespace

void CHtmlAddressViewWnd::InitialUpdate() {
  CChildViewWnd::InitialUpdate();
  CkvDoc* doc = GetDocument();
  if (doc == nullptr) return;
  const CPageURL url = doc->GetPageURL();
  std::string address = url.GetText();
  // An http2 address is an http address that the page view keeps apart.
  if (url.GetSchemeIndex() == kSchemeHttp2 && address.compare(0, 5, "http2") == 0) address.erase(4, 1);
  LoadPage(address);
}

void CHtmlAddressViewWnd::NavigatePage(const std::string& address) {
  if (address.empty()) return;
  ++m_navigateCount;
  LoadPage(address);
}

void CHtmlAddressViewWnd::LoadPage(const std::string& address) {
  if (address.empty()) return;
  m_pageUrl = address;
  ++m_loadCount;
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

void CHtmlAddressViewWnd::ReloadPage() { LoadPage(m_pageUrl); }

BOOL CHtmlAddressViewWnd::HasSymbolArea(const std::string& symbol) const {
  if (symbol.empty()) return FALSE;
  const CStaticKey key(symbol);
  std::string area;
  // The stand-in quote library answers no market area yet: a symbol it knows is taken as having one.
  return key.GetFieldString(kFieldMarketArea, area) != kMissingInt || key.IsKnown() ? TRUE : FALSE;
}

void CHtmlAddressViewWnd::DrawToDC(CDC* dc, int scale) {
  if (dc == nullptr) return;
  if (scale < 1) scale = 1;
  CRect client;
  GetClientRect(&client);
  const CRect area(0, 0, client.Width() * scale, client.Height() * scale);
  dc->FillSolidRect(area, kHtmlPageBack);
  CRect text = area;
  text.DeflateRect(kHtmlTextMargin * scale, kHtmlTextMargin * scale);
  const COLORREF oldColor = dc->SetTextColor(kHtmlPageText);
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  dc->DrawText(m_pageUrl, &text, DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
  dc->SetBkMode(oldMode);
  dc->SetTextColor(oldColor);
}

void CHtmlAddressViewWnd::PrintView(CDC* dc, int /*printRange*/, int /*orientation*/, CPrintInfo* /*info*/) {
  DrawToDC(dc, 1);
}

void CHtmlAddressViewWnd::OnViewShow(BOOL shown) {
  if (!shown) ReleaseLiveData(FALSE);
}

void CHtmlAddressViewWnd::OnPaint(CDC& dc) { DrawToDC(&dc, 1); }

LRESULT CHtmlAddressViewWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PANE_RELOAD) {
    ReloadPage();
    return 0;
  }
  return CChildViewWnd::WindowProc(message, wParam, lParam);
}
