// The deal view's quantity and price cells: the volume and price pickers of their columns behind the button at
// the cell's left end, the box a click elsewhere opens to type a quantity or a limit price, and the Up and Down
// keys in that box.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "ext/ui/KvtReportCol.h"
#include "ext/ui/ReportNotify.h"
#include "platform/core/TextTrim.h"
#include "trade/strategy/StrategyDealRules.h"
#include "trade/strategy/StrategyLegRec.h"
#include "trade/strategy/ViewStrategyDeal.h"
#include "trade/strategy/ViewStrategyDealShared.h"
#include "trade/views/MultiOrderConstants.h"
#include "trade/views/MultiOrderEdit.h"
#include "trade/views/ReportCellList.h"

namespace {

using strategy_deal::kDealLog;

// The box over a cell: an id clear of the view's buttons (740-769).
constexpr UINT kDealCellEditId = 771;
// The cells' lists' pop-up commands: the base plus the entry's value.
constexpr UINT kPickerMenuBase = 0x7600;

// A typed quantity: FALSE for a text that is no whole number; a number beyond an int's range counts as that
// bound, so the leg's limits still apply.
bool ReadTypedQuantity(const std::string& text, int* quantity) {
  const std::string typed = TrimWhitespace(text);
  if (typed.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(typed.c_str(), &end, 10);
  if (end == nullptr || *end != '\0') return false;
  *quantity = errno == ERANGE || value > INT_MAX ? (value < 0 ? INT_MIN : INT_MAX)
              : value < INT_MIN                 ? INT_MIN
                                                : static_cast<int>(value);
  return true;
}

}  // namespace

void CViewStrategyDeal::SetLegPrice(int row, double price) {
  CStrategyLegRec* leg = GetLeg(row);
  if (leg == nullptr) return;
  COrder* order = leg->GetOrder();
  order->priceKind = kOrderPriceLimit;
  order->price = price;
  order->condition = kOrderConditionROD;
  FitConditionChoices(kOrderPriceLimit);
  // The user set the price: quotes no longer move it.
  leg->SetValidCurPrice(true);
  leg->Refresh();
  Repopulate();
}

void CViewStrategyDeal::OnQuantityClick(int row, bool onPicker) {
  auto* column = dynamic_cast<CKvtRepColVol*>(GetReport()->FindColumn(kDealColQuantity));
  const CStrategyLegRec* leg = GetLeg(row);
  if (leg == nullptr || column == nullptr) return;
  if (!onPicker || column->GetPicker() == nullptr) {
    OpenCellEditor(row, kDealColQuantity);
    return;
  }
  const int picked = PickFromReportCell(this, *GetReport(), row, kDealColQuantity,
                                        CReportCellEditor::QuantityEntries(*column->GetPicker()),
                                        leg->GetOrder()->quantity, kPickerMenuBase);
  if (picked > 0) SetLegQuantity(row, picked);
}

void CViewStrategyDeal::OnPriceClick(int row, bool onPicker) {
  auto* column = dynamic_cast<CKvtRepColPrice*>(GetReport()->FindColumn(kDealColPrice));
  const CStrategyLegRec* leg = GetLeg(row);
  if (leg == nullptr || column == nullptr) return;
  const COrder& order = *leg->GetOrder();
  const bool atMarket = order.priceKind == kOrderPriceMarket;
  // The picker lists the option grid's prices around the leg's limit (its current price at market).
  const double centre = !atMarket && order.price > 0 ? order.price : order.currentPrice;
  const std::vector<double> prices =
      onPicker && column->GetPicker() != nullptr ? column->GetPicker()->Choices(centre) : std::vector<double>();
  if (!prices.empty()) {
    int current = -1;
    const std::vector<std::pair<int, std::string>> entries = CReportCellEditor::PriceEntries(
        prices, LoadString(kTextMarketPrice), atMarket, atMarket ? -1 : order.price, &current);
    const int picked = PickFromReportCell(this, *GetReport(), row, kDealColPrice, entries, current, kPickerMenuBase);
    if (picked < 0) return;
    if (prices[static_cast<size_t>(picked)] == CKvtPricePicker2::kMarketValue)
      SetLegPriceKind(row, kOrderPriceMarket);
    else
      SetLegPrice(row, prices[static_cast<size_t>(picked)]);
    return;
  }
  // Elsewhere (or without a price to list around) the cell offers its price kinds; a limit is then typed.
  const int picked = PickFromReportCell(this, *GetReport(), row, kDealColPrice, column->GetPriceKinds(),
                                        order.priceKind, kPickerMenuBase);
  if (picked < 0) return;
  // A leg that stays at its limit keeps its price for the user to type over.
  if (picked != kOrderPriceLimit || atMarket) SetLegPriceKind(row, picked);
  if (picked == kOrderPriceLimit) OpenCellEditor(row, kDealColPrice);
}

void CViewStrategyDeal::OpenCellEditor(int row, int column) {
  EndCellEdit(FALSE);
  const CStrategyLegRec* leg = GetLeg(row);
  if (leg == nullptr) return;
  if (!m_cellEditor.Open(this, kDealCellEditId, *GetReport(), row, column, leg, column))
    KVLogLine(kDealLog, KVLOG_FAILURE, "CViewStrategyDeal: the editor of cell %d of leg %d cannot be made", column, row);
}

void CViewStrategyDeal::EndCellEdit(BOOL commit) {
  if (!m_cellEditor.IsOpen()) return;
  const CReportRecord* edited = m_cellEditor.Record();
  const int column = m_cellEditor.What();
  const std::string text = m_cellEditor.Close();
  const int row = RowOf(edited);
  if (commit && row >= 0) CommitCell(row, column, text);
  if (GetReport()->GetSafeHwnd() != nullptr) GetReport()->SetFocus();
}

void CViewStrategyDeal::CommitCell(int row, int column, const std::string& text) {
  CStrategyLegRec* leg = GetLeg(row);
  if (leg == nullptr) return;
  if (column == kDealColQuantity) {
    int quantity = 0;
    if (!ReadTypedQuantity(text, &quantity)) {
      KVLogLine(kDealLog, KVLOG_FAILURE, "CViewStrategyDeal: the typed quantity '%s' is no number", text.c_str());
      leg->Refresh();
      Repopulate();
      return;
    }
    // At or below 0 the leg holds one, above the most a leg holds that most.
    SetLegQuantity(row, quantity);
    return;
  }
  if (column == kDealColPrice) {
    double price = 0;
    if (!ReadListPrice(text, &price) || price <= 0) {
      KVLogLine(kDealLog, KVLOG_FAILURE, "CViewStrategyDeal: the typed price '%s' is no price", text.c_str());
      leg->Refresh();
      Repopulate();
      return;
    }
    SetLegPrice(row, price);
  }
}

bool CViewStrategyDeal::StepCellEdit(int direction) {
  if (!m_cellEditor.IsOpen()) return false;
  if (m_cellEditor.What() == kDealColQuantity) return m_cellEditor.StepQuantity(direction);
  const auto* column = dynamic_cast<const CKvtRepColPrice*>(GetReport()->FindColumn(kDealColPrice));
  return m_cellEditor.What() == kDealColPrice && column != nullptr && column->GetPicker() != nullptr &&
         m_cellEditor.StepPrice(*column->GetPicker(), direction);
}
