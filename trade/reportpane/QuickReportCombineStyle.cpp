/*
 * Chooses between the order list and the match list by the pane's kind and sets up buttons,
 * columns and number trimming to suit. BuildControlRows and LaidOutReport consult the two kind
 * tables, while the Apply methods test pairs of kinds themselves. The stock, futures and options,
 * and overseas variants share one pattern: their own match kinds work on the match list, and any
 * other kind works on the order list.
 */
#include "trade/reportpane/QuickReportCombineStyle.h"

#include <algorithm>
#include <iterator>

#include "controls/CtrlRowSet.h"
#include "ext/ui/KvtReportCtrl.h"
#include "trade/reportpane/TradeReportPaneIds.h"
#include "trade/reportpane/TradeReportStyleOwner.h"

namespace {

constexpr int kOrderKinds[] = {0, 2, 9, 11, 14, 15, 20, 21, 22};
// The pairs tested in the Apply methods, 1 and 16, 10 and 17, 12 and 18, together make up this
// table. A new match kind has to be added here and in the matching column and trim methods, or
// they would treat it as an order kind.
constexpr int kMatchKinds[] = {1, 10, 12, 16, 17, 18};

template <std::size_t N>
bool Holds(const int (&kinds)[N], int kind) {
  return std::find(std::begin(kinds), std::end(kinds), kind) != std::end(kinds);
}

}  // namespace

bool CQuickReportCombineStyle::IsOrderKind(int kind) { return Holds(kOrderKinds, kind); }

bool CQuickReportCombineStyle::IsMatchKind(int kind) { return Holds(kMatchKinds, kind); }

void CQuickReportCombineStyle::BuildControlRows() {
  constexpr int L = kCtrlRowAlignLeft;
  // The two flags are independent. For kind 3, which is in neither table, both report rows are
  // hidden, yet Select and Cancel show because they depend only on the kind not being a match
  // kind.
  const bool orders = IsOrderKind(m_kind);
  const bool matches = IsMatchKind(m_kind);
  // The group buttons stay hidden (the pane's kind decides the group), the stock and futures ones enabled.
  const RowEntry rows[] = {
      {1, IDC_TRADE_REPORT_ORDER_CAPTION, false, false, L},
      {1, IDC_TRADE_REPORT_GROUP_STOCK, false, true, L},
      {1, IDC_TRADE_REPORT_GROUP_FUTOPT, false, true, L},
      {1, IDC_TRADE_REPORT_GROUP_OVERSEAS, false, false, L},
      {1, IDC_TRADE_REPORT_MATCH_CAPTION, false, false, L},
      {1, IDC_TRADE_REPORT_ACCOUNT, true, true, L},
      {1, IDC_TRADE_REPORT_QUERY, true, true, L},
      {1, IDC_TRADE_REPORT_SELECT, !matches, !matches, L},
      {1, IDC_TRADE_REPORT_CANCEL, !matches, !matches, L},
      {1, IDC_TRADE_REPORT_SWITCH_ICON, true, true, L},
      {1, IDC_QUICK_REPORT_BUTTON, true, true, L},
      {2, IDC_TRADE_REPORT_ORDERS, orders, orders, L},
      {2, IDC_TRADE_REPORT_MATCHES, matches, matches, L},
  };
  BuildRows(rows, std::size(rows));
}

CKvtReportCtrl& CQuickReportCombineStyle::LaidOutReport() {
  // A kind in neither table falls back to the order list.
  return IsMatchKind(m_kind) ? GetOwner()->GetMatchReportCtrl() : GetOwner()->GetOrderReportCtrl();
}

void CQuickReportCombineStyle::ApplyStockColumns() {
  if (IsKindOf(1, 16)) {
    CKvtReportCtrl& matches = GetOwner()->GetMatchReportCtrl();
    // Everything is hidden first, so columns left visible by an earlier setup don't remain beside
    // the ones listed next.
    HideAllColumns(matches);
    ShowColumns(matches, {0, 2, 3, 4, 5, 6, 7});
    // Takes column 4 out again after the list above showed it, leaving 0, 2, 3, 5, 6 and 7.
    HideColumn(matches, 4);
    return;
  }
  CKvtReportCtrl& orders = GetOwner()->GetOrderReportCtrl();
  HideAllColumns(orders);
  ShowColumns(orders, {2, 3, 4, 13, 0, 5, 6, 7, 12, 8, 15, 11, 17, 14, 18});
  ShowStockSimColumn(orders);
}

void CQuickReportCombineStyle::ApplyFutOptColumns() {
  if (IsKindOf(12, 18)) {
    CKvtReportCtrl& matches = GetOwner()->GetMatchReportCtrl();
    HideAllColumns(matches);
    ShowColumns(matches, {0, 1, 3, 4, 5, 6, 7});
    return;
  }
  CKvtReportCtrl& orders = GetOwner()->GetOrderReportCtrl();
  HideAllColumns(orders);
  // Both lists name the same 14 columns and differ only in where column 0 stands: next to last for
  // this pair, fifth for the other order kinds.
  if (IsKindOf(15, 22))
    ShowColumns(orders, {1, 2, 3, 11, 4, 5, 6, 13, 9, 15, 16, 12, 0, 17});
  else
    ShowColumns(orders, {1, 2, 3, 11, 0, 4, 5, 6, 13, 9, 15, 16, 12, 17});
}

void CQuickReportCombineStyle::ApplyOverseasColumns() {
  if (IsKindOf(10, 17)) {
    CKvtReportCtrl& matches = GetOwner()->GetMatchReportCtrl();
    HideAllColumns(matches);
    ShowColumns(matches, {6, 3, 9, 2, 5, 4});
    return;
  }
  CKvtReportCtrl& orders = GetOwner()->GetOrderReportCtrl();
  HideAllColumns(orders);
  ShowColumns(orders, {0, 1, 2, 4, 5, 6, 7, 8, 11, 15});
}

// Picks its list by the same test as ApplyStockColumns, so both act on the same control. For
// orders the last argument is false for kinds 2 and 20 and true otherwise, so kind 0 passes true.
void CQuickReportCombineStyle::ApplyStockNumberTrim() {
  if (IsKindOf(1, 16))
    TrimNumbers(GetOwner()->GetMatchReportCtrl(), {7}, false);
  else
    TrimNumbers(GetOwner()->GetOrderReportCtrl(), {7, 12}, !IsKindOf(2, 20));
}

// Follows the stock version with its own pairs: kind 12 trims column 7 of the matches, kind 15
// trims columns 5 and 10 of the orders with false, and kind 11 trims the same two with true.
void CQuickReportCombineStyle::ApplyFutOptNumberTrim() {
  if (IsKindOf(12, 18))
    TrimNumbers(GetOwner()->GetMatchReportCtrl(), {7}, false);
  else
    TrimNumbers(GetOwner()->GetOrderReportCtrl(), {5, 10}, !IsKindOf(15, 22));
}

void CQuickReportCombineStyle::ApplyOverseasNumberTrim() {
  if (IsKindOf(10, 17))
    TrimNumbers(GetOwner()->GetMatchReportCtrl(), {7}, false);
  else
    TrimNumbers(GetOwner()->GetOrderReportCtrl(), {8, 13}, !IsKindOf(14, 21));
}
