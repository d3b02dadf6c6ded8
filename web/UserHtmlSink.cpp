/*
 * Gives the user pane an HTML view with its own control and lets the pane drive it. OnCreate makes
 * the control in the window MakeCtrlParent returns, so a derived view can place it elsewhere, and
 * OnDestroy ends it before the base view ends. Page values go to and from the settings of the
 * parent pane, and a symbol list set by the page is passed on to the pane's page window. Outside a
 * user pane those calls do nothing.
 */
#include "web/UserHtmlSink.h"

#include "data/StockMgr.h"
#include "ext/symbols/ListID.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "ext/ui/UiConstants.h"
#include "pages/panes/PaneMessages.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/WindowPixels.h"
#include "web/HtmlMenuData.h"
#include "web/HtmlViewServices.h"
#include "web/OwnHtmlCtrl.h"
#include "web/UserPaneModeData.h"
#include "web/UserPaneWnd.h"

namespace {

constexpr UINT kUserHtmlCtrlId = 9652;

}  // namespace

CUserHtmlSink::CUserHtmlSink() = default;
CUserHtmlSink::~CUserHtmlSink() = default;

int CUserHtmlSink::OnCreate(LPCREATESTRUCT createStruct) {
  // Only the module window's creation: the workspace's shared control stays with the workspace's web pages.
  if (CChildViewWnd::OnCreate(createStruct) == -1) return -1;
  // A virtual call during creation: a derived view must be able to make its window here, before
  // its own OnCreate has gone on.
  CWnd* ctrlParent = MakeCtrlParent();
  if (ctrlParent == nullptr) return -1;
  m_ownCtrl = MakeOwnHtmlCtrl(ctrlParent, kUserHtmlCtrlId, this, "CUserHtmlSink");
  if (!m_ownCtrl) return -1;
  m_pHtmlCtrl = m_ownCtrl.get();
  // The page's script subscribes quotes through the view: it hears the stock manager's notices.
  if (g_pStockMgr != nullptr && g_pStockMgr->AddNotifyWnd(GetSafeHwnd())) m_notifyRegistered = TRUE;
  m_pMenuData = std::make_unique<CHtmlMenuData>([this](const std::string& text) { return Expand(text); });
  return 0;
}

void CUserHtmlSink::OnDestroy() {
  EndOwnHtmlCtrl(m_ownCtrl);
  m_pHtmlCtrl = nullptr;
  CHtmlViewWnd::OnDestroy();
}

void CUserHtmlSink::SetScroll(BOOL show) {
  if (m_pHtmlCtrl != nullptr) m_pHtmlCtrl->SetScroll(show);
}

BOOL CUserHtmlSink::GetScroll() const { return m_pHtmlCtrl != nullptr ? m_pHtmlCtrl->GetScroll() : FALSE; }

void CUserHtmlSink::InitStockKeyPools() { m_quotes.Release(); }

void CUserHtmlSink::NavigateUser(const std::string& address) {
  // An empty address is neither counted nor remembered, so the page now shown stays.
  if (address.empty()) return;
  ++m_userNavigations;
  m_userAddress = address;
  const HtmlViewServices& services = GetHtmlViewServices();
  // The cookie service may be unset; the page is then opened with empty headers.
  const std::string headers = services.webCookieHeaders ? services.webCookieHeaders(address) : std::string();
  m_strUrl = address;
  NavigateTo(address, headers, FALSE);
}

void CUserHtmlSink::ReleaseKeys() {
  ReleasePageData();
  m_mapSymbolPage.clear();
}

void CUserHtmlSink::DrawToDC(CDC* dc, int /*scale*/) { PrintCtrl(dc, CPoint(0, 0)); }

BOOL CUserHtmlSink::PrintCtrl(CDC* dc, CPoint offset) {
  if (dc == nullptr || m_pHtmlCtrl == nullptr) return FALSE;
  CBitmap picture;
  if (!CopyWindowPixels(m_pHtmlCtrl, &picture)) return FALSE;
  CDC source;
  source.CreateCompatibleDC(dc);
  CBitmap* old = source.SelectObject(&picture);
  CRect client;
  m_pHtmlCtrl->GetClientRect(&client);
  const BOOL drawn = dc->BitBlt(offset.x, offset.y, client.Width(), client.Height(), &source, 0, 0, SRCCOPY);
  // The picture has to leave the DC before both are destroyed, as GDI does not delete a bitmap
  // that is still selected.
  source.SelectObject(old);
  return drawn;
}

CUserPaneModeData* CUserHtmlSink::PaneSettings() const {
  // The cast gives null under another kind of parent, so callers must check the result.
  auto* pane = dynamic_cast<CUserPaneWnd*>(GetParent());
  return pane != nullptr ? pane->GetUserModeData() : nullptr;
}

void CUserHtmlSink::GetHostValue(const std::string& name, std::string& out) {
  if (name != kWarrantSearchValue && name != kWarrantSearchHKValue) return;
  if (const CUserPaneModeData* data = PaneSettings()) out = data->GetWFilterParam();
}

void CUserHtmlSink::SetHostValue(const std::string& name, const std::string& value) {
  if (name != kWarrantSearchValue && name != kWarrantSearchHKValue) return;
  if (CUserPaneModeData* data = PaneSettings()) data->SetWFilterParam(value);
}

void CUserHtmlSink::OnPageListID(const std::string& text) {
  auto* pane = dynamic_cast<CUserPaneWnd*>(GetParent());
  auto* page = pane != nullptr ? dynamic_cast<CWnd*>(pane->GetPageView()) : nullptr;
  if (page == nullptr) return;
  CListID list(kListSymbols, std::string());
  // Sent, not posted: list and text live only until this call returns, and the receiver gets bare
  // pointers to them.
  page->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&list), reinterpret_cast<LPARAM>(text.c_str()));
}

LRESULT CUserHtmlSink::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // A click into the page makes the pane's frame the active one.
  if (message == WM_HTMLCTRL_SETFOCUS) {
    if (auto* pane = dynamic_cast<CUserPaneWnd*>(GetParent())) pane->ActivateFrame();
    return 0;
  }
  return CHtmlViewWnd::WindowProc(message, wParam, lParam);
}
