/*
 * Works out which order or fill list the panel shows, with the settings' Layout as the state
 * everything hangs on: the style, the query flags and the row filter read it at each call, so a
 * new value counts from the next call on. Small tables link the Layout values across markets and
 * variants. Reload goes from the Layout to its market, then to an account, and queries last. In
 * the other direction, BuildGroupReports and SwitchVariant write the Layout.
 */
#include "trade/quickreport/QuickReportPaneImpl.h"

#include <algorithm>
#include <iterator>

#include "controls/CtrlRowSet.h"
#include "ext/trade/DealMgr.h"
#include "pages/model/QuickReportModeData.h"
#include "platform/ui/ResizeDialog.h"
#include "trade/quickreport/QuickReportConstants.h"
#include "trade/reportpane/QuickReportCombineStyle.h"
#include "trade/reportpane/TradeReportPaneIds.h"

namespace {

// The lists of each market: orders, second-variant orders, working orders, fills, second-variant fills.
constexpr int kQuickListCount = 5;
// Rows are indexed by the kReportGroup value and columns by the kind of list. Each row must keep
// the same column order, because LayoutInMarket changes the market by keeping the column and
// taking another row.
constexpr int kQuickMarketLists[3][kQuickListCount] = {
    {QRL_STOCK_ORDERS, QRL_STOCK_ORDERS_EX, QRL_STOCK_WORKING_ORDERS, QRL_STOCK_FILLS, QRL_STOCK_FILLS_EX},
    {QRL_FUTOPT_ORDERS, QRL_FUTOPT_ORDERS_EX, QRL_FUTOPT_WORKING_ORDERS, QRL_FUTOPT_FILLS, QRL_FUTOPT_FILLS_EX},
    {QRL_OVERSEAS_ORDERS, QRL_OVERSEAS_ORDERS_EX, QRL_OVERSEAS_WORKING_ORDERS, QRL_OVERSEAS_FILLS,
     QRL_OVERSEAS_FILLS_EX},
};
// The Layout values the panel keeps a style for, in the order it makes them.
constexpr int kQuickStyleLayouts[] = {0, 1, 16, 2, 9, 14, 10, 11, 15, 12, 17, 18, 20, 21, 22};
constexpr int kQuickVariantPairs[][2] = {{0, 2}, {1, 16}, {9, 14}, {10, 17}, {11, 15}, {12, 18}};

bool IsSecondVariantOrders(int layout) {
  return layout == QRL_STOCK_ORDERS_EX || layout == QRL_OVERSEAS_ORDERS_EX || layout == QRL_FUTOPT_ORDERS_EX;
}

}  // namespace

CQuickReportPaneImpl::CQuickReportPaneImpl(CResizeDialog* owner, const IQuickReportSettingsHost* settings)
    : CTradeReportPaneImpl(owner, nullptr), m_settings(settings) {
  m_groupButtonsHidden = true;
  // GetLayoutStyle uses the QRL_STOCK_ORDERS entry for a Layout that has no style of its own, so
  // that value has to stay in kQuickStyleLayouts.
  for (int layout : kQuickStyleLayouts)
    m_quickStyles.emplace(layout, std::make_shared<CQuickReportCombineStyle>(this, layout));
}

CQuickReportPaneImpl::~CQuickReportPaneImpl() = default;

CQuickReportModeData* CQuickReportPaneImpl::GetQuickModeData() const {
  return m_settings != nullptr ? m_settings->GetQuickReportModeData() : nullptr;
}

int CQuickReportPaneImpl::GetLayoutValue() const {
  const CQuickReportModeData* mode = GetQuickModeData();
  return mode != nullptr ? mode->GetLayout() : QRL_STOCK_ORDERS;
}

std::shared_ptr<CTradeReportLayoutStyle> CQuickReportPaneImpl::GetLayoutStyle() const {
  auto style = m_quickStyles.find(GetLayoutValue());
  if (style == m_quickStyles.end()) style = m_quickStyles.find(QRL_STOCK_ORDERS);
  return style->second;
}

bool CQuickReportPaneImpl::QueriesOrders(int layout) { return CQuickReportCombineStyle::IsOrderKind(layout); }

bool CQuickReportPaneImpl::QueriesFills(int layout) {
  return CQuickReportCombineStyle::IsMatchKind(layout) || IsSecondVariantOrders(layout);
}

bool CQuickReportPaneImpl::ShowsOrderReport() const { return QueriesOrders(GetLayoutValue()); }

bool CQuickReportPaneImpl::ShowsMatchReport() const { return QueriesFills(GetLayoutValue()); }

