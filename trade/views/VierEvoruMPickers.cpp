// The pickers of the broker grids' quantity and price cells: the button at the cell's left end that lists the
// values of the column's picker (the picker of the row's market), and what a pick does to the row.

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ext/base/RcFile.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "ext/trade/OrderUtil.h"
#include "ext/ui/KvtReportCol.h"
#include "ext/ui/ReportNotify.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/InPlaceEdit.h"
#include "trade/views/MultiOrderConstants.h"
#include "trade/views/MultiOrderEdit.h"
#include "trade/views/MultiOrderRec.h"
#include "trade/views/VierEvoruM.h"

namespace {

// The button at the left end of a broker grid's quantity and price cells that opens their picker's list.
constexpr int kPickerButtonWidth = 18;
constexpr const char* kPickerButtonFace = "▼";
// A quantity the Up key still steps: the most an order's quantity field holds, less one.
constexpr long kMaxSteppedQuantity = 2147483646L;

}  // namespace

bool CVierEvoruM::OnPickerButton(const NMREPORTRECORDITEM& nm) const {
  if (!IsBrokerGrid() || nm.pColumn == nullptr) return false;
  for (int shown = 0; shown < m_grid.GetColumnCount(); ++shown) {
    CRect cell;
    if (m_grid.GetColumn(shown) == nm.pColumn && m_grid.GetCellRect(nm.iRow, shown, &cell))
      return nm.pt.x < cell.left + kPickerButtonWidth;
  }
  return false;
}

void CVierEvoruM::AddPickerButton(KvtReportMetricsNotify* nm) const {
  if (nm == nullptr || nm->pMetrics == nullptr || nm->pColumn == nullptr || !IsBrokerGrid()) return;
  const int role = Layout().RoleOf(nm->pColumn->GetItemIndex());
  const auto* record = dynamic_cast<const CMultiOrderRec*>(nm->pRecord);
  if (record == nullptr || (role != kMultiColQuantity && role != kMultiColPrice)) return;
  const COrder& order = *record->GetOrder();
  if (role == kMultiColPrice && (PricePickerTypeOf(order) < 0 || !ListPriceEditable(order))) return;
  // At the cell's left end, clear of the right-aligned number.
  nm->pMetrics->buttons.push_back({0, std::min(kPickerButtonWidth, nm->pColumn->GetWidth()), kPickerButtonFace, true});
}

void CVierEvoruM::PickQuantity(int row) {
  CMultiOrderRec* record = GetRow(row);
  auto* column = dynamic_cast<CKvtRepColVol*>(ColumnFor(kMultiColQuantity));
  if (record == nullptr || column == nullptr) return;
  const COrder& order = *record->GetOrder();
  // The column takes the picker of the row's market when it has another (a Hong Kong one steps by the lot).
  const int type = VolPickerTypeOf(order);
  const int lot = order.dealType == kDealTypeHongKong ? order.GetVolUnit(PoolKeyOf(order.symbolId)) : 1;
  if (column->GetPicker() == nullptr || column->GetPicker()->GetType() != type || column->GetPicker()->GetLot() != lot)
    column->SetPicker(std::make_unique<CKvtVolPicker>(type, lot));
  std::vector<std::pair<int, std::string>> entries;
  for (int quantity : column->GetPicker()->Choices()) entries.emplace_back(quantity, std::to_string(quantity));
  const int unit = ListQuantityUnit(order);
  const int picked = PickFromCellList(row, kMultiColQuantity, entries, unit > 0 ? order.quantity / unit : -1);
  if (picked < 0) return;
  CommitCell(*record, kMultiColQuantity, std::to_string(picked));
}

bool CVierEvoruM::FitPricePicker(const COrder& order) {
  auto* column = dynamic_cast<CKvtRepColPrice*>(ColumnFor(kMultiColPrice));
  if (column == nullptr) return false;
  const int type = PricePickerTypeOf(order);
  if (type < 0) {
    column->SetPicker(nullptr);
    return false;
  }
  if (column->GetPicker() == nullptr || column->GetPicker()->GetType() != type)
    column->SetPicker(std::make_unique<CKvtPricePicker2>(type));
  return true;
}

