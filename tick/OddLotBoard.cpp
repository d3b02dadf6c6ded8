/*
 * Draws the odd-lot board: two titled sections of caption and value pairs, for symbols of type 1
 * whose display type is 4. COddLotBoardModel supplies the items' captions, texts and colours; the
 * window receives it in its constructor, fills its item table on a symbol change and draws from
 * DrawAll through DoDrawQDT_123. A missing key, mode data or colour set ends the drawing in
 * DrawAll, so the functions below it use the colour set without a test.
 */
#include "tick/OddLotBoard.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/ValueTests.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/DC.h"
#include "tick/TickConstants.h"

namespace {

struct OddLotCaption {
  int item;
  UINT string;
};
constexpr OddLotCaption kOddLotCaptions[] = {
    {kFieldOddLotTotalVolume, 60524}, {kFieldOddLotBid, 39403},         {kFieldOddLotAsk, 39407},
    {kFieldOddLotLast, 39401},        {kTickFieldVolumeFraction, 39405}};

// The two sections: items by column order (left column first), as the board's pair drawing takes them.
const std::vector<int> kOddLotSection1 = {kFieldOddLotLast, kFieldOddLotBid, kTickFieldVolumeFraction, kFieldOddLotAsk};
const std::vector<int> kOddLotSection2 = {kFieldOddLotTotalVolume};
constexpr int kOddLotMargin = 5;

}  // namespace

// The base table comes first: row 2 keeps its upper slots, and the search for kFieldTurnoverRate
// goes through what the base left in the rows.
void COddLotBoardModel::InitItemTable() {
  CQuoteBoardModel::InitItemTable();
  const auto setRow = [this](int index, std::initializer_list<int> upper, std::initializer_list<int> lower,
                             int upperCount, int lowerCount) {
    QuoteBoardRow& row = GetRow(index);
    // Clearing the row first leaves 0 in the slots that are given no item; lower items start at
    // kUpperSlots whatever the upper count is.
    row.items.fill(0);
    std::copy(upper.begin(), upper.end(), row.items.begin());
    std::copy(lower.begin(), lower.end(), row.items.begin() + kUpperSlots);
    row.upperCount = upperCount;
    row.lowerCount = lowerCount;
  };
  setRow(1, {kFieldLast, kFieldChange, kFieldBid, kTickFieldTime, kTickFieldVolume, kFieldChangeRatio, kFieldAsk}, {},
         8, 0);
  QuoteBoardRow& row2 = GetRow(2);
  const int lower2[] = {kBoardFieldBidVolume,     kBoardFieldAskVolume,     kBoardFieldTradeCount,
                        kTickFieldBidOrderVolume, kTickFieldAskOrderVolume, kTickFieldTradedTotal,
                        kBATableFieldOuterVolume, kBATableFieldInnerVolume, kFieldBidAverageOrder,
                        kFieldAskAverageOrder,    kFieldTradeAverage};
  std::fill(row2.items.begin() + kUpperSlots, row2.items.end(), 0);
  std::copy(std::begin(lower2), std::end(lower2), row2.items.begin() + kUpperSlots);
  // Must equal the number of entries in lower2, eleven here.
  row2.lowerCount = 11;
  for (int index : {6, 8, 13, 18})
    for (int& item : GetRow(index).items)
      if (item == kFieldTurnoverRate) item = kTickFieldBasis;
  GetRow(16).lowerCount = 2;
}

std::string COddLotBoardModel::GetItemCaption(const CStockKey* /*key*/, int item) const {
  for (const auto& c : kOddLotCaptions)
    if (c.item == item) return LoadString(c.string);
  return std::string();
}

int COddLotBoardModel::GetItemValue(const CStockKey* key, int item, std::string& text) const {
  if (key == nullptr) return kMissingInt;
  if (item == kFieldOddLotTotalVolume || item == kTickFieldVolumeFraction) {
    const int value = key->GetFieldString(item, text, 0);
    if (value == kMissingInt) text = "--";
    return value;
  }
  // The prices are taken as one run of field numbers from bid to last. Their text stays as the key
  // gives it; GetItemColors turns a zero or missing price into dashes.
  if (item >= kFieldOddLotBid && item <= kFieldOddLotLast) return key->GetFieldString(item, text, 0);
  text.clear();
  return kMissingInt;
}

