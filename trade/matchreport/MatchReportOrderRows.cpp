#include "trade/matchreport/MatchReportOrderRows.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "controls/ReportColor.h"
#include "ext/trade/StockMgr2.h"
#include "platform/core/Time.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"
#include "trade/AuthMatchReportCtrl.h"
#include "trade/FieldKeyReport.h"
#include "trade/MatchFutOptQueryRec.h"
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
// The stock lines carry their prices with two decimals, the futures and options lines with three.
constexpr double kLinePriceScale = 100.0;
constexpr double kFutOptPriceScale = 1000.0;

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

double LinePrice(const CMatchReportShowItem& item, double scale = kLinePriceScale) {
  return item.Price == CMatchReportShowItem::kMissingPrice ? 0 : item.Price / scale;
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

// Each order's state by what its fills filled (a spread's fills report both legs: half of them count), and an
// ordered quantity no less than that.
void SettleStates(std::vector<OrderReportRecord>& orders) {
  for (OrderReportRecord& order : orders) {
    int filled = 0;
    for (const OrderReportRecord& fill : order.fills) filled += fill.matchedQty;
    if (IsSpreadMarket(order.market)) filled /= 2;
    order.orderQty = std::max(order.orderQty, filled);
    order.state = filled == 0                ? kReportStateWorking
                  : filled < order.orderQty ? kReportStatePartlyFilled
                                             : kReportStateFilled;
  }
}

// The market of a futures or options line's order: one leg, or a spread when the line has a second leg.
int FutOptMarketOf(const CMatchReportShowItem& item, bool twoLegs) {
  const bool options = item.MarketIndex == CMatchReportShowItem::kMarketIndexOptions;
  if (twoLegs) return options ? kOrderReportMarketTwoLegOptions : kOrderReportMarketTwoLegFutures;
  return options ? kOrderReportMarketOptions : kOrderReportMarketFutures;
}

OrderReportRecord FutOptFill(const CMatchReportShowItem& item, const OrderReportRecord& order, int contracts) {
  OrderReportRecord fill;
  fill.kind = kOrderReportFill;
  fill.orderNo = item.OrderNo;
  fill.symbol = TradeCode(item.Symbol);
  fill.side = order.side;
  fill.legSide = SideOf(item.SideCode);
  fill.matchedQty = contracts;
  fill.matchPrice = LinePrice(item, kFutOptPriceScale);
  fill.matchTime = LineTime(item);
  return fill;
}

// The line a second leg was read from, as its first leg knows it.
using LineKey = std::tuple<std::string, int, int, std::string, std::string>;
LineKey LineOf(const CMatchReportShowItem& item) {
  return {item.Channel, item.LineIndex, item.Serial, item.AccountText, item.OrderNo};
}

// The time in force of a futures line's order condition.
int TimeInForceOf(char condition) {
  switch (condition) {
    case 'R': return kReportTimeInForceROD;
    case 'I': return kReportTimeInForceIOC;
    case 'F': return kReportTimeInForceFOK;
    default: return kReportTimeInForceNone;
  }
}

bool IsOrderOrFill(const CMatchReportShowItem& item) {
  return item.ReportKind == kLineNewOrder || item.ReportKind == kLineFill;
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
  SettleStates(orders);
  return orders;
}

std::vector<OrderReportRecord> GatherFutOptOrderRecords(const std::vector<CMatchReportShowItem>& items) {
  std::map<LineKey, const CMatchReportShowItem*> secondLegs;
  for (const CMatchReportShowItem& item : items)
    if (item.MarketKind == CMatchReportShowItem::kMarketKindFutOpt && item.IsSecondLeg && IsOrderOrFill(item))
      secondLegs.emplace(LineOf(item), &item);
  std::vector<OrderReportRecord> orders;
  std::map<std::pair<std::string, std::string>, std::size_t> index;
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    const CMatchReportShowItem& item = *it;
    if (item.MarketKind != CMatchReportShowItem::kMarketKindFutOpt || item.IsSecondLeg || !IsOrderOrFill(item))
      continue;
    const auto leg = secondLegs.find(LineOf(item));
    const CMatchReportShowItem* second = leg != secondLegs.end() ? leg->second : nullptr;
    const auto key = std::make_pair(item.AccountText, item.OrderNo);
    auto found = index.find(key);
    if (found == index.end()) {
      found = index.emplace(key, orders.size()).first;
      OrderReportRecord order;
      order.kind = kOrderReportNew;
      order.orderNo = item.OrderNo;
      order.symbol = TradeCode(item.Symbol);
      order.side = SideOf(item.SideCode);
      order.orderType = kReportOrderTypeNone;
      order.orderTime = LineTime(item);
      orders.push_back(order);
    }
    OrderReportRecord& order = orders[found->second];
    order.market = FutOptMarketOf(item, second != nullptr || IsSpreadMarket(order.market));
    if (second != nullptr && order.legSymbol.empty()) {
      order.legSymbol = TradeCode(second->Symbol);
      order.legSide = SideOf(second->SideCode);
    }
    if (item.ReportKind == kLineNewOrder) {
      order.orderQty = item.Quantity;
      order.orderPrice = LinePrice(item, kFutOptPriceScale);
      order.priceKind = item.Price == 0 ? kReportPriceKindMarket : 0;
      order.timeInForce = TimeInForceOf(item.OrderCondition);
      order.orderTime = LineTime(item);
      continue;
    }
    // A spread's fill line: the second leg's fill first, of the line's contracts, then the first leg's.
    if (second != nullptr) order.fills.push_back(FutOptFill(*second, order, item.Quantity));
    order.fills.push_back(FutOptFill(item, order, item.Quantity));
  }
  SettleStates(orders);
  return orders;
}