int CQuickReportPaneImpl::MarketOfLayout(int layout) {
  for (int market = kReportGroupStock; market <= kReportGroupOverseas; ++market) {
    const auto& lists = kQuickMarketLists[market];
    if (std::find(std::begin(lists), std::end(lists), layout) != std::end(lists)) return market;
  }
  return kReportGroupStock;
}

// A market outside the table returns the value unchanged, which keeps the index in range. For
// example, QRL_STOCK_FILLS is in column 3, so for kReportGroupOverseas it becomes
// QRL_OVERSEAS_FILLS; a value in no row gets column 0, QRL_OVERSEAS_ORDERS.
int CQuickReportPaneImpl::LayoutInMarket(int layout, int market) {
  if (market < kReportGroupStock || market > kReportGroupOverseas) return layout;
  for (const auto& lists : kQuickMarketLists)
    for (int list = 0; list < kQuickListCount; ++list)
      if (lists[list] == layout) return kQuickMarketLists[market][list];
  return kQuickMarketLists[market][0];
}

int CQuickReportPaneImpl::SecondVariantOf(int layout) {
  for (const auto& pair : kQuickVariantPairs) {
    if (pair[0] == layout) return pair[1];
    if (pair[1] == layout) return pair[0];
  }
  return layout;
}

void CQuickReportPaneImpl::BuildGroupReports(int group) {
  // The Layout moves before the base builds the reports, so a call to GetLayoutStyle or
  // ShowsOrderReport during the build already answers for the new market.
  if (CQuickReportModeData* mode = GetQuickModeData(); mode != nullptr && group >= kReportGroupStock &&
                                                      group <= kReportGroupOverseas)
    mode->SetLayout(LayoutInMarket(mode->GetLayout(), group));
  CTradeReportPaneImpl::BuildGroupReports(group);
}

// The order matters: the market and account are settled before Query, and the switch is hidden
// after the group buttons are updated. An inactive service skips the default account and keeps the
// Layout's market.
void CQuickReportPaneImpl::Reload(const std::string& tsid, bool active) {
  SetSelectedGroup(MarketOfLayout(GetLayoutValue()));
  LoadAccounts(tsid, active);
  // The Layout's market first: its account, else the account the box selected.
  if (active && !SelectGroupDefaultAccount()) SetSelectedGroup(GetReportGroup());
  UpdateGroupButtons();
  UpdateSwitchIcon();
  SyncGroupToAccount();
  UpdateGroupButtonChecks();
  HideVariantSwitch();
  LayoutClient();
  Query(true);
}

bool CQuickReportPaneImpl::ShowsOrderRow(int quantity, int matched, int cancelled, bool failed) const {
  const int layout = GetLayoutValue();
  const bool working = layout == QRL_STOCK_WORKING_ORDERS || layout == QRL_OVERSEAS_WORKING_ORDERS ||
                       layout == QRL_FUTOPT_WORKING_ORDERS;
  return !working || IsWorkingOrder(quantity, matched, cancelled, failed);
}

void CQuickReportPaneImpl::RefreshAccounts() {
  const CDealMgr* deal = DealMgr();
  const std::string tsid = deal != nullptr ? deal->GetActServiceTSID() : std::string();
  // Without a trade library the id is empty and Reload still runs, so the panel's accounts and
  // buttons are brought up to date in that case too.
  Reload(tsid, CDealMgr::TradeConnState(tsid) != kTradeStateLoggedOut);
}

void CQuickReportPaneImpl::SwitchVariant() {
  if (CQuickReportModeData* mode = GetQuickModeData()) mode->SetLayout(SecondVariantOf(mode->GetLayout()));
  // Posted, so the command now running ends before the panel lays itself out, by which time the
  // Layout is already the new one.
  if (CResizeDialog* dialog = GetStyleDialog(); dialog != nullptr && dialog->GetSafeHwnd() != nullptr)
    dialog->PostMessage(WM_COMMAND, kQuickCmdRelayout, 0);
}

void CQuickReportPaneImpl::HideVariantSwitch() {
  CCtrlRowItem item = GetCtrlRows().FindItem(IDC_QUICK_REPORT_BUTTON);
  // The id test tells a found item from a failed search. The item is a local object, so its change
  // reaches the row set only through SetItem; the button's window is hidden separately below.
  if (item.GetID() == IDC_QUICK_REPORT_BUTTON) {
    item.SetVisible(FALSE);
    GetCtrlRows().SetItem(item);
  }
  CResizeDialog* dialog = GetStyleDialog();
  if (CWnd* button = dialog != nullptr ? dialog->GetDlgItem(IDC_QUICK_REPORT_BUTTON) : nullptr) button->ShowWindow(SW_HIDE);
}
