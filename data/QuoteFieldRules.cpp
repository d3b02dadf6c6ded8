/*
 * Sorts quote fields and symbol types into classes by testing their numbers against inclusive
 * ranges, and answers the shared questions about warrants, underlyings and entitlements. The
 * classifiers depend on nothing but their arguments. GetWarrantFieldValue uses them to choose
 * between a key's warrant and option calculations, and passes the answer of IsValidUnderlying to
 * the warrant one. IsValidUnderlying and GetUnderlyingSymbol cut IDs down to codes through CodeOf,
 * which goes through the global g_pStockMgr when it is set; the entitlement test gets its user
 * value through the application hooks.
 */
#include "data/QuoteFieldRules.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <initializer_list>

#include "data/AppHooks.h"
#include "data/DataConstants.h"
#include "data/QuoteDataItem.h"
#include "data/StockMgr.h"
#include "ext/login/KvsProxy.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/symbols/WarrantCalcEngine.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"

namespace {

// Both ends belong to the range, so a single field is written with low equal to high.
struct Range {
  int low, high;
};

// A range takes in every number between its ends, so a field constant newly numbered inside one
// joins that class without being named in the list.
bool InRanges(int field, std::initializer_list<Range> ranges) {
  return std::any_of(ranges.begin(), ranges.end(), [field](Range r) { return field >= r.low && field <= r.high; });
}

// The code of a symbol ID: the symbol table's symbol part, or the text before the last '.' without a table.
std::string CodeOf(const std::string& id) {
  // An empty symbol part is returned as it is; the cut at the dot is not tried as a second chance.
  if (g_pStockMgr != nullptr && g_pStockMgr->GetSymbolTableMgr() != nullptr) {
    std::string symbol, exchange;
    g_pStockMgr->GetSymbolTableMgr()->GetSymbolAndExchID(id, symbol, exchange);
    return symbol;
  }
  // Only the last dot counts: "A.B.2" gives "A.B", and an ID without a dot comes back whole.
  const size_t dot = id.rfind('.');
  return dot == std::string::npos ? id : id.substr(0, dot);
}

}  // namespace

// A field outside these ranges changes with the quotes (its cell stays blank before the day's first quote); the
// symbol's names, currency, market area, contract terms and static texts do not.
BOOL IsDynamicQuoteField(int field) {
  return !InRanges(field, {{kFieldSymbolID, kFieldName},
                           {kFieldCurrency, kFieldCurrency},
                           {kFieldExchRightValue, kFieldStaticAfterEarnings},
                           {kFieldExchRightText, kFieldMarketArea},
                           {kFieldSpecialTitle, kQuoteFieldNameAlt3},
                           {kFieldScaleBar, kFieldScaleBar},
                           {kQuoteFieldNameAlt4, kQuoteFieldNameAlt4},
                           {kFieldCallPut, kFieldStaticAfterExpiry},
                           {kFieldStaticFirst, kFieldStaticLast},
                           {kFieldStaticSecondFirst, kFieldStaticSecondLast},
                           {kFieldStaticText, kFieldStaticText},
                           {kFieldStaticText2, kFieldStaticText2},
                           {kFieldStaticText3, kFieldStaticText4},
                           {kFieldHaltMark, kFieldHaltMark}});
}

// Lists the fields that do not flash and negates the test, so a field missing from the list
// flashes by default. The list is kept apart from the dynamic one: kTickFieldTime, for instance,
// is named here but not there.
BOOL IsFlashQuoteField(int field) {
  return !InRanges(field, {{kFieldSymbolID, kFieldName},
                           {kTickFieldTime, kTickFieldTime},
                           {kInfoTickFieldBroker, kInfoTickFieldBroker},
                           {kFieldOuterShare, kFieldOuterShare},
                           {kFieldCurrency, kFieldCurrency},
                           {kBoardFieldText, kBoardFieldText2},
                           {kFieldTrendMarks, kFieldTrendMarks},
                           {kFieldExchRightText, kFieldExchRightText},
                           {kFieldSpecialTitle, kQuoteFieldNameAlt3},
                           {kFieldScaleBar, kFieldRangeBar},
                           {kQuoteFieldNameAlt4, kQuoteFieldNameAlt4},
                           {kFieldSecondTrendMarks, kFieldSecondTrendMarks},
                           {kFieldCallPut, kFieldUnderlying},
                           {kFieldExpiry, kFieldStaticAfterExpiry},
                           {kFieldStaticText, kFieldStaticText},
                           {kFieldStaticText2, kFieldStaticText2},
                           {kFieldStaticText3, kFieldStaticText4},
                           {kFieldHaltMark, kFieldHaltMark}});
}

BOOL IsStatusSensitiveField(int field) {
  return InRanges(field, {{kFieldSymbolID, kFieldName},
                          {kTickFieldTime, kTickFieldTime},
                          {kFieldSpecialTitle, kQuoteFieldNameAlt3},
                          {kQuoteFieldNameAlt4, kQuoteFieldNameAlt4}});
}

// Only bid and ask can answer TRUE, and only when the two codes differ: codes 1 and 2 give TRUE
// for the bid, 2 and 2 give FALSE.
BOOL IsPhaseSensitiveField(int field, int codeA, int codeB) {
  return (field == kFieldBid || field == kFieldAsk) && codeA != codeB;
}

// Looks at the field alone; whether the key is a warrant or an option is settled in
// GetWarrantFieldValue.
BOOL IsWarrantCalcField(int field) {
  return InRanges(field, {{kCalcDelta, kCalcRho},
                          {kQuoteFieldInnerValue, kQuoteFieldInnerValue},
                          {kCalcIntrinsic, kFieldChainExerciseRatio},
                          {kCalcScenarioPrice, kCalcScenarioSecond},
                          {kCalcFurther, kCalcFurther}});
}

