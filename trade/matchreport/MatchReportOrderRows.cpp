#include "trade/matchreport/MatchReportOrderRows.h"

#include <algorithm>
#include <map>
#include <utility>

#include "controls/ReportColor.h"
#include "ext/trade/StockMgr2.h"
#include "platform/core/Time.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"
#include "trade/AuthMatchReportCtrl.h"
#include "trade/FieldKeyReport.h"
#include "trade/MatchSortRec.h"
#include "trade/ReportColumnLayout.h"
#include "trade/VeskaReportPaintManager.h"

namespace {

// The report kinds of the fills lines the rows take: a new order and a fill.
constexpr int kLineNewOrder = 1;
constexpr int kLineFill = 3;
// The side codes of the lines: a buy and a sell, of the bond market and of the others.
constexpr int kSideBondBuy = 1;
constexpr int kSideBondSell = 2;
constexpr int kSideBuy = 3;
constexpr int kSideSell = 4;
// The stock lines carry their prices with two decimals.
constexpr double kLinePriceScale = 100.0;

int SideOf(int code) {
  if (code == kSideBuy || code == kSideBondBuy) return kReportSideBuy;
  if (code == kSideSell || code == kSideBondSell) return kReportSideSell;
  return kReportSideNone;
}

// The trade code of a terminal symbol: the text before the market's suffix.
std::string TradeCode(const std::string& symbol) {
  const std::size_t dot = symbol.rfind('.');
  return dot == std::string::npos ? symbol : symbol.substr(0, dot);
}

double LinePrice(const CMatchReportShowItem& item) {
  return item.Price == CMatchReportShowItem::kMissingPrice ? 0 : item.Price / kLinePriceScale;
}

std::int64_t LineTime(const CMatchReportShowItem& item) {
  return item.Date > 0 ? CTime::FromDigits(item.Date, item.Time).GetTime() : 0;
}

OrderReportRecord OrderOf(const CMatchReportShowItem& item) {
  OrderReportRecord order;
  order.kind = kOrderReportNew;
  order.orderNo = item.OrderNo;
  order.symbol = TradeCode(item.Symbol);
  order.side = SideOf(item.SideCode);
  order.orderType = 0;
  order.market = kOrderReportMarketStock;
  order.orderPrice = LinePrice(item);
  if (item.Price == 0) order.priceKind = kReportPriceKindMarket;
  order.orderTime = LineTime(item);
  order.state = kReportStateWorking;
  return order;
}

}  // namespace

std::vector<OrderReportRecord> GatherOrderRecords(const std::vector<CMatchReportShowItem>& items) {
  std::vector<OrderReportRecord> orders;
  std::map<std::pair<std::string, std::string>, std::size_t> index;
  // The items stand newest first: walking them from the back meets each order's line before its fills.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    const CMatchReportShowItem& item = *it;
    if (item.MarketKind != CMatchReportShowItem::kMarketKindStock || item.IsSecondLeg) continue;
    if (item.ReportKind != kLineNewOrder && item.ReportKind != kLineFill) continue;
    const auto key = std::make_pair(item.AccountText, item.OrderNo);
    auto found = index.find(key);
    const int lot = GetOrderLotSize(kOrderReportMarketStock, 0, GetDisplaySymbolId(TradeCode(item.Symbol)));
    const int shares = item.Quantity * lot;
    if (found == index.end()) {
      found = index.emplace(key, orders.size()).first;
      orders.push_back(OrderOf(item));
      // An order whose line has gone is known by its fills only: it ordered what they filled.
      if (item.ReportKind == kLineFill) orders.back().orderPrice = 0;
    }
    OrderReportRecord& order = orders[found->second];
    if (item.ReportKind == kLineNewOrder) {
      order.orderQty = shares;
      order.orderPrice = LinePrice(item);
      order.orderTime = LineTime(item);
      continue;
    }
    OrderReportRecord fill;
    fill.kind = kOrderReportFill;
    fill.orderNo = item.OrderNo;
    fill.symbol = order.symbol;
    fill.side = order.side;
    fill.matchedQty = shares;
    fill.matchPrice = LinePrice(item);
    fill.matchTime = LineTime(item);
    order.fills.push_back(fill);
  }
  for (OrderReportRecord& order : orders) {
    int filled = 0;
    for (const OrderReportRecord& fill : order.fills) filled += fill.matchedQty;
    order.orderQty = std::max(order.orderQty, filled);
    order.state = filled == 0                ? kReportStateWorking
                  : filled < order.orderQty ? kReportStatePartlyFilled
                                             : kReportStateFilled;
  }
  return orders;
}

