/*
 * Turns the raw numbers of a signal item into display texts, and reads the stock's limit prices
 * for the signal's day. Filling touches just the empty texts, so it can run again on the same
 * item, and the result tells the caller whether anything changed. Price and change need the
 * stock's attributes for their format, while the two volumes are plain numbers. The limits are
 * taken from the symbol table after its date has been matched with the signal's.
 */
#include "alerts/SignalItemTexts.h"

#include <ctime>
#include <string>

#include "data/StockMgr.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "platform/core/StrFormat.h"
#include "platform/core/Time.h"

bool NeedsSignalTexts(const CSignalItem& item) {
  return item.PriceText.empty() || item.ChangeText.empty() || (item.Tick51Text.empty() && item.Tick51 != -1) ||
         (item.Tick52Text.empty() && item.Tick52 != -1);
}

bool CompleteSignalTexts(CSignalItem& item) {
  if (!NeedsSignalTexts(item)) return false;
  CStockAttr attr;
  const bool known = !item.SymbolKey.empty() && CQuoteStore::GetAttr(item.SymbolKey, attr);
  bool changed = false;
  if (item.PriceText.empty() && known && item.Price != kMissingInt) {
    item.PriceText = attr.GetPriceString(item.Price);
    changed = true;
  }
  // The change is measured against the reference, so a missing price or a missing or zero
  // reference leaves it empty.
  const bool priced = item.Price != kMissingInt && item.RefPrice != kMissingInt && item.RefPrice != 0;
  if (item.ChangeText.empty() && known && priced) {
    const int diff = CStockAttr::CalcPriceDiff(item.Price, item.RefPrice);
    item.Direction = diff > 0 ? 1 : diff < 0 ? -1 : 0;
    item.ChangeText = (diff > 0 ? "+" : "") + attr.GetPriceString(diff);
    item.ChangeRatio = CStockAttr::CalcPriceRatio(diff, item.RefPrice);
    // The ratio is held in hundredths of the number shown: 125 becomes "1.25".
    item.ChangeRatioText = StrFormat("%.2f", item.ChangeRatio / 100.0);
    changed = true;
  }
  if (item.Tick51Text.empty() && item.Tick51 != -1 && item.Tick51 != kMissingInt) {
    item.Tick51Text = std::to_string(item.Tick51);
    changed = true;
  }
  if (item.Tick52Text.empty() && item.Tick52 != -1 && item.Tick52 != kMissingInt) {
    item.Tick52Text = std::to_string(item.Tick52);
    changed = true;
  }
  return changed;
}

bool ReadDayLimits(CSignalItem& item) {
  if ((item.LimitUp != 0 && item.LimitDown != 0) || item.SymbolKey.empty() || g_pStockMgr == nullptr) return false;
  const CSymbolTableMgr* table = g_pStockMgr->GetSymbolTableMgr();
  int date = 0;
  if (table == nullptr || !table->LookUpSymbolGetValue(kSymbolFieldLimitDate, item.SymbolKey, std::string(), &date) ||
      date == 0 || date != item.SignalDate)
    return false;
  int up = 0;
  int down = 0;
  if (table->LookUpSymbolGetValue(kSymbolFieldLimitUp, item.SymbolKey, std::string(), &up)) item.LimitUp = up;
  if (table->LookUpSymbolGetValue(kSymbolFieldLimitDown, item.SymbolKey, std::string(), &down)) item.LimitDown = down;
  return true;
}

int SignalDateOfSeconds(int seconds) {
  if (seconds <= 0 || seconds == kMissingInt) return 0;
  const CTime time(static_cast<std::time_t>(seconds));
  // Packs the local day into decimal digits: year 2024, month 3, day 5 gives 20240000 + 300 + 5 =
  // 20240305.
  return time.GetYear() * 10000 + time.GetMonth() * 100 + time.GetDay();
}
