/*
 * Sets the related list up with the comparison symbols' grid kind, titles and database item, and
 * narrows what makes it ask for its items again.
 */
#include "tick/related/TickCompareWnd.h"

#include <iterator>
#include <vector>

#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "tick/TickConstants.h"
#include "tick/related/RelatedListConstants.h"

CTickCompareWnd::CTickCompareWnd()
    : CTickDerivedWnd({kTickKindCompareGrid, std::vector<int>(std::begin(kColumnFields), std::end(kColumnFields)),
                       std::vector<int>(std::begin(kDropOrder), std::end(kDropOrder)), tickrel::kCompareFirstTitle,
                       tickrel::kListItems, tickrel::kCompareItem},
                      FALSE) {}

// The notification may name the symbol by either of the key's two ids, so both are compared.
// Another type, another symbol or a missing key gives FALSE.
BOOL CTickCompareWnd::AsksItemsOn(int type, const std::string& id, int) const {
  const CStockKey* key = GetStockKey();
  return type == kHqsQuote && key != nullptr && (id == key->GetSymbolID() || id == key->GetAttr().GetReadID())
             ? TRUE
             : FALSE;
}