// Also fills text, through GetItemValue. Volumes keep the flat colour; a price of 0 or a missing
// one stays flat too and shows "--", so PriceRule sees neither. Without a colour set only the
// indices are filled.
QuoteItemColors COddLotBoardModel::GetItemColors(const CStockKey* key, const CColorSet* colours, int item,
                                                 std::string& text) const {
  QuoteItemColors c;
  c.backIndex = CLR_BACKGROUND;
  c.textIndex = kQuoteColorFlat;
  const int value = GetItemValue(key, item, text);
  if (key != nullptr && item >= kFieldOddLotBid && item <= kFieldOddLotLast) {
    if (value == 0 || value == kMissingInt)
      text = "--";
    else
      c = PriceRule(key, value);
  }
  if (colours != nullptr) {
    c.text = colours->GetColor(c.textIndex);
    c.back = colours->GetColor(c.backIndex);
  }
  return c;
}

CTickOddLotTradeWnd::CTickOddLotTradeWnd() { SetItems(std::make_unique<COddLotBoardModel>()); }

void CTickOddLotTradeWnd::OnSymbolChanged() {
  GetItems().InitItemTable();
  if (CStockKey* key = GetStockKey()) key->UpdateTick(kTickFreqTrade, 0, 0);
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CTickOddLotTradeWnd::OnActivateChild(int flag) {
  // A nonzero flag is handled like a symbol change: item table, tick request and repaint are done
  // again.
  if (flag != 0) OnSymbolChanged();
}

void CTickOddLotTradeWnd::DrawAll(CDC* dc, const CRect& inner, const CRect& /*clip*/) {
  CStockKey* key = GetStockKey();
  int display = 0;
  if (key == nullptr || GetModeData() == nullptr || GetColorSet() == nullptr) return;
  if (!CQuoteBoardModel::HasBoard(key->GetAttr()) || !CQuoteBoardModel::GetDisplayType(&key->GetAttr(), display) ||
      display != 4)
    return;
  DoDrawQDT_123(dc, inner, key->GetAttr());
}

// Returns the box's bottom, from which the caller places the pairs. With text 60 wide and rows 16
// high, a box at 10, 5 reaches to 75, 26, and 26 is returned.
int CTickOddLotTradeWnd::DrawTitleBox(CDC* dc, int left, int top, const std::string& title) {
  CColorSet* colours = GetColorSet();
  const CRect box(left, top, left + MeasureText(dc, 0, title) + kOddLotMargin, top + RowHeight(dc) + kOddLotMargin);
  dc->FillSolidRect(box, colours->GetColor(CLR_BACKGROUND));
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(colours->GetColor(kQuoteColorMarketPrice));
  CRect text = box;
  dc->DrawText(title, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  const COLORREF frame = colours->GetColor(kOddLotColorFrame);
  dc->FillSolidRect(CRect(box.left, box.top, box.right, box.top + 1), frame);
  dc->FillSolidRect(CRect(box.left, box.bottom - 1, box.right, box.bottom), frame);
  dc->FillSolidRect(CRect(box.left, box.top, box.left + 1, box.bottom), frame);
  dc->FillSolidRect(CRect(box.right - 1, box.top, box.right, box.bottom), frame);
  return box.bottom;
}

void CTickOddLotTradeWnd::DoDrawQDT_123(CDC* dc, const CRect& rect, const CStockAttr& attr) {
  if (attr.GetSymbolType() != 1) return;
  const int h = RowHeight(dc);
  int top = rect.top + kOddLotMargin;
  if (top + h > rect.bottom) return;
  top = DrawTitleBox(dc, rect.left, top, LoadString(kOddLotStrSection1)) + kOddLotMargin;
  const int section1 = DrawPairs(dc, CRect(rect.left, top, rect.right, rect.bottom), kOddLotSection1);
  // The larger value keeps the second section from starting above the place where the first one's
  // pairs began. If the first ends at 80 the second begins at 90; with rows 16 high and a rect
  // ending at 100 it is left out, as 106 is past the end.
  top = std::max(section1, top) + kOddLotMargin + kOddLotMargin;
  if (top + h > rect.bottom) return;
  top = DrawTitleBox(dc, rect.left, top, LoadString(kOddLotStrSection2)) + kOddLotMargin;
  DrawPairs(dc, CRect(rect.left, top, rect.right, rect.bottom), kOddLotSection2);
}
