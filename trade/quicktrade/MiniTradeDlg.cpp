/*
 * Shows the accounts of the active trade service in a combo box and one order as a line of text
 * below it. The box itself is the list of pages: counting, finding and selecting an account all
 * read its entries, and no second list is kept. OpenAccountPages must have filled it before
 * FillOrder can succeed, and a logout empties box, order and text together.
 */
#include "trade/quicktrade/MiniTradeDlg.h"

#include "ext/base/RcFile.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/TradeRecords.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DlgControls.h"
#include "trade/quicktrade/QuickTradeConstants.h"

namespace {

constexpr UINT IDS_MINITRADE_CAPTION = 37548;
constexpr UINT IDS_MINITRADE_BUY = 37549;
constexpr UINT IDS_MINITRADE_SELL = 37550;
constexpr int kMiniTradeWidth = 320;
constexpr int kMiniTradeHeight = 130;
constexpr int kMiniMargin = 10;
constexpr int kMiniRowHeight = 24;

}  // namespace

CMiniTradeDlg::CMiniTradeDlg(CWnd* parent) : COwnerDrawCaptionDlg(IDD_MINITRADE, parent) {}

void CMiniTradeDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_MINITRADE_CAPTION)).Style(kCaptionDlgStyle).Size(kMiniTradeWidth, kMiniTradeHeight);
  const int top = kOwnerCaptionHeight + kMiniMargin;
  tpl.ComboBox(kAccountBoxId, CRect(kMiniMargin, top, kMiniTradeWidth - kMiniMargin, top + kMiniRowHeight));
  // The text lies 8 below the box and is two rows high, from top + 32 to top + 80.
  tpl.Static(kOrderTextId, std::string(),
             CRect(kMiniMargin, top + kMiniRowHeight + 8, kMiniTradeWidth - kMiniMargin, top + 3 * kMiniRowHeight + 8));
}

void CMiniTradeDlg::ClearAccountPages() {
  if (auto* box = GetDlgItemAs<CComboBox>(kAccountBoxId)) box->ResetContent();
}

void CMiniTradeDlg::OpenAccountPages(int accountFilter) {
  auto* box = GetDlgItemAs<CComboBox>(kAccountBoxId);
  CDealMgr* deal = DealMgr();
  if (box == nullptr || deal == nullptr) return;
  const TradeServiceData* service = deal->GetTradeService(deal->GetActServiceTSID());
  if (service == nullptr) return;
  for (const AccInfo& account : service->accounts) {
    if (accountFilter != kAllAccounts && account.kind != accountFilter) continue;
    // Entries are appended to what the box holds, so call ClearAccountPages first or accounts
    // appear twice.
    box->AddString(account.tradeId);
  }
  // A selection already made is kept; otherwise the first account is chosen.
  if (box->GetCount() > 0 && box->GetCurSel() < 0) box->SetCurSel(0);
}

int CMiniTradeDlg::GetAccountPageCount() const {
  auto* box = GetDlgItemAs<CComboBox>(kAccountBoxId);
  return box != nullptr ? box->GetCount() : 0;
}

BOOL CMiniTradeDlg::SelectAccountPage(const std::string& account) {
  auto* box = GetDlgItemAs<CComboBox>(kAccountBoxId);
  if (box == nullptr) return FALSE;
  for (int i = 0; i < box->GetCount(); ++i) {
    // The match is exact, against the tradeId text that OpenAccountPages added.
    if (box->GetLBText(i) != account) continue;
    box->SetCurSel(i);
    return TRUE;
  }
  return FALSE;
}

std::string CMiniTradeDlg::GetSelectedAccount() const {
  auto* box = GetDlgItemAs<CComboBox>(kAccountBoxId);
  if (box == nullptr || box->GetCurSel() < 0) return std::string();
  return box->GetLBText(box->GetCurSel());
}

BOOL CMiniTradeDlg::FillOrder(const COrder& order, int priceRuleOptions) {
  // Checked before anything is stored: on FALSE the previous order and its text stay.
  if (!SelectAccountPage(order.account)) return FALSE;
  // The window owns its own COrder object, replaced by the next FillOrder and dropped at a logout.
  m_order = std::make_unique<COrder>(order);
  m_priceRuleOptions = priceRuleOptions;
  SetDlgItemText(kOrderTextId, DescribeOrder(order));
  return TRUE;
}

std::string CMiniTradeDlg::DescribeOrder(const COrder& order) const {
  // Any side other than kOrderSideSell reads as a buy.
  const std::string side = LoadString(order.side == kOrderSideSell ? IDS_MINITRADE_SELL : IDS_MINITRADE_BUY);
  // The precision comes from the order: a price of 12.5 with 2 decimals prints as 12.50.
  return StrFormat("%s %s %d @ %.*f", side.c_str(), order.symbolId.c_str(), order.quantity, order.decimals,
                   order.price);
}

void CMiniTradeDlg::Refresh() {
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CMiniTradeDlg::OnTradeLoginChanged(const std::string&, BOOL login) {
  // A login adds no pages here; that is left to OpenAccountPages.
  if (login) return;
  ClearAccountPages();
  m_order.reset();
  SetDlgItemText(kOrderTextId, std::string());
}
