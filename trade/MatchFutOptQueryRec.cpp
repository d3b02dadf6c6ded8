#include "trade/MatchFutOptQueryRec.h"

#include <string>

#include "ext/base/RcFile.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"
#include "trade/AuthMatchReportItems.h"
#include "trade/ReportValues.h"

namespace {

// The words of a market order's price, the states, the note kinds and the times in force.
constexpr UINT kStrMarketPrice = 37229;
constexpr UINT kStrStateWorking = 50350;
constexpr UINT kStrStatePartlyFilled = 50351;
constexpr UINT kStrStateFilled = 50352;
constexpr UINT kStrNoteKinds[] = {50353, 50354, 50355};
constexpr std::pair<int, UINT> kTimeInForceTexts[] = {{0, 50356}, {1, 50357}, {3, 50358}};
// A symbol of this type (the derived book) takes no limit grounds.
constexpr int kNoLimitSymbolType = 6;

// The colour ids of the row's cells.
constexpr UINT kIdTime = 178;
constexpr UINT kIdNo = 179;
constexpr UINT kIdProduct = 180;
constexpr UINT kIdBuyWorking = 181;
constexpr UINT kIdSellWorking = 182;
constexpr UINT kIdBuyFilled = 183;
constexpr UINT kIdSellFilled = 184;
constexpr UINT kIdNote = 189;
constexpr UINT kIdQuantity = 194;
constexpr UINT kIdMatched = 199;
constexpr UINT kIdStateWorking = 34;
constexpr UINT kIdStateFilled = 35;
constexpr UINT kIdBuy = 36;
constexpr UINT kIdSell = 37;
constexpr UINT kIdUp = 39;
constexpr UINT kIdSame = 40;
constexpr UINT kIdDown = 41;

std::string StateText(int state) {
  switch (state) {
    case kReportStateWorking: return LoadString(kStrStateWorking);
    case kReportStatePartlyFilled: return LoadString(kStrStatePartlyFilled);
    case kReportStateFilled: return LoadString(kStrStateFilled);
    default: return " ";
  }
}

std::string NoteText(int kind) {
  return kind >= 1 && kind <= 3 ? LoadString(kStrNoteKinds[kind - 1]) : std::string();
}

std::string TimeInForceText(int timeInForce) {
  for (const auto& [value, id] : kTimeInForceTexts)
    if (value == timeInForce) return LoadString(id);
  return std::string();
}

std::unique_ptr<CReportRecordItem> Text(const std::string& text) {
  return std::make_unique<CReportRecordItemText>(text);
}

}  // namespace

CMatchFutOptQueryRec::CMatchFutOptQueryRec() = default;

CMatchFutOptQueryRec::CMatchFutOptQueryRec(const OrderReportRecord& record, const CStockKey* key,
                                           const CStockKey* legKey, std::shared_ptr<CReportColor> color)
    : CAuthMatchReportRec(key, std::move(color)), m_data(record) {
  if (!IsSpreadMarket(m_data.market)) {
    BuildOrderCells(m_data.side);
    AddFillRows();
    return;
  }
  BuildOrderCells(m_data.legSide);
  if (m_data.fills.empty()) return;
  AddLegRow(legKey);
  AddLegFillRows(legKey);
}

void CMatchFutOptQueryRec::BuildOrderCells(int typeSide) {
  AddItem(TimeCell(m_data.orderTime));
  AddItem(Text(m_data.orderNo));
  AddItem(ProductCell(m_data.symbol, false));
  AddItem(Text(GetSideText(typeSide)));
  AddItem(Text(TimeInForceText(m_data.timeInForce)));
  AddItem(Text(NoteText(m_data.noteKind)));
  if (m_data.priceKind == kReportPriceKindMarket)
    AddItem(std::make_unique<CAuthMatchReportRecordItemValue>(0, LoadString(kStrMarketPrice)));
  else
    AddItem(PriceCell(m_data.orderPrice));
  AddItem(NumberCell(GetQuantityInUnits(m_data, m_data.orderQty)));
  AddItem(std::make_unique<CAuthMatchReportRecordItemValue>(m_data.state, StateText(m_data.state)));
  AddItem(PriceCell(m_data.matchPrice, true));
  AddItem(NumberCell(GetQuantityInUnits(m_data, m_data.matchedQty), true));
  AddItem(NumberCell(GetRemainQty(m_data)));
  AddItem(QuoteCell(GetPriceCell(GetStockKey())));
  AddItem(SourceCell(m_data.sourceCode, kSourceTableFutOpt));
}

