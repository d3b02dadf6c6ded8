#include "web/KvSectionBar.h"

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "frame/FrameBarIds.h"
#include "platform/core/WebAddress.h"
#include "config/ColorSet.h"
#include "config/FontSize.h"
#include "data/StockMgr.h"
#include "frame/MainFrame.h"
#include "pages/panes/PaneHost.h"
#include "web/HtmlViewServices.h"
#include "web/WebConstants.h"

namespace {
constexpr UINT kSectionBarHtmlId = 9608;
// The bar's caption and the period page's address template.
constexpr UINT kStrSectionBarCaption = 40000;
constexpr UINT kStrPeriodPageAddress = 63527;
constexpr const char* kBlankPage = "about:blank";
}  // namespace

BOOL CKvSectionBar::Create(CWnd* frame) {
  if (!CreateBar(frame, "CKvSectionBar", LoadString(kStrSectionBarCaption), kSectionBarId, kSectionBarHtmlId))
    return FALSE;
  ApplyCss();
  return TRUE;
}

void CKvSectionBar::ApplyCss() {
  if (!m_html || m_html->GetSafeHwnd() == nullptr) return;
  m_html->FireEvent(kScriptSetCss, {});
  if (const CColorSet* colours = m_frame != nullptr ? GetWndColorSet(m_frame) : nullptr)
    m_html->SetScrollBarColor(colours->GetActiveStyle());
  m_html->Invalidate(FALSE);
}

std::string CKvSectionBar::PeriodPageAddress(const std::string& pattern, const std::string& symbol,
                                             const std::string& from, const std::string& to, const Expand& expand) {
  std::string address = FillWebAddress(pattern, {symbol, from, to});
  if (!address.empty() && expand) address = expand(address, symbol);
  return IsWebAddress(address) ? address : std::string();
}

BOOL CKvSectionBar::ShowPeriodPage(const std::string& symbol, const std::string& from, const std::string& to) {
  if (GetSafeHwnd() == nullptr || !m_html) return FALSE;
  SetCaption(LoadString(kStrSectionBarCaption));
  m_html->Navigate2(kBlankPage);
  // The bar shows when the page reports its title (OnTitleChange).
  m_html->SetHtmlExternal(this);
  const HtmlViewServices& services = GetHtmlViewServices();
  const std::string pattern = LoadString(kStrPeriodPageAddress);
  m_address = PeriodPageAddress(pattern, symbol, from, to, services.expandUrlMacros);
  if (m_address.empty()) {
    KVLogLine(KVLOG_MAIN, KVLOG_NOTICE,
              "CKvSectionBar::ShowPeriodPage the period page of %s (%s to %s) is no web address: \"%s\" is left blank",
              symbol.c_str(), from.c_str(), to.c_str(), pattern.c_str());
    return FALSE;
  }
  // The user's group rides with the request as its cookie and header lines, to a trusted host only.
  const std::string headers = services.webCookieHeaders ? services.webCookieHeaders(m_address) : std::string();
  if (!m_html->Navigate(m_address, 0, std::string(), headers, std::string(), 0)) return FALSE;
  m_html->SetFocusToDocument();
  return TRUE;
}

void CKvSectionBar::OnTitleChange(const std::string& /*url*/, const std::string& title) {
  // The blank page the bar opens first reports no title of a section page.
  if (title.empty() || m_address.empty() || title == kBlankPage) return;
  SetCaption(title);
  ShowBar();
}

void CKvSectionBar::GetAppValue(const std::string& key, const std::string& symbol, const std::string& /*unused*/,
                                std::string& out) {
  const HtmlViewServices& services = GetHtmlViewServices();
  if (key == "APPVERSION") {
    out = services.appVersion ? services.appVersion() : std::string();
  } else if (key == "CSSTYPE") {
    CColorSet* colors = m_frame != nullptr ? GetWndColorSet(m_frame) : nullptr;
    out = services.styleSheet ? services.styleSheet(CFontSize(), colors) : std::string();
  } else if (key == "SYMBOLAUTH") {
    int authorized = 0;
    out = g_pStockMgr != nullptr && g_pStockMgr->IsAuthorizedSymbol(symbol, &authorized) && authorized != 0 ? "1" : "0";
  } else if (key == "DATASET") {
    out = LoadString(kStrDataSet);
  } else {
    out = services.userValue ? services.userValue(key) : std::string();
  }
}

void CKvSectionBar::OpenPageLink(const std::string& link) {
  auto* frame = dynamic_cast<CMainFrame*>(m_frame);
  if (link.empty() || frame == nullptr) return;
  const HtmlViewServices& services = GetHtmlViewServices();
  frame->OpenPageURL(services.expandUrlMacros ? services.expandUrlMacros(link, std::string()) : link, 0);
}
