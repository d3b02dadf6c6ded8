// The pickers of the broker grids' quantity and price cells: the button at the cell's left end that lists the
// values of the column's picker (the picker of the row's market), and what a pick does to the row.

#include <algorithm>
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
#include "trade/views/MultiOrderConstants.h"
#include "trade/views/MultiOrderEdit.h"
#include "trade/views/MultiOrderRec.h"
#include "trade/views/VierEvoruM.h"

bool CVierEvoruM::OnPickerButton(const NMREPORTRECORDITEM& nm) const {
  return IsBrokerGrid() && CReportCellEditor::IsOnPickerButton(m_grid, nm);
}

void CVierEvoruM::AddPickerButton(KvtReportMetricsNotify* nm) const {
  if (nm == nullptr || nm->pMetrics == nullptr || nm->pColumn == nullptr || !IsBrokerGrid()) return;
  const int role = Layout().RoleOf(nm->pColumn->GetItemIndex());
  const auto* record = dynamic_cast<const CMultiOrderRec*>(nm->pRecord);
  if (record == nullptr || (role != kMultiColQuantity && role != kMultiColPrice)) return;
  const COrder& order = *record->GetOrder();
  if (role == kMultiColPrice && (PricePickerTypeOf(order) < 0 || !ListPriceEditable(order))) return;
  CReportCellEditor::AddPickerButton(nm);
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
  const std::vector<std::pair<int, std::string>> entries = CReportCellEditor::QuantityEntries(*column->GetPicker());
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
  int current = -1;
  std::vector<std::pair<int, std::string>> entries = CReportCellEditor::PriceEntries(
      prices, LoadString(kTextMarketPrice), order->priceKind == kOrderPriceMarket,
      order->priceKind == kOrderPriceLimit ? order->price : -1, &current);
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
  if (!m_cellEditor.IsOpen() || m_cellEditor.Record() == nullptr) return false;
  if (m_cellEditor.What() == kMultiColQuantity) return m_cellEditor.StepQuantity(direction);
  const auto* record = static_cast<const CMultiOrderRec*>(m_cellEditor.Record());
  if (m_cellEditor.What() != kMultiColPrice || !FitPricePicker(*record->GetOrder())) return false;
  // A price goes one step of its market's price grid.
  const auto* column = dynamic_cast<const CKvtRepColPrice*>(ColumnFor(kMultiColPrice));
  return column != nullptr && m_cellEditor.StepPrice(*column->GetPicker(), direction);
}
