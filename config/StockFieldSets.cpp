#include "config/StockFieldSets.h"

#include <algorithm>
#include <array>

#include "config/ColorRules.h"
#include "ext/symbols/FieldNumbers.h"

namespace {

constexpr std::array<int, 6> kNameFields = {kFieldSymbolID,      kFieldName,          kFieldSpecialTitle,
                                            kQuoteFieldNameAlt2, kQuoteFieldNameAlt3, kQuoteFieldNameAlt4};

}  // namespace

BOOL IsNameField(int field) {
  return std::find(kNameFields.begin(), kNameFields.end(), field) != kNameFields.end() ? TRUE : FALSE;
}

// The reference-price colouring covers exactly the price fields.
BOOL IsRefPriceColoredField(int field) { return IsPriceField(field); }
