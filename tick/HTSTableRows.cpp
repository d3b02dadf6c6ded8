/*
 * Picks the columns for a symbol type, filters the trade series down to the entries with a usable
 * time, and turns one entry and column code into a coloured cell. The shown list holds entry
 * indexes of the series, not copies of its data, so a cell is read from the key when asked for.
 * Rebuild must therefore follow a restarted series before its indexes are used again.
 */
#include "tick/HTSTableRows.h"

#include "config/ValueTests.h"
#include "controls/StockValueFormat.h"
#include "ext/symbols/StockKey.h"
#include "tick/TickChartConstants.h"
#include "tick/TSCellRules.h"
#include "ext/symbols/FieldNumbers.h"

namespace {

constexpr int kSideField = kTickFieldSide;
constexpr int kTickQuantityField = kTickFieldVolume;
constexpr int kTotalQuantityField = kFieldTotalVolume;
constexpr char kSideBid = '1';
constexpr char kSideAsk = '2';

// Cell needs a case for each code listed here; a code without one gives an empty cell.
const std::vector<int> kColumnSets[CHTSTableRows::kSetCount] = {
    {kTickFieldTime, kFieldBid, kFieldAsk, kFieldLast, kTickFieldVolume, kFieldTotalVolume},
    {kTickFieldTime, kFieldLast, kTickFieldVolume, kFieldTotalVolume},
    {kTickFieldTime, kFieldLast},
    {kTickFieldTime, kFieldBid, kFieldAsk, kBoardFieldText},
    {kTickFieldTime, kFieldBid, kFieldAsk, kTickFieldVolume, kFieldTotalVolume},
};

}  // namespace

int CHTSTableRows::ColumnSetOfType(int symbolType) {
  switch (symbolType) {
    case 1: case 6: case 9: case 12: case 13: case 16: case 18: case 27:
      return 0;
    case 2: case 3: case 4: case 11: case 15: case 26:
      return 1;
    case 7: case 10: case 14: case 19:
      return 2;
    case 17:
      return 3;
    default:
      return 4;
  }
}

const std::vector<int>& CHTSTableRows::ColumnSet(int set) {
  return kColumnSets[set >= 0 && set < kSetCount ? set : kSetCount - 1];
}

// m_examined counts the entries looked at, not those shown: five entries with a bad time in entry
// 2 leave it at 5 and the list at 0, 1, 3, 4. A skipped entry is not looked at again until the
// series starts over.
bool CHTSTableRows::Rebuild(const CStockKey* key, bool reset) {
  if (key == nullptr) return false;
  const int count = key->GetTickCurrentIndex(kSeries);
  // A series that shrank started again: its rows are other entries now.
  if (reset || count < m_examined) {
    m_examined = 0;
    m_shown.clear();
  }
  // Taken after a possible clear, so a rebuilt list counts as added rows even if it is no longer
  // than the old one.
  const size_t before = m_shown.size();
  for (; m_examined < count; ++m_examined) {
    if (IsValidDaySeconds(key->GetTickField(kSeries, m_examined, kTimeField))) m_shown.push_back(m_examined);
  }
  return m_shown.size() > before;
}

DepthStatCell CHTSTableRows::Cell(const CStockKey* key, int entry, int code, const std::string& noPrice) {
  DepthStatCell cell{std::string(), kChartColorUnchanged, kChartColorLabelBack, false};
  if (key == nullptr) return cell;
  // The feed keeps the series' times and prices as numbers: their display form is the time-and-sales list's.
  std::string text;
  const int value = CTSCellRules::TickFieldText(key, kSeries, entry, code, text, 0);
  switch (code) {
    case kFieldLast: case kFieldBid: case kFieldAsk:
      return CTickDepthStats::PriceCell(key, value, text, noPrice);
    case kTickQuantityField: case kTotalQuantityField:
      // A missing quantity leaves the text empty. The side colour below depends on the first
      // character of the side text alone, and any other side keeps the unchanged colour.
      if (value != kMissingInt) FormatStockField(key, cell.text, value, code, nullptr, FALSE);
      if (code == kTickQuantityField) {
        std::string side;
        key->GetTickFieldString(kSeries, entry, kSideField, side);
        if (!side.empty() && side[0] == kSideBid) cell.textColour = kChartColorDown;
        if (!side.empty() && side[0] == kSideAsk) cell.textColour = kChartColorUp;
      }
      return cell;
    case kTimeField: case kBoardFieldText:
      cell.text = text;
      return cell;
    default:
      return cell;
  }
}
