/*
 * Builds a holding row's nineteen cells in the constructor from the holding record and the stock
 * key, then picks colours by column index whenever they are asked for. Cells are appended in the
 * order of the Column enum, so a cell added, moved or dropped here needs the same change there.
 */
#include "trade/StoreQueryBaseRec.h"

#include "trade/AuthMatchReportItems.h"
#include "trade/ReportValues.h"

namespace {

constexpr UINT kIdHoldingUp = 145;
constexpr UINT kIdHoldingSame = 146;
constexpr UINT kIdHoldingDown = 147;

}  // namespace

CStoreQueryBaseRec::CStoreQueryBaseRec(const HoldingRecord& record, const CStockKey* key,
                                       std::shared_ptr<CReportColor> color)
    : CStoreQueryBaseRec(record, key, std::move(color), false) {}

CStoreQueryBaseRec::CStoreQueryBaseRec(const HoldingRecord& record, const CStockKey* key,
                                       std::shared_ptr<CReportColor> color, bool showChange)
    : CAuthMatchReportRec(key, std::move(color)), m_data(record) {
  AddItem(ProductCell(record.symbol, true));
  AddItem(QuoteCell(GetPriceCell(key)));
  AddItem(QuoteCell(showChange ? GetChangeCell(key) : GetChangeRatioCell(key)));
  // The three kinds of five quantities fill columns 3 to 17: the agent's bought quantity lands at
  // 3 + 5 + 1 = 9, which is kAgentBuy.
  for (const HoldingQuantities* kind : {&record.cash, &record.agent, &record.certificate})
    for (int quantity : {kind->previous, kind->bought, kind->sold, kind->remainder, kind->usable})
      AddItem(NumberCell(quantity));
  AddItem(NumberCell(record.equel));
}

COLORREF CStoreQueryBaseRec::GetChangeColor() const {
  return Color(ChangeColorId(kIdHoldingUp, kIdHoldingSame, kIdHoldingDown));
}

COLORREF CStoreQueryBaseRec::GetItemBackColor(int item, COLORREF rowBack) const {
  return IsQuoteColumn(item) ? LimitBack(CurrentLimit(), rowBack) : rowBack;
}

COLORREF CStoreQueryBaseRec::GetItemTextColor(int item, int /*row*/, COLORREF text) const {
  // An index outside the enum keeps the caller's colour; the product column counts as a non-quote
  // column and takes the quantity colour.
  if (item < 0 || item >= kColumnCount) return text;
  if (!IsQuoteColumn(item)) return Color(kIdQuantity);
  // The default text colour on a limit ground, which that ground is made for.
  return CurrentLimit() != 0 ? Color(CReportColor::kIdText) : GetChangeColor();
}
