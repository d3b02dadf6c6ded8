#include "trade/OrderReportRec.h"

#include "ext/base/RcFile.h"
#include "trade/AuthMatchReportItems.h"

namespace {

// The words of the order states and the note kinds.
constexpr UINT kStrStateWorking = 50350;
constexpr UINT kStrStatePartlyFilled = 50351;
constexpr UINT kStrStateFilled = 50352;
constexpr UINT kStrNoteKinds[] = {50353, 50354, 50355};
// The word of a market order's price.
constexpr UINT kStrMarketPrice = 37229;
// A number cell shows as many decimals as its value has.
constexpr int kRemainDecimals = -1;

}  // namespace

COrderReportRec* COrderReportRec::AdoptChild(std::unique_ptr<COrderReportRec> child, const CStockKey* key) {
  child->m_data = m_data;
  child->SetStockKey(key);
  child->SetColor(GetColor());
  child->m_childIndex = static_cast<int>(GetChilds().size());
  COrderReportRec* row = child.get();
  GetChilds().push_back(std::move(child));
  return row;
}

void COrderReportRec::FillEmptyTo(int item) {
  while (GetItemCount() < item) AddItem(EmptyCell());
}

std::unique_ptr<CReportRecordItem> COrderReportRec::CreditSideCell() const {
  return std::make_unique<CReportRecordItemText>(GetCreditText(m_data.credit) + GetSideText(m_data.side));
}

std::unique_ptr<CReportRecordItem> COrderReportRec::NoteCell() const {
  const int kind = m_data.noteKind;
  return std::make_unique<CReportRecordItemText>(kind >= 1 && kind <= 3 ? LoadString(kStrNoteKinds[kind - 1])
                                                                        : std::string());
}

std::unique_ptr<CReportRecordItem> COrderReportRec::StateCell() const {
  std::string word = " ";
  if (m_data.state == kReportStateWorking)
    word = LoadString(kStrStateWorking);
  else if (m_data.state == kReportStatePartlyFilled)
    word = LoadString(kStrStatePartlyFilled);
  else if (m_data.state == kReportStateFilled)
    word = LoadString(kStrStateFilled);
  return std::make_unique<CAuthMatchReportRecordItemValue>(m_data.state, word);
}

std::unique_ptr<CReportRecordItem> COrderReportRec::RemainCell() const {
  return std::make_unique<CAuthMatchReportRecordItemNumber>(GetRemainQty(m_data), kRemainDecimals, std::string(),
                                                            GetQuantityPrefix(m_data.orderType));
}

std::unique_ptr<CReportRecordItem> COrderReportRec::OrderPriceCell() const {
  if (m_data.priceKind == kReportPriceKindMarket)
    return std::make_unique<CAuthMatchReportRecordItemValue>(0, LoadString(kStrMarketPrice));
  return PriceCell(m_data.orderPrice);
}

void COrderReportRec::AddOrderLeadCells() {
  AddItem(std::make_unique<CReportRecordItemText>(m_data.orderNo));
  AddItem(ProductCell(m_data.symbol, false));
  AddItem(CreditSideCell());
  AddItem(QuantityCell(m_data, m_data.orderQty));
  AddItem(PriceCell(m_data.orderPrice));
}

const COrderReportRec::ColorRule* COrderReportRec::RuleOf(int item) const {
  return item >= 0 && item < m_kind->ruleCount ? &m_kind->rules[item] : nullptr;
}

int COrderReportRec::CellLimit(int item) const {
  const ColorRule* rule = RuleOf(item);
  // Only number cells take limit grounds: a fill row's empty cell under the current price stays on its row's.
  if (rule == nullptr || !TakesLimits() || dynamic_cast<const CReportRecordItemNumber*>(GetItem(item)) == nullptr)
    return 0;
  if (rule->limit == Limit::kPrice) return PriceLimit(item);
  return rule->limit == Limit::kCurrent ? CurrentLimit() : 0;
}

COLORREF COrderReportRec::GetItemBackColor(int item, COLORREF rowBack) const {
  return LimitBack(CellLimit(item), rowBack);
}

COLORREF COrderReportRec::GetItemTextColor(int item, int /*row*/, COLORREF text) const {
  const ColorRule* rule = RuleOf(item);
  if (rule == nullptr) return text;
  // A cell on a limit ground takes the default text colour, which that ground is made for.
  if (CellLimit(item) != 0) return Color(CReportColor::kIdText);
  const ColorIds& ids = m_kind->ids;
  UINT id = rule->id;
  switch (rule->shade) {
    case Shade::kFixed:
      break;
    case Shade::kSide:
      id = SideColorId(GetColourSide(), ids.buy, ids.sell);
      break;
    case Shade::kOrderKind:
    case Shade::kOwnOrderKind:
      id = OrderKindColorId(rule->shade == Shade::kOrderKind ? GetColourSide() : m_data.side, m_data.state,
                            ids.buyWorking, ids.buyFilled, ids.sellWorking, ids.sellFilled);
      break;
    case Shade::kState:
      id = StateColorId(m_data.state, ids.stateWorking, ids.stateFilled);
      break;
    case Shade::kChange:
      id = ChangeColorId(ids.up, ids.same, ids.down);
      break;
  }
  return Color(id);
}