BOOL IsWarrantOnlyField(int field) {
  return field == kCalcUnderlyingPrice || InRanges(field, {{kCalcIntrinsic, kCalcBreakEven}});
}

// The gaps matter: types 8, 11, 12 and 15 to 17 lie between the pairs and are not options.
BOOL IsOptionSymbolType(int symbolType) {
  return InRanges(symbolType, {{6, 7}, {9, 10}, {13, 14}, {18, 19}});
}

// A warrant-only field takes the warrant path whatever the symbol type; other fields follow the
// type. A key that is neither warrant nor option leaves d and text at their starting values, which
// ends in kQuoteMissing.
int GetWarrantFieldValue(const CStockKey* key, const CStockKey* underlying, int field, std::string& text,
                         const std::vector<double>& inputs) {
  text = "--";
  if (key == nullptr) return kQuoteMissing;
  const CStockAttr& attr = key->GetAttr();
  double d = kMissingDoubleValue;
  if (IsWarrantOnlyField(field) || CWarrantCalcEngine::IsWarrantSymbol(attr.GetSymbolType(), attr.GetSubType()))
    d = key->GetWarrantFieldString(field, underlying, inputs, text, 0, IsValidUnderlying(key, underlying));
  else if (IsOptionSymbolType(attr.GetSymbolType()))
    d = key->GetOptFieldString(field, underlying, inputs, text, 0, true);
  if (d == kMissingDoubleValue || text == "--") return kQuoteMissing;
  // These two are used as plain whole numbers, with the fraction cut off and no scaling.
  if (field == kCalcDaysLeft || field == kFieldUnderlyingChange) return static_cast<int>(d);
  // The integer is made from the display text, not from d, so it carries the precision the user
  // sees. Delta to theta and rho keep four decimals: "0.5" becomes 5000.
  if (InRanges(field, {{kCalcDelta, kCalcTheta}, {kCalcRho, kCalcRho}})) return static_cast<int>(std::atof(text.c_str()) * 10000);
  // Other fields keep two decimals: "12.25" becomes 1225.
  return static_cast<int>(std::atof(text.c_str()) * 100);
}

// Works by elimination: whatever cannot be judged (a null key, no stock manager, an absent or "--"
// ID) counts as valid, and so do two IDs with the same code. Only a pair with different codes must
// pass the name, login and price tests below.
BOOL IsValidUnderlying(const CStockKey* key, const CStockKey* underlying) {
  if (key == nullptr || underlying == nullptr || g_pStockMgr == nullptr) return TRUE;
  const std::string underId = underlying->GetSymbolID().empty() ? underlying->GetAttr().GetID() : underlying->GetSymbolID();
  const std::string keyId = key->GetSymbolID().empty() ? key->GetAttr().GetID() : key->GetSymbolID();
  if (underId.empty() || underId == "--" || keyId.empty() || keyId == "--") return TRUE;
  const std::string a = CodeOf(underId);
  const std::string b = CodeOf(keyId);
  if (a.empty() || b.empty() || EqualsNoCase(a, b)) return TRUE;
  std::string name;
  // With differing codes the underlying must at least be a symbol that has a name in the symbol
  // table.
  if (!g_pStockMgr->LookUpSymbolGetString(kSymLookUpName, underId, "", name) || name.empty()) return FALSE;
  char number[16] = {};
  const std::string exch = StrFormat("%d", underlying->GetAttr().GetExchID());
  // The lookup is made per exchange, with the exchange number as text. A nonzero answer rejects
  // the underlying; a failed lookup does not.
  if (KVSGetLoginInfo(28, number, 15, exch.c_str()) && std::atoi(number) != 0) return FALSE;
  std::string text;
  // The last argument is the validity that GetWarrantFieldValue gets from this function; it is
  // fixed to true here because this call is part of finding that answer.
  return key->GetWarrantFieldString(kCalcUnderlyingPrice, underlying, {}, text, 0, true) > 0;
}

void GetUnderlyingSymbol(const CStockKey* key, std::string& id, BOOL convert) {
  id.clear();
  if (key == nullptr) return;
  const CStockAttr& attr = key->GetAttr();
  id = attr.GetSpotID(convert);
  // The underlying field is read only for a warrant whose spot ID is empty; other symbols keep the
  // spot ID, empty or not.
  if (!CWarrantCalcEngine::IsWarrantSymbol(attr.GetSymbolType(), attr.GetSubType()) || !id.empty()) return;
  key->GetFieldString(kFieldUnderlying, id, 0);
  if (id == "--") {
    id.clear();
  } else if (convert && !id.empty()) {
    // The spot ID call received convert itself, but the field text is a full ID and has to be cut
    // here.
    id = CodeOf(id);
  }
}

BOOL HasRealtimeExchRight7(const std::string& userValue) {
  if (userValue.empty()) return FALSE;
  size_t start = 0;
  // The bound includes size() so that a trailing comma is handled: "1," leaves start at 2, where
  // substr yields an empty item that counts as 0.
  while (start <= userValue.size()) {
    const size_t comma = userValue.find(',', start);
    const std::string item = userValue.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    // Comparing numbers rather than searching the text keeps "17" or "70" from matching 7.
    if (std::atoi(item.c_str()) == 7) return TRUE;
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return FALSE;
}

// Without hooks or without the getUserValue callback the right counts as absent.
BOOL HasRealtimeExchRight7() {
  const DataAppHooks* hooks = GetDataAppHooks();
  if (hooks == nullptr || !hooks->getUserValue) return FALSE;
  return HasRealtimeExchRight7(hooks->getUserValue("REALTIMEEXCHAUTH"));
}
