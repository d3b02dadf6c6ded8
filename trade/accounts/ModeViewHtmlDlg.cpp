/*
 * Shows one of two broker report pages, orders or matches, in an HTML window that fills the
 * dialog. A trade login notice or an unconditional refresh names a trade service and its
 * connection state, and both lead to Load. Load takes the page address from that service's report
 * configuration, and AppendUserParams adds the signed user values when the service is connected. A
 * missing configuration or an address that is not https ends in the fallback text.
 */
#include "trade/accounts/ModeViewHtmlDlg.h"

#include <cstring>

#include "config/UserSettings.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/login/KvsRecords.h"
#include "ext/trade/ActReportConfig.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeProxyConstants.h"
#include "ext/trade/TradeUtility.h"
#include "frame/MainFrameIds.h"
#include "platform/core/StrFormat.h"
#include "platform/core/WebAddress.h"
#include "platform/ui/DialogTemplate.h"
#include "trade/accounts/SignedUserQuery.h"

namespace {

constexpr int kViewWidth = 400;
constexpr int kViewHeight = 300;
// The item's tail of the address: which of the broker's two reports.
constexpr const char* kItemOrdersTail = "&item=1";
constexpr const char* kItemMatchesTail = "&item=2";

// An address as the log may show it: without its query, which would carry the user's values.
std::string LoggedAddress(const std::string& address) { return address.substr(0, address.find('?')); }

}  // namespace

CModeViewHtmlDlg::CModeViewHtmlDlg(int item, CWnd* parent) : CResizeDialog(IDD_MODE_VIEW_HTML, parent), m_item(item) {}

CModeViewHtmlDlg::~CModeViewHtmlDlg() = default;

BOOL CModeViewHtmlDlg::CreateView(CWnd* parent) { return Create(IDD_MODE_VIEW_HTML, parent); }

void CModeViewHtmlDlg::BuildTemplate(CDialogTemplate& tpl) { tpl.Style(WS_CHILD).Size(kViewWidth, kViewHeight); }

// The HTML window is made before the dialog is entered for notices, because a notice may lead
// straight to Load. On failure the dialog ends without having been entered.
BOOL CModeViewHtmlDlg::OnInitDialog() {
  CResizeDialog::OnInitDialog();
  if (!m_html.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, IDC_MODE_VIEW_HTML_WND)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CModeViewHtmlDlg::OnInitDialog() no HTML window");
    EndDialog(-1);
    return FALSE;
  }
  if (CStockMgr2* stock = StockMgr()) stock->AddNotifyWnd(GetSafeHwnd());
  return TRUE;
}

void CModeViewHtmlDlg::OnSize(UINT type, int cx, int cy) {
  CResizeDialog::OnSize(type, cx, cy);
  // Sizes that arrive before the HTML window exists are left to the base class alone.
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0 || m_html.GetSafeHwnd() == nullptr) return;
  m_html.MoveWindow(CRect(0, 0, cx, cy), TRUE);
}

void CModeViewHtmlDlg::OnDestroy() {
  // Counterpart of AddNotifyWnd in OnInitDialog; it needs the handle and so runs before the base
  // class.
  if (CStockMgr2* stock = StockMgr()) stock->RemoveNotifyWnd(GetSafeHwnd());
  CResizeDialog::OnDestroy();
}

void CModeViewHtmlDlg::OnLButtonDown(UINT flags, CPoint point) {
  if (CWnd* parent = GetParent()) parent->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(point.x, point.y));
  CResizeDialog::OnLButtonDown(flags, point);
}

void CModeViewHtmlDlg::ShowFallback() { m_html.SetHtmlText(LoadString(IDS_MODE_VIEW_HTML_NO_PAGE)); }

// An empty return means refused, and Load then shows the fallback. The https test comes before the
// user's values are added, so they are not put on an address that would send them unencrypted.
std::string CModeViewHtmlDlg::AppendUserParams(const std::string& address) const {
  if (!IsHttpsAddress(address)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CModeViewHtmlDlg::AppendUserParams() %s is not an https page",
              LoggedAddress(address).c_str());
    return std::string();
  }
  std::string url = address;
  // An address that already has a query is continued: "page" goes on with "?", "page?x=1" with
  // "&". For matches the second becomes "page?x=1&", the signed values, then "&item=2".
  url += address.find('?') == std::string::npos ? "?" : "&";
  url += SignedUserQuery("a");
  // Every item other than matches counts as orders, the same split as in Load; both places must
  // agree or the page and its item number would differ.
  url += m_item == kHtmlReportItemMatches ? kItemMatchesTail : kItemOrdersTail;
  return url;
}

void CModeViewHtmlDlg::Load(const std::string& tsid, BOOL connected) {
  if (m_html.GetSafeHwnd() == nullptr) return;
  CActReportConfig* config = GetActReportConfig(tsid);
  if (config == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CModeViewHtmlDlg::Load() no report configuration of %s", tsid.c_str());
    ShowFallback();
    return;
  }
  std::string page;
  // The logged-out page is loaded as configured, with no user values added. If none is configured,
  // the page shown before stays.
  if (!connected) {
    config->GetExtraConfig(CActReportConfig::kExtraLogout, &page);
    if (!page.empty()) m_html.SetHtmlUrl(page);
    return;
  }
  config->GetExtraConfig(m_item == kHtmlReportItemMatches ? CActReportConfig::kExtraMatchOrder
                                                         : CActReportConfig::kExtraQueryOrder,
                         &page);
  // No page configured for this item leaves the window as it is, without the fallback text.
  if (page.empty()) return;
  const std::string url = AppendUserParams(page);
  if (url.empty()) {
    ShowFallback();
    return;
  }
  // The address is cut at its "?" for the log, which drops the signed values added just before.
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CModeViewHtmlDlg::Load() %s", LoggedAddress(url).c_str());
  m_html.SetHtmlUrl(url);
}

LRESULT CModeViewHtmlDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KVS_NOTIFY: {
      // Other kinds of notice are answered with 0, and so is one without data, which must not be
      // read.
      if (static_cast<int>(wParam) != kKvsTypeTradeLogin || lParam == 0) return 0;
      KVS_TSLOGIN_NOTIFY notice{};
      std::memcpy(&notice, reinterpret_cast<const BYTE*>(lParam), sizeof notice);
      // The length is bounded by the field itself, since a name that fills it completely would
      // have no terminating zero.
      const std::string tsid(notice.tsid, strnlen(notice.tsid, sizeof notice.tsid));
      if (tsid.empty()) return 0;
      Load(tsid, notice.loggedIn != 0 ? TRUE : FALSE);
      return 1;
    }
    case WM_TRADE_REQUERY: {
      // Only the unconditional refresh: a holding view's broadcast names its window.
      if (wParam != 0 && wParam != 1) return 0;
      const CDealMgr* deal = DealMgr();
      if (deal == nullptr) return 1;
      const std::string tsid = deal->GetActServiceTSID();
      // The connection state is asked for at this moment, so a refresh after a lost connection
      // brings the logged-out page.
      Load(tsid, CDealMgr::TradeConnState(tsid) == HVP_STATE_CONNECTED ? TRUE : FALSE);
      return 1;
    }
    default:
      return CResizeDialog::WindowProc(message, wParam, lParam);
  }
}