CMatchReportOrderRows::CMatchReportOrderRows()
    : m_control(std::make_unique<CAuthMatchReportCtrl>()), m_color(std::make_shared<CReportColor>()) {
  m_color->SetScheme(CReportColor::kSchemeDark);
}

CMatchReportOrderRows::~CMatchReportOrderRows() { Destroy(); }

BOOL CMatchReportOrderRows::Create(CWnd* parent, UINT id) {
  if (FindReportFieldKeyTable(TableName()) == nullptr || !m_control->Create(0, CRect(), parent, id)) return FALSE;
  auto paint = std::make_unique<CVeskaReportPaintManager>();
  m_paint = paint.get();
  m_control->SetPaintManager(std::move(paint));
  return BuildReport();
}

const char* CMatchReportOrderRows::TableName() const {
  return m_kind == Kind::FutOpt ? kFutOptTableName : kTableName;
}

BOOL CMatchReportOrderRows::BuildReport() {
  const ReportFieldKeyTable* table = FindReportFieldKeyTable(TableName());
  if (table == nullptr) return FALSE;
  m_report = std::make_unique<CFieldKeyReport>(m_control.get(), *table);
  m_report->BuildColumns();
  m_report->InstallHeader();
  ApplyGrounds();
  return TRUE;
}

void CMatchReportOrderRows::SetKind(Kind kind) {
  if (kind == m_kind) return;
  m_kind = kind;
  if (m_control->GetSafeHwnd() == nullptr) return;
  m_report.reset();
  m_control->ResetReport();
  if (!BuildReport()) return;
  m_control->Populate();
  FitToWidth();
}

void CMatchReportOrderRows::Destroy() {
  m_report.reset();
  if (m_control->GetSafeHwnd() != nullptr) m_control->DestroyWindow();
  m_paint = nullptr;
  ReleaseKeys();
}

const CStockKey* CMatchReportOrderRows::HoldKey(const std::string& code) {
  CStockMgr2* stocks = StockMgr();
  if (stocks == nullptr || code.empty()) return nullptr;
  const std::string id = GetDisplaySymbolId(code);
  if (m_heldKeys.count(id) > 0) return stocks->GetPoolStockKey(id);
  CStockKey* key = stocks->AddPoolStockKey(id, 0);
  if (key != nullptr) m_heldKeys.insert(id);
  return key;
}

void CMatchReportOrderRows::ReleaseKeys() {
  CStockMgr2* stocks = StockMgr();
  if (stocks != nullptr)
    for (const std::string& id : m_heldKeys) stocks->DelPoolStockKey(id);
  m_heldKeys.clear();
}

void CMatchReportOrderRows::Reload(const std::vector<CMatchReportShowItem>& items) {
  if (!m_report || !m_report->CanQuery()) return;
  auto keyOf = [this](const std::string& code) { return HoldKey(code); };
  if (m_kind == Kind::FutOpt) {
    for (const OrderReportRecord& order : GatherFutOptOrderRecords(items))
      m_report->Hand(
          std::make_unique<CMatchFutOptQueryRec>(order, keyOf(order.symbol), keyOf(order.legSymbol), m_color));
  } else {
    for (const OrderReportRecord& order : GatherOrderRecords(items))
      m_report->Hand(std::make_unique<CMatchSortRec>(order, keyOf(order.symbol), m_color));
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
  const ReportFieldKeyTable* table = FindReportFieldKeyTable(TableName());
  if (!m_report || table == nullptr) return;
  m_report->ApplyColumnLayout(layout, *table);
  m_control->FitColumns(TRUE, -1, CReportAuthMatchInterface::kFitMinimum);
}

std::string CMatchReportOrderRows::KeepLayout(const std::string& layout) const {
  const ReportFieldKeyTable* table = FindReportFieldKeyTable(TableName());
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
  const bool futOpt = m_kind == Kind::FutOpt;
  m_paint->SetRowColors(m_color->GetColor(futOpt ? CMatchFutOptQueryRec::kEvenRowId : CMatchSortRec::kEvenRowId),
                        m_color->GetColor(futOpt ? CMatchFutOptQueryRec::kOddRowId : CMatchSortRec::kOddRowId));
  if (m_control->GetSafeHwnd() != nullptr) m_control->RedrawControl();
}
