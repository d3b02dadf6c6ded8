#pragma once
// The order and fill reports' value functions: prices between doubles and the symbols' scaled integers, the
// result codes of the broker's answers, the login's sales-menu setting, the text inside a markup value, and the
// page indicator of a report's rows.

#include <array>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/ScrollInfo.h"

class CStockAttr;
class CStockKey;

// The result codes the reports tell apart, by ClassifyResultCode.
constexpr int kResultCodeOther = 0;
// The sales-menu kinds of the login's "SalesMenu" value.
constexpr int kSalesMenuZep = 0;
constexpr int kSalesMenuRumb = 1;
constexpr int kSalesMenuOther = 2;

// x as the symbol's integer price: rounded half away from zero to the symbol's decimals; without an attribute,
// or for 0, x truncated.
int ToScaledPrice(const CStockAttr* attr, double x);
// v / 10^decimals; without an attribute v itself.
double FromScaledPrice(const CStockAttr* attr, int v);
// A price's text: at the symbol's decimals, rounded as ToScaledPrice rounds; without an attribute with two
// decimals.
std::string FormatPriceText(double x, const CStockAttr* attr);
// 1 "F022", 2 "F030", 3 "F031", 4 "F040", 5 "Q011" (the whole text); 0 for any other.
int ClassifyResultCode(const std::string& text);
// "ZEP" 0, "RUMB" 1, any other text 2.
int SalesMenuKindOf(const std::string& value);
// The kind of the login's user extra value "SalesMenu"; the kind stays as it is when the value cannot be read.
void GetSalesMenuKind(int& kind);
// The text between the first ">" and the "<" after it: everything up to the first ">" goes, then everything from
// the first "<" on.
std::string StripMarkup(const std::string& text);
// "page/pages" of a report's rows from its vertical scroll bar (null when it shows none): the page of the top row
// and the pages of the maximum; "1/1" without a scroll bar or a page size.
std::string GetPageText(const SCROLLINFO* vertical);
// Whether the key's trade price (field 48) stands at its upper or lower limit price (fields 10 and 11); a key
// without a valid quote, or without a valid limit, takes the limit from the symbol table. FALSE for a price that
// is not valid or without a valid limit.
BOOL IsAtUpperLimit(const CStockKey* key);
BOOL IsAtLowerLimit(const CStockKey* key);
// The same for a price given as a double, made the symbol's integer price first; the limits come from the symbol
// table.
BOOL IsPriceAtUpperLimit(const CStockAttr* attr, double x);
BOOL IsPriceAtLowerLimit(const CStockAttr* attr, double x);

// An account's summary record: the twelve amounts the holding totals reckon, in their order.
using AccountSummaryAmounts = std::array<double, 12>;
// The two value columns of an account's summary, six whole-number texts each: the first from amounts 6, 0, 8, 2,
// 10 and 4, the second from 7, 1, 9, 3, 11 and 5. Under the net rule 1 amounts 10, 4, 11 and 5 are the other way
// round, negated in the record itself before they are written.
void FormatAccountAmountsByRule(int netRule, AccountSummaryAmounts& amounts, std::vector<std::string>& first,
                                std::vector<std::string>& second);
// The same under the login's net rule (its user information "NetRule", the integer inside its markup; 0 when the
// login has none). Always true.
bool FormatAccountAmounts(AccountSummaryAmounts& amounts, std::vector<std::string>& first, std::vector<std::string>& second);

// A report cell's value and its text: the integer value (kMissingValue when there is none) and what the cell shows
// (the missing text, string 39128, then).
struct ReportCell {
  int value = 0;
  std::string text;
};
// The cell of no value.
ReportCell MissingReportCell();
// A key's change (field 78) and change ratio (field 79) with their texts; missing without a key or a value.
ReportCell GetChangeCell(const CStockKey* key);
ReportCell GetChangeRatioCell(const CStockKey* key);
// Its trade price (field 48) with its text, when the price is one for the symbol's type (a spread may stand at or
// below 0).
ReportCell GetPriceCell(const CStockKey* key);
// Its day volume (field 52) in the symbol's own units, grouped by thousands.
ReportCell GetVolumeCell(const CStockKey* key);
