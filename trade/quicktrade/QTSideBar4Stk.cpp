/*
 * Adds a stock's holdings line to the quick-trade side bar: a one-record table of three caption
 * and value pairs under the orders table. CreateExtras builds it, UpdateHoldings writes its value
 * cells, and LayoutExtras places it by the orders table's rectangle. A click runs from
 * OnTableClick to OnHoldingClick, which reads the number back out of the cell's text and sends the
 * owner first the quantity and then the trade kind. Until CreateExtras has run there is no table,
 * and the methods that use it return early or skip it.
 */
#include "trade/quicktrade/QTSideBar4Stk.h"

#include <cstdlib>

#include "ext/base/RcFile.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/OrderUtil.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/WindowPlacement.h"
#include "trade/quicktrade/CustomRecordItem4.h"
#include "trade/quicktrade/GridButtonCtrlStk.h"
#include "trade/quicktrade/QTModeData4.h"
#include "trade/quicktrade/QTSideBarIds4.h"
#include "trade/quicktrade/QTSideTable4.h"
#include "trade/quicktrade/QuickTradeInterface4.h"

namespace {

// Runs parallel to kHoldingKinds: the caption at index 1 stands beside the value whose click sends
// kind 5.
constexpr UINT kHoldingCaptions[CQTSideBar4Stk::kHoldingPairs] = {IDS_QTBAR_HOLDING_0, IDS_QTBAR_HOLDING_5,
                                                                  IDS_QTBAR_HOLDING_6};
// The holdings line's share of the width: caption 1, value 2, for each pair.
constexpr int kCaptionShare = 1;
constexpr int kValueShare = 2;

}  // namespace

CQTSideBar4Stk::CQTSideBar4Stk() : CQTSideBar4(CQTRecentList4::kStockLimit) {}

CQTSideBar4Stk::~CQTSideBar4Stk() {
  // The holdings line goes with the window, before the bar's own controls.
  if (CWnd::GetSafeHwnd() != nullptr) DestroyWindow();
}

const char* CQTSideBar4Stk::ListSuffix() const { return kQTBarStockSuffix; }

UINT CQTSideBar4Stk::TradeListsTextId() const { return IDS_QTBAR_STOCK_LISTS; }

std::unique_ptr<CGridButtonCtrlQT> CQTSideBar4Stk::MakeGrid() const { return std::make_unique<CGridButtonCtrlStk>(); }

std::vector<std::string> CQTSideBar4Stk::SavedProducts(const CQTModeData4& settings) const {
  return settings.GetProdList();
}

void CQTSideBar4Stk::SaveProducts(CQTModeData4& settings, const std::vector<std::string>& symbols) const {
  settings.SetProdList(symbols);
}

BOOL CQTSideBar4Stk::CreateExtras() {
  m_holdings = std::make_unique<CQTSideTable4>();
  if (!m_holdings->Create(WS_CHILD | WS_VISIBLE, CRect(), this, IDC_QTBAR_HOLDINGS)) return FALSE;
  auto record = std::make_unique<CReportRecord>();
  // Even columns hold captions and odd ones values, so pair p sits in columns 2p and 2p + 1;
  // UpdateHoldings, LayoutExtras and OnHoldingClick rely on this order.
  for (int c = 0; c < 2 * kHoldingPairs; ++c) {
    const bool caption = c % 2 == 0;
    CReportColumn* column = m_holdings->AddColumn(std::make_unique<CReportColumn>(
        c, std::string(), caption ? kHoldingCaptionWidth : kHoldingValueWidth, TRUE, FALSE));
    column->SetAllowDrag(FALSE);
    column->SetAlignment(DT_CENTER);
    auto cell = std::make_unique<CCustomRecordItem4>(caption ? LoadString(kHoldingCaptions[c / 2]) : kQTBarNoValue);
    cell->SetNoGradient(caption ? FALSE : TRUE);
    record->AddItem(std::move(cell));
  }
  m_holdings->AddRecord(std::move(record));
  m_holdings->GetPaintManager()->ShowHeader(FALSE);
  ApplyFontToTable(*m_holdings, Font());
  m_holdings->RedrawControl();
  m_holdings->Populate();
  return TRUE;
}

void CQTSideBar4Stk::ApplyFontToExtras(const LOGFONT& font) {
  if (m_holdings == nullptr) return;
  ApplyFontToTable(*m_holdings, font);
  m_holdings->RedrawControl();
}

