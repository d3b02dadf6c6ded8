#include "trade/AuthMatchReportRec.h"

#include "config/ValueTests.h"
#include "data/StockMgr.h"
#include "data/SymbolUtil.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "trade/AuthMatchReportItems.h"

namespace {

// What a source cell shows for a code the source table lacks.
constexpr const char* kUnknownSource = "--";
// A number cell shows as many decimals as its value has.
constexpr int kOwnDecimals = -1;

}  // namespace

CAuthMatchReportRec::CAuthMatchReportRec() : m_color(std::make_shared<CReportColor>()) {
  m_color->SetScheme(CReportColor::kSchemeLight);
}

CAuthMatchReportRec::CAuthMatchReportRec(const CStockKey* key, std::shared_ptr<CReportColor> color)
    : m_key(key), m_color(color ? std::move(color) : std::make_shared<CReportColor>()) {}

const CStockAttr* CAuthMatchReportRec::GetStockAttr() const { return m_key != nullptr ? &m_key->GetAttr() : nullptr; }

COLORREF CAuthMatchReportRec::GetItemBackColor(int /*item*/, COLORREF rowBack) const { return rowBack; }

COLORREF CAuthMatchReportRec::GetItemTextColor(int /*item*/, int /*row*/, COLORREF text) const { return text; }

COLORREF CAuthMatchReportRec::GetRowBackColor(bool even) const { return Color(even ? EvenRowId() : OddRowId()); }

void CAuthMatchReportRec::GetCellMetrics(const CReportControl& control, int row, const CReportColumn& column,
                                         ReportItemMetrics* metrics) const {
  if (metrics == nullptr) return;
  CReportRecord::GetCellMetrics(control, row, column, metrics);
  const int item = column.GetItemIndex();
  metrics->background = GetItemBackColor(item, GetRowBackColor(row % 2 == 0));
  const COLORREF text = metrics->foreground != kReportColorDefault ? metrics->foreground : Color(CReportColor::kIdText);
  metrics->foreground = GetItemTextColor(item, row, text);
}

std::unique_ptr<CReportRecordItem> CAuthMatchReportRec::ProductCell(const std::string& code, bool holdingName) const {
  return ProductCellOf(m_key, code, holdingName);
}

std::unique_ptr<CReportRecordItem> CAuthMatchReportRec::ProductCellOf(const CStockKey* key, const std::string& code,
                                                                      bool holdingName) const {
  const std::string id = key != nullptr ? key->GetAttr().GetID() : GetDisplaySymbolId(code);
  std::string name = id;
  if (holdingName)
    name = GetSymbolDisplayName(id, std::string(), TRUE, TRUE);
  else if (key != nullptr)
    name = GetSymbolDisplayName(id, std::string(), FALSE, FALSE);
  auto cell = std::make_unique<CAuthMatchReportRecordItemProdID>(name, id);
  cell->SetTooltip(id);
  if (key != nullptr) cell->AddHyperlink({0, -1});
  return cell;
}

std::unique_ptr<CReportRecordItem> CAuthMatchReportRec::TimeCell(std::int64_t time, bool date,
                                                                 const std::string& none) {
  using Shows = CAuthMatchReportRecordItemTime::Shows;
  return std::make_unique<CAuthMatchReportRecordItemTime>(time, date ? Shows::kDate : Shows::kClock, none);
}

std::unique_ptr<CReportRecordItem> CAuthMatchReportRec::PriceCell(double price, bool blankWhenZero) const {
  return PriceCellOf(m_key, price, blankWhenZero);
}

std::unique_ptr<CReportRecordItem> CAuthMatchReportRec::PriceCellOf(const CStockKey* key, double price,
                                                                    bool blankWhenZero) {
  return std::make_unique<CAuthMatchReportRecordItemValue>(
      price, FormatPriceText(price, key != nullptr ? &key->GetAttr() : nullptr), blankWhenZero);
}