void CVierEvoruM::PickPrice(int row) {
  CMultiOrderRec* record = GetRow(row);
  auto* column = dynamic_cast<CKvtRepColPrice*>(ColumnFor(kMultiColPrice));
  if (record == nullptr || column == nullptr) return;
  COrder* order = record->GetOrder();
  if (!FitPricePicker(*order) || !ListPriceEditable(*order)) return;
  // Around the row's price; a row without one starts from the price its side would meet now.
  CStockKey* key = PoolKeyOf(order->symbolId);
  double centre = order->priceKind == kOrderPriceLimit && order->price > 0 ? order->price : 0;
  if (centre <= 0) centre = COrderUtil::GetFitPrice(key, order->side);
  if (centre <= 0) centre = order->currentPrice;
  const std::vector<double> prices = column->GetPicker()->Choices(centre);
  std::vector<std::pair<int, std::string>> entries;
  int current = -1;
  for (size_t i = 0; i < prices.size(); ++i) {
    const bool market = prices[i] == CKvtPricePicker2::kMarketValue;
    entries.emplace_back(static_cast<int>(i), market ? LoadString(kTextMarketPrice) : StrFormat("%g", prices[i]));
    if (market ? order->priceKind == kOrderPriceMarket : order->priceKind == kOrderPriceLimit && order->price == prices[i])
      current = static_cast<int>(i);
  }
  // A Hong Kong row's list starts with its market button's two choices: a limit at the price the Hong Kong price
  // rule gives its side, and market.
  const int hkLimit = static_cast<int>(prices.size());
  const int hkMarket = hkLimit + 1;
  if (order->dealType == kDealTypeHongKong) {
    entries.insert(entries.begin(), {{hkLimit, LoadString(kTextLimitPrice)}, {hkMarket, LoadString(kTextMarketPrice)}});
    if (order->priceKind == kOrderPriceMarket) current = hkMarket;
  }
  const int picked = PickFromCellList(row, kMultiColPrice, entries, current);
  if (picked < 0) return;
  if (picked == hkLimit) {
    order->priceKind = kOrderPriceLimit;
    order->price = COrder::CalcPricePT4HK(key, order->side == kOrderSideBuy ? TRUE : FALSE);
  } else if (picked == hkMarket || prices[static_cast<size_t>(picked)] == CKvtPricePicker2::kMarketValue) {
    order->priceKind = kOrderPriceMarket;
    order->price = 0;
  } else {
    // A Hong Kong row at the price option keeps it, as a typed price does.
    if (!m_hkPriceOption || order->dealType != kDealTypeHongKong || order->priceKind != kPriceKindHKOption)
      order->priceKind = kOrderPriceLimit;
    order->price = prices[static_cast<size_t>(picked)];
  }
  if (IsFuturesDeal(order->dealType)) FitRowCondition(order);
  RowChanged(*record);
}

bool CVierEvoruM::StepCellEdit(int direction) {
  if (!m_cellEdit || m_editRecord == nullptr) return false;
  const std::string text = TrimWhitespace(m_cellEdit->GetText());
  if (m_editRole == kMultiColQuantity) {
    // A whole number of the cell's units goes one unit up or down, never below one.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    errno = 0;
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (errno != 0 || value >= kMaxSteppedQuantity) return false;
    m_cellEdit->SetText(std::to_string(std::max(1L, value + direction)));
    m_cellEdit->SetSel(0, -1);
    return true;
  }
  if (m_editRole != kMultiColPrice || !FitPricePicker(*m_editRecord->GetOrder())) return false;
  // A price goes one step of its market's price grid.
  const auto* column = dynamic_cast<const CKvtRepColPrice*>(ColumnFor(kMultiColPrice));
  double price = 0;
  if (column == nullptr || !ReadListPrice(text, &price) || price <= 0) return false;
  m_cellEdit->SetText(StrFormat("%g", column->GetPicker()->Step(price, direction)));
  m_cellEdit->SetSel(0, -1);
  return true;
}