void CQTSideBar4Stk::ApplyKindLayout() {
  // A stock shows the first four rows only; the open-position row is gone for good once a stock came.
  if (GetKind() == 0 && IsOrderRowPresent(kRowOpen)) {
    // The presence test keeps a later call from removing the rows again. They go before the base's
    // layout, which then works on the reduced table.
    RemoveOrderRow(kRowOpen);
    RemoveOrderRow(kRowStates);
  }
  CQTSideBar4::ApplyKindLayout();
  if (m_holdings != nullptr) m_holdings->Populate();
}

void CQTSideBar4Stk::LayoutExtras(int width) {
  if (m_holdings == nullptr || OrdersTable() == nullptr) return;
  CRect orders;
  OrdersTable()->GetWindowRect(&orders);
  ScreenToClient(GetSafeHwnd(), &orders);
  // The orders table must already have its place and height, since the line hangs kMargin below
  // its bottom edge.
  const int top = orders.bottom + kMargin;
  if (m_holdings->GetColumnCount() == 2 * kHoldingPairs) {
    int total = 0;
    for (int c = 0; c < 2 * kHoldingPairs; ++c) total += m_holdings->GetColumn(c)->GetWidth();
    // The three pairs make 9 shares, so a total width of 450 gives each caption column 50 and each
    // value column 100.
    const int shares = kHoldingPairs * (kCaptionShare + kValueShare);
    for (int c = 0; c < 2 * kHoldingPairs; ++c)
      m_holdings->GetColumn(c)->SetWidth(total * (c % 2 == 0 ? kCaptionShare : kValueShare) / shares);
  }
  m_holdings->MoveWindow(CRect(kMargin, top, width - kMargin, top + m_holdings->GetRowsHeight()));
}

BOOL CQTSideBar4Stk::UpdateHoldings(int first, int second, int third) {
  if (m_holdings == nullptr || m_holdings->GetRecordCount() == 0) return FALSE;
  const int values[kHoldingPairs] = {first, second, third};
  CReportRecord* record = m_holdings->GetRecord(0);
  // Only the odd items change, so second lands in item 3; the captions stay as CreateExtras set
  // them.
  for (int p = 0; p < kHoldingPairs; ++p)
    if (auto* cell = dynamic_cast<CCustomRecordItem4*>(record->GetItem(2 * p + 1)))
      cell->SetText(StrFormat("%d", values[p]));
  m_holdings->RedrawRows();
  return TRUE;
}

std::string CQTSideBar4Stk::GetHoldingText(int cell) const {
  if (m_holdings == nullptr || m_holdings->GetRecordCount() == 0) return std::string();
  const CReportRecordItem* item = m_holdings->GetRecord(0)->GetItem(cell);
  return item != nullptr ? item->GetCaption() : std::string();
}

BOOL CQTSideBar4Stk::OnHoldingClick(int row, int column) {
  if (row < 0 || column < 0 || row > kHoldingClickRows || column >= 2 * kHoldingPairs) return FALSE;
  if (Owner() == nullptr) return FALSE;
  // A cell still showing "--" reads as 0, and a negative holding becomes a positive quantity. For
  // example, -2 in column 3 with a volume unit of 1000 sends 2000 shares and then, since 3 / 2 is
  // 1, kind 5.
  const int units = std::abs(std::atoi(GetHoldingText(column).c_str()));
  // The cell's number is a quantity, not a preset's digit. The holdings line counts trading units and the order
  // bar's quantity shares: the holding goes there in shares.
  Owner()->SendQuantity(units * COrderUtil::GetVolUnit(kDealTypeStock, kOrderTradeRegular, GetSymbol()));
  Owner()->SendTradeKind(kHoldingKinds[column / 2]);
  return TRUE;
}

// A click on the holdings table counts as handled even when OnHoldingClick turns it down; FALSE
// means the click was on another table.
BOOL CQTSideBar4Stk::OnTableClick(UINT id, int row, int column) {
  if (id != IDC_QTBAR_HOLDINGS) return FALSE;
  OnHoldingClick(row, column);
  return TRUE;
}

bool CQTSideBar4Stk::RefocusesAfterClickOn(HWND target) const {
  // A click on the product buttons or the list buttons leaves the keyboard where the click put it.
  for (const CWnd* wnd : {static_cast<const CWnd*>(GetGrid()), static_cast<const CWnd*>(GetSystemListButton()),
                          static_cast<const CWnd*>(GetTradeListsButton())})
    if (wnd != nullptr && wnd->GetSafeHwnd() == target) return false;
  return true;
}