std::unique_ptr<CReportRecordItem> CAuthMatchReportRec::QuantityCell(const OrderReportRecord& record, long long shares,
                                                                     bool blankWhenZero) {
  auto cell = std::make_unique<CAuthMatchReportRecordItemNumber>(GetQuantityInUnits(record, shares), kOwnDecimals,
                                                                 std::string(), GetQuantityPrefix(record.orderType));
  cell->SetBlankWhenZero(blankWhenZero ? TRUE : FALSE);
  return cell;
}

std::unique_ptr<CReportRecordItem> CAuthMatchReportRec::NumberCell(double value, bool blankWhenZero) {
  auto cell = std::make_unique<CAuthMatchReportRecordItemNumber>(value, kOwnDecimals, std::string(), std::string());
  cell->SetBlankWhenZero(blankWhenZero ? TRUE : FALSE);
  return cell;
}

std::unique_ptr<CReportRecordItem> CAuthMatchReportRec::QuoteCell(const ReportCell& cell) {
  return std::make_unique<CAuthMatchReportRecordItemValue>(cell.value, cell.text);
}

std::unique_ptr<CReportRecordItem> CAuthMatchReportRec::SourceCell(const std::string& code, int table) {
  std::string name;
  if (g_pStockMgr == nullptr || !g_pStockMgr->GetTradeSourceName(table, code, name)) name = kUnknownSource;
  return std::make_unique<CReportRecordItemText>(name);
}

std::unique_ptr<CReportRecordItem> CAuthMatchReportRec::EmptyCell() {
  return std::make_unique<CReportRecordItemText>();
}

int CAuthMatchReportRec::PriceLimit(int item) const {
  const CStockAttr* attr = GetStockAttr();
  const auto* number = dynamic_cast<const CReportRecordItemNumber*>(GetItem(item));
  if (attr == nullptr || number == nullptr) return 0;
  if (IsPriceAtUpperLimit(attr, number->GetValue())) return 1;
  return IsPriceAtLowerLimit(attr, number->GetValue()) ? -1 : 0;
}

int CAuthMatchReportRec::CurrentLimit() const {
  if (m_key == nullptr) return 0;
  if (IsAtUpperLimit(m_key)) return 1;
  return IsAtLowerLimit(m_key) ? -1 : 0;
}

COLORREF CAuthMatchReportRec::LimitBack(int limit, COLORREF rowBack) const {
  if (limit > 0) return Color(CReportColor::kIdLimitUpBack);
  return limit < 0 ? Color(CReportColor::kIdLimitDownBack) : rowBack;
}

UINT CAuthMatchReportRec::ChangeColorId(UINT up, UINT same, UINT down) const {
  if (m_key == nullptr) return CReportColor::kIdText;
  const int change = m_key->GetField(kFieldChange);
  if (change == kMissingValue) return CReportColor::kIdText;
  return change > 0 ? up : (change == 0 ? same : down);
}

UINT SideColorId(int side, UINT buy, UINT sell) {
  if (side == kReportSideBuy) return buy;
  return side == kReportSideSell ? sell : CReportColor::kIdText;
}

UINT OrderKindColorId(int side, int state, UINT buyWorking, UINT buyFilled, UINT sellWorking, UINT sellFilled) {
  const bool working = state == kReportStateWorking;
  const bool filled = state == kReportStatePartlyFilled || state == kReportStateFilled;
  if (side == kReportSideBuy && (working || filled)) return working ? buyWorking : buyFilled;
  if (side == kReportSideSell && (working || filled)) return working ? sellWorking : sellFilled;
  return CReportColor::kIdText;
}

UINT StateColorId(int state, UINT working, UINT filled) {
  if (state == 0 || state == kReportStateWorking) return working;
  return state == kReportStatePartlyFilled || state == kReportStateFilled ? filled : CReportColor::kIdText;
}
