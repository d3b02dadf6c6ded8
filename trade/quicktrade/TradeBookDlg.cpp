#include "trade/quicktrade/TradeBookDlg.h"

#include "ext/base/RcFile.h"
#include "trade/quicktrade/QuickTradeConstants.h"

namespace {

constexpr UINT IDS_TRADEBOOK_CAPTION = 37551;
constexpr UINT IDS_TRADEBOOK_LOGGED_IN = 37546;
constexpr UINT IDS_TRADEBOOK_LOGGED_OUT = 37547;
constexpr int kTradeBookWidth = 600;
constexpr int kTradeBookHeight = 300;

}  // namespace

CTradeBookDlg::CTradeBookDlg(CWnd* parent) : COwnerDrawCaptionDlg(IDD_TRADEBOOK, parent) {}

void CTradeBookDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_TRADEBOOK_CAPTION)).Style(kCaptionDlgStyle).Size(kTradeBookWidth, kTradeBookHeight);
  tpl.Static(kStateTextId, LoadString(IDS_TRADEBOOK_LOGGED_OUT),
             CRect(10, kOwnerCaptionHeight + 10, kTradeBookWidth - 10, kOwnerCaptionHeight + 34));
}

void CTradeBookDlg::NotifyTradeLogin(BOOL loggedIn, const std::string& tsid) {
  m_loggedIn = loggedIn != FALSE;
  if (GetSafeHwnd() != nullptr)
    SetDlgItemText(kStateTextId, tsid + " " + LoadString(m_loggedIn ? IDS_TRADEBOOK_LOGGED_IN : IDS_TRADEBOOK_LOGGED_OUT));
}