CMatchReportOrderRows::CMatchReportOrderRows()
    : m_control(std::make_unique<CAuthMatchReportCtrl>()), m_color(std::make_shared<CReportColor>()) {
  m_color->SetScheme(CReportColor::kSchemeDark);
}

CMatchReportOrderRows::~CMatchReportOrderRows() { Destroy(); }

BOOL CMatchReportOrderRows::Create(CWnd* parent, UINT id) {
  const ReportFieldKeyTable* table = FindReportFieldKeyTable(kTableName);
  if (table == nullptr || !m_control->Create(0, CRect(), parent, id)) return FALSE;
  auto paint = std::make_unique<CVeskaReportPaintManager>();
  m_paint = paint.get();
  m_control->SetPaintManager(std::move(paint));
  m_report = std::make_unique<CFieldKeyReport>(m_control.get(), *table);
  m_report->BuildColumns();
  m_report->InstallHeader();
  ApplyGrounds();
  return TRUE;
}

void CMatchReportOrderRows::Destroy() {
  m_report.reset();
  if (m_control->GetSafeHwnd() != nullptr) m_control->DestroyWindow();
  m_paint = nullptr;
}

void CMatchReportOrderRows::Reload(const std::vector<CMatchReportShowItem>& items) {
  if (!m_report || !m_report->CanQuery()) return;
  CStockMgr2* stocks = StockMgr();
  for (const OrderReportRecord& order : GatherOrderRecords(items)) {
    const CStockKey* key = stocks != nullptr ? stocks->GetPoolStockKey(GetDisplaySymbolId(order.symbol)) : nullptr;
    m_report->Hand(std::make_unique<CMatchSortRec>(order, key, m_color));
  }
  const int top = m_control->GetTopRowIndex();
  if (!m_report->Refresh(0, 0, nullptr, SB_THUMBPOSITION, top, TRUE)) {
    // No order among the lines: the rows go, as the lines did, and the headings still span the width.
    m_control->RemoveAllRecords();
    m_control->Populate();
    FitToWidth();
  }
}

void CMatchReportOrderRows::FitToWidth() {
  if (m_control->GetSafeHwnd() != nullptr) m_control->FitColumns(TRUE, -1, CReportAuthMatchInterface::kFitMinimum);
}

void CMatchReportOrderRows::SetScheme(int scheme) {
  m_color->SetScheme(scheme);
  ApplyGrounds();
  CReportAuthMatchInterface::ApplyColorScheme(*m_control, m_color);
}

void CMatchReportOrderRows::ApplyLayout(const std::string& layout) {
  const ReportFieldKeyTable* table = FindReportFieldKeyTable(kTableName);
  if (!m_report || table == nullptr) return;
  m_report->ApplyColumnLayout(layout, *table);
  m_control->FitColumns(TRUE, -1, CReportAuthMatchInterface::kFitMinimum);
}

std::string CMatchReportOrderRows::KeepLayout(const std::string& layout) const {
  const ReportFieldKeyTable* table = FindReportFieldKeyTable(kTableName);
  if (!m_report || table == nullptr) return layout;
  return ReplaceColumnLayout(layout, m_report->BuildColumnLayout(*table), table->name, table->Closing());
}

BOOL CMatchReportOrderRows::OnLayoutNotify(const NMHDR& notice) {
  switch (notice.code) {
    case XTP_NM_REPORT_SORTORDERCHANGED:
    case XTP_NM_REPORT_COLUMNORDERCHANGED:
      return TRUE;
    case XTP_NM_REPORT_HEADER_RCLICK: {
      const auto& click = reinterpret_cast<const NMREPORTRECORDITEM&>(notice);
      std::vector<int> columns;
      for (int c = 0; c < m_control->GetColumnCount(); ++c) columns.push_back(c);
      CReportAuthMatchInterface::ShowColumnMenu(click.pt, *m_control, columns);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

void CMatchReportOrderRows::ApplyGrounds() {
  if (m_paint == nullptr) return;
  m_paint->SetControlBackColor(m_color->GetColor(CReportColor::kIdAlternateRow));
  m_paint->SetRowColors(m_color->GetColor(CMatchSortRec::kEvenRowId), m_color->GetColor(CMatchSortRec::kOddRowId));
  if (m_control->GetSafeHwnd() != nullptr) m_control->RedrawControl();
}