CMatchFutOptQueryRec* CMatchFutOptQueryRec::AddChild(const CStockKey* key) {
  auto child = std::make_unique<CMatchFutOptQueryRec>();
  child->m_data = m_data;
  child->SetStockKey(key);
  child->SetColor(GetColor());
  child->m_childIndex = static_cast<int>(GetChilds().size());
  CMatchFutOptQueryRec* row = child.get();
  GetChilds().push_back(std::move(child));
  return row;
}

CMatchFutOptQueryRec* CMatchFutOptQueryRec::AddFillRow(const CStockKey* key, const OrderReportRecord& fill,
                                                       bool blankQuantity) {
  CMatchFutOptQueryRec* row = AddChild(key);
  for (int c = kTime; c < kBidPrice; ++c) row->AddItem(EmptyCell());
  row->AddItem(PriceCellOf(key, fill.matchPrice, true));
  row->AddItem(NumberCell(GetQuantityInUnits(m_data, fill.matchedQty), blankQuantity));
  for (int c = kVolRemain; c < kColumnCount; ++c) row->AddItem(EmptyCell());
  return row;
}

void CMatchFutOptQueryRec::AddFillRows() {
  for (const OrderReportRecord& fill : m_data.fills) AddFillRow(GetStockKey(), fill, false);
}

void CMatchFutOptQueryRec::AddLegRow(const CStockKey* legKey) {
  const OrderReportRecord& leg = m_data.fills.front();
  CMatchFutOptQueryRec* row = AddChild(legKey);
  row->AddItem(EmptyCell());
  row->AddItem(EmptyCell());
  row->AddItem(ProductCellOf(legKey, m_data.legSymbol, false));
  row->AddItem(Text(GetSideText(leg.legSide)));
  for (int c = kEquel; c < kBidPrice; ++c) row->AddItem(EmptyCell());
  row->AddItem(PriceCellOf(legKey, leg.matchPrice, true));
  row->AddItem(NumberCell(GetQuantityInUnits(m_data, leg.matchedQty), true));
  row->AddItem(EmptyCell());
  row->AddItem(QuoteCell(GetPriceCell(legKey)));
  row->AddItem(EmptyCell());
}

void CMatchFutOptQueryRec::AddLegFillRows(const CStockKey* legKey) {
  // The fills after the leg's record alternate between the order's own symbol and the leg's.
  for (size_t i = 1; i < m_data.fills.size(); ++i)
    AddFillRow((i - 1) % 2 == 0 ? GetStockKey() : legKey, m_data.fills[i], false);
}

int CMatchFutOptQueryRec::GetColourSide() const {
  if (!IsSpreadMarket(m_data.market)) return m_data.side;
  if (m_childIndex < 0) return m_data.legSide;
  return static_cast<size_t>(m_childIndex) < m_data.fills.size() ? m_data.fills[static_cast<size_t>(m_childIndex)].legSide
                                                                  : kReportSideNone;
}

int CMatchFutOptQueryRec::CellLimit(int item) const {
  const CStockAttr* attr = GetStockAttr();
  if (attr != nullptr && attr->GetSymbolType() == kNoLimitSymbolType) return 0;
  if (item == kAskPrice || item == kBidPrice) return PriceLimit(item);
  return item == kPrice ? CurrentLimit() : 0;
}

COLORREF CMatchFutOptQueryRec::GetItemBackColor(int item, COLORREF rowBack) const {
  return LimitBack(CellLimit(item), rowBack);
}

COLORREF CMatchFutOptQueryRec::GetItemTextColor(int item, int /*row*/, COLORREF text) const {
  const int side = GetColourSide();
  const auto orderKind = [this](int kindSide) {
    return OrderKindColorId(kindSide, m_data.state, kIdBuyWorking, kIdBuyFilled, kIdSellWorking, kIdSellFilled);
  };
  UINT id = 0;
  switch (item) {
    case kTime: id = kIdTime; break;
    case kNo: id = kIdNo; break;
    case kId: id = kIdProduct; break;
    case kType: id = orderKind(side); break;
    case kEquel: id = orderKind(m_data.side); break;
    case kNote: id = kIdNote; break;
    case kAskPrice: id = orderKind(m_data.side); break;
    case kAskAmount: id = kIdQuantity; break;
    case kState: id = StateColorId(m_data.state, kIdStateWorking, kIdStateFilled); break;
    case kBidPrice: id = SideColorId(side, kIdBuy, kIdSell); break;
    case kBidAmount: id = kIdMatched; break;
    case kVolRemain: id = kIdQuantity; break;
    case kPrice: id = ChangeColorId(kIdUp, kIdSame, kIdDown); break;
    case kSource: id = CReportColor::kIdText; break;
    default: return text;
  }
  // A cell on a limit ground takes the default text colour, which that ground is made for.
  if (CellLimit(item) != 0) id = CReportColor::kIdText;
  return Color(id);
}
