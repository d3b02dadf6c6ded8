#include "config/ColorRules.h"

#include <cstdlib>
#include <initializer_list>
#include <vector>
#include <mutex>
#include <strings.h>

#include "config/ColorSet.h"
#include "config/SysParam.h"
#include "config/ValueTests.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/KVTitleMgr.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolTableMgr.h"

namespace {

struct Services {
  std::mutex mutex;
  std::function<OwnerFrameState(CWnd*)> frame;
  std::function<const CSymbolTableMgr*()> symbolTable;
};

Services& GetServices() {
  static Services services;
  return services;
}

OwnerFrameState FrameOf(CWnd* window) {
  std::function<OwnerFrameState(CWnd*)> source;
  {
    std::lock_guard lock(GetServices().mutex);
    source = GetServices().frame;
  }
  return source ? source(window) : OwnerFrameState::kNormal;
}

const CSymbolTableMgr* SymbolTable() {
  std::function<const CSymbolTableMgr*()> source;
  {
    std::lock_guard lock(GetServices().mutex);
    source = GetServices().symbolTable;
  }
  return source ? source() : nullptr;
}

// A price of 999999999 in the market-order fields means "at market" and is not coloured.
constexpr int kMarketPrice = 999999999;

struct Range {
  int first, last;
};

bool InRanges(int field, std::initializer_list<Range> ranges) {
  for (const Range& r : ranges)
    if (field >= r.first && field <= r.last) return true;
  return false;
}

bool OneOf(int field, std::initializer_list<int> fields) {
  for (int f : fields)
    if (f == field) return true;
  return false;
}

double TextNumber(const std::string& text) { return std::atof(text.c_str()); }

// The colour triple of a set with the up/down pair swapped under rule -3 of the field.
struct Triple {
  COLORREF text, up, down;
};

Triple Colours(const CColorSet* cs, int field) {
  Triple t{cs->GetColor(CLR_TEXT), cs->GetColor(CLR_UP), cs->GetColor(CLR_DOWN)};
  if (GetFieldColorRule(field, cs) == kFieldRuleFollowSwapped) std::swap(t.up, t.down);
  return t;
}

}  // namespace

void SetColorFrameSource(std::function<OwnerFrameState(CWnd*)> source) {
  std::lock_guard lock(GetServices().mutex);
  GetServices().frame = std::move(source);
}

void SetColorSymbolTableSource(std::function<const CSymbolTableMgr*()> source) {
  std::lock_guard lock(GetServices().mutex);
  GetServices().symbolTable = std::move(source);
}

const CSymbolTableMgr* GetStockSymbolTable() { return SymbolTable(); }

OwnerFrameState GetOwnerFrameState(CWnd* window) { return FrameOf(window); }

BOOL IsPriceField(int field) {
  return InRanges(field, {{kFieldReference, kFieldLimitDown},
                          {kFieldBookBidPrice, kFieldBookBidPriceLast},
                          {kFieldBookAskPrice, kFieldBookAskPriceLast},
                          {kFieldChainPrice, kFieldChainPrice},
                          {kFieldLast, kFieldAsk},
                          {kFieldAverage, kFieldChangeRatio},
                          {kFieldPreviousPrice, kFieldPreviousPricesLast},
                          {kFieldTextPrice, kFieldTextPrice},
                          {kCalcDaysLeft, kFieldUnderlyingChangeRatio}});
}

BOOL IsTextField(int field) {
  return OneOf(field, {kFieldSymbolID, kFieldName, kFieldCurrency, kBoardFieldText, kBoardFieldText2,
                       kFieldExchRightText, kFieldExchRightText2, kFieldSpecialTitle, kQuoteFieldNameAlt2,
                       kQuoteFieldNameAlt3, kQuoteFieldNameAlt4, kFieldCallPut, kFieldUnderlying, kFieldStaticText,
                       kFieldStaticText2, kFieldStaticText3, kFieldStaticText4, kFieldHaltMark});
}

int GetFieldColorRule(int field, const CColorSet* colorSet) {
  if (colorSet == nullptr) return 0;
  const CKVTitleMgr* titles = CSysParam::GetTitleMgr();
  const std::vector<UINT>& table = colorSet->GetFieldRuleTable();
  if (titles == nullptr || table.empty() || field < 1 || field > titles->GetFieldCount()) return kFieldRuleBuiltIn;
  const size_t at = static_cast<size_t>(field - 1) * kColorSchemeCount + static_cast<size_t>(colorSet->GetActiveStyle());
  if (at >= table.size()) return kFieldRuleBuiltIn;
  return static_cast<int>(table[at]);
}

COLORREF GetFieldValueColor(CWnd* window, const CColorSet* colorSet, const CStockKey* key, int field, int value,
                            const int* rulesSwitch, const std::string& text) {
  const int on = rulesSwitch == nullptr ? 0 : *rulesSwitch;
  if (on == 0) return GetDefaultFieldColor(window, colorSet, key, field, value, text, 0);
  const int rule = GetFieldColorRule(field, colorSet);
  if (rule == kFieldRuleFollow || rule == kFieldRuleFollowSwapped)
    return GetFollowColor(window, colorSet, key, field, value, text, on);
  if (rule == kFieldRuleBuiltIn) return GetDefaultFieldColor(window, colorSet, key, field, value, text, on);
  return static_cast<COLORREF>(rule);
}

COLORREF GetDefaultFieldColor(CWnd* window, const CColorSet* colorSet, const CStockKey* key, int field, int value,
                              const std::string& text, int fullScreenSwitch) {
  if (colorSet == nullptr || key == nullptr) return 0;
  const Triple c = Colours(colorSet, field);
  if (InRanges(field, {{kFieldReference, kFieldLimitDown},
                       {kFieldBookBidPrice, kFieldBookBidPriceLast},
                       {kFieldBookAskPrice, kFieldBookAskPriceLast},
                       {kFieldChainPrice, kFieldChainPrice},
                       {kFieldLast, kFieldAsk},
                       {kFieldAverage, kFieldAverage},
                       {kFieldPreviousPrice, kFieldPreviousPricesLast},
                       {kCalcDaysLeft, kCalcDaysLeft},
                       {kFieldSimLast, kFieldSimLast},
                       {kFieldRelatedPrice, kFieldRelatedPrice}})) {
    if (value == kMissingValue) return c.text;
    if (value == kMarketPrice && OneOf(field, {kFieldBookBidPrice, kFieldBookAskPrice, kFieldBid, kFieldAsk}))
      return c.text;
    return GetPriceColor(window, colorSet, key, value, field, fullScreenSwitch, 0, 0);
  }
  if (OneOf(field, {kBATableFieldOuterVolume, kTickFieldAskOrderVolume, kTickFieldAskOrders, kFieldSellOrders,
                    kBoardFieldAskVolume, kBoardFieldAskCount, kFieldAskOrderCount}))
    return c.down;
  if (OneOf(field, {kBATableFieldInnerVolume, kTickFieldBidOrderVolume, kTickFieldBidOrders, kFieldBuyOrders,
                    kBoardFieldBidVolume, kBoardFieldBidCount, kFieldBidOrderCount}))
    return c.up;
  if (field == kTickFieldVolume) {
    const int type = key->GetAttr().GetSymbolType();
    if (OneOf(type, {2, 3, 4, 11, 15})) {
      const int open = key->GetField(kFieldPreviousPrice), last = key->GetField(kFieldLast);
      if (open <= 0 || last <= 0) return c.text;
      return last > open ? c.up : last < open ? c.down : c.text;
    }
    std::string direction;
    key->GetFieldString(IsSimMatchQuote(key) ? kFieldSimTickDirection : kTickFieldSide, direction, 0);
    const int d = std::atoi(direction.c_str());
    return d == 1 ? c.down : d == 2 ? c.up : c.text;
  }
  if (OneOf(field, {kFieldChange, kFieldSelfReferencedPrice, kFieldSignedReading, kFieldRealtimeValue,
                    kFieldDividendYield, kFieldEarningsPerShare, kFieldBookValue, kFieldMemberFigure4,
                    kFieldMemberFigure5, kFieldMemberFigure6, kFieldUnderlyingChange})) {
    if (value == kMissingValue || value == 0) return c.text;
    return value > 0 ? c.up : c.down;
  }
  if (field == kFieldChangeRatio || field == kFieldUnderlyingChangeRatio) return GetChangeColor(key, colorSet);
  if (field == kFieldTextPrice || field == kBoardFieldEllipsized) {
    const int reference = key->GetField(kFieldReference);
    return value > reference ? c.up : value < reference ? c.down : c.text;
  }
  const bool counted = value > 0 && value != kMissingValue && key->GetAttr().GetSymbolType() != 10;
  if (field == kFieldBidAverageOrder || field == kFieldComboBidOrders) return counted ? c.up : c.text;
  if (field == kFieldAskAverageOrder || field == kFieldComboAskOrders) return counted ? c.down : c.text;
  if (OneOf(field, {kFieldEarnings, kFieldExtAttr9V2, kFieldExtAttr9V3, kFieldNegativeText, kFieldPriceToBook,
                    kFieldNegativeText2, kFieldNegativeText3, kFieldNegativeText4, kFieldNegativeText5,
                    kFieldNegativeText6, kFieldNegativeText7, kFieldNegativeText8, kFieldNegativeText9,
                    kFieldNegativeText10, kFieldNegativeText11, kFieldNegativeText12, kFieldNegativeText13,
                    kFieldNegativeText14, kFieldNegativeText15, kFieldServerBasisPercent})) {
    if (value != kMissingValue && !text.empty() && strcasecmp(text.c_str(), "--") != 0 && TextNumber(text) < 0)
      return colorSet->GetColor(CLR_NEGATIVE);
    return c.text;
  }
  if (field == kFieldSimVolume) {
    std::string direction;
    key->GetFieldString(kFieldSimTickDirection, direction, 0);
    const int d = std::atoi(direction.c_str());
    return d == 1 ? c.down : d == 2 ? c.up : c.text;
  }
  return c.text;
}

COLORREF GetPriceColor(CWnd* window, const CColorSet* colorSet, const CStockKey* key, int price, int field,
                       int fullScreenSwitch, int sameAsLast, int followMode) {
  if (colorSet == nullptr || key == nullptr || window == nullptr) return 0;
  COLORREF up = colorSet->GetColor(CLR_UP), down = colorSet->GetColor(CLR_DOWN);
  COLORREF limitUp = colorSet->GetColor(CLR_LIMIT_UP), limitDown = colorSet->GetColor(CLR_LIMIT_DOWN);
  const COLORREF text = colorSet->GetColor(CLR_TEXT);
  if (GetFieldColorRule(field, colorSet) == kFieldRuleFollowSwapped) {
    std::swap(up, down);
    std::swap(limitUp, limitDown);
  }
  const int upPrice = key->GetField(kFieldLimitUp);
  const int downPrice = key->GetField(kFieldLimitDown);
  const int reference = key->GetField(kFieldReference);
  const OwnerFrameState frame = FrameOf(window);
  if (frame == OwnerFrameState::kNone) return text;
  const bool bare = followMode == 0 && fullScreenSwitch != 0 && frame == OwnerFrameState::kBareFullScreen;
  int p = price;
  if (bare) {
    if (price == upPrice) return limitUp;
    if (price == downPrice) return limitDown;
    p = key->GetField(kFieldLast);
  }
  if (p == upPrice && p != kMissingValue) {
    if (bare) return up;
    if (followMode == 0) return limitUp;
    return sameAsLast != 0 ? limitUp : up;
  }
  if (p == downPrice) {
    if (p == kMissingValue) return text;
    if (bare) return down;
    if (sameAsLast == 1) return down;
    if (followMode == 0) return limitDown;
    return sameAsLast != 0 ? limitDown : down;
  }
  if (p == kMissingValue || reference == kMissingValue) return text;
  return p > reference ? up : p < reference ? down : text;
}

BOOL IsUncolouredField(int field) {
  return InRanges(field, {{kFieldSymbolID, kFieldQuoteTime},
                          {kTickFieldTime, kTickFieldTime},
                          {kFieldOuterShare, kFieldCurrency},
                          {kBoardFieldText, kBoardFieldText2},
                          {kFieldTrendMarks, kFieldTrendMarks},
                          {kFieldExchRightValue, kFieldExchRightValue},
                          {kFieldSharesInIssue, kFieldSharesInIssue},
                          {kFieldExchRightText, kFieldExchRightText2},
                          {kFieldExtAttr11, kFieldExtAttr9},
                          {kFieldSpecialTitle, kQuoteFieldNameAlt3},
                          {kFieldScaleBar, kFieldRangeBar},
                          {kQuoteFieldNameAlt4, kQuoteFieldNameAlt4},
                          {kFieldSecondTrendMarks, kFieldSecondTrendMarks},
                          {kQuoteFieldKBar, kQuoteFieldKBar}});
}

BOOL GetSignedFieldColor(const CColorSet* colorSet, int field, int value, COLORREF* colour) {
  if (!OneOf(field, {kFieldOpenInterestChange, kTickFieldBasis, kOptTheoretical, kFieldEarnings, kOptImpliedVol,
                     kFieldExtAttr9V2, kFieldExtAttr9V3}))
    return FALSE;
  if (colorSet != nullptr && colour != nullptr) {
    if (value == kMissingValue || value == 0)
      *colour = colorSet->GetColor(CLR_TEXT);
    else
      *colour = colorSet->GetColor(value > 0 ? CLR_UP : CLR_DOWN);
  }
  return TRUE;
}

COLORREF GetFollowColor(CWnd* window, const CColorSet* colorSet, const CStockKey* key, int field, int value,
                        const std::string& text, int fullScreenSwitch) {
  if (colorSet == nullptr || key == nullptr) return 0;
  if (IsUncolouredField(field)) return colorSet->GetColor(CLR_TEXT);
  COLORREF colour = 0;
  if (GetSignedFieldColor(colorSet, field, value, &colour)) return colour;
  if (IsPriceField(field)) return GetDefaultFieldColor(window, colorSet, key, field, value, text, fullScreenSwitch);
  const int last = key->GetField(kFieldLast);
  const int sameAsLast = key->GetField(field) == last ? 1 : 0;
  return GetPriceColor(window, colorSet, key, last, field, fullScreenSwitch, sameAsLast, 1);
}

COLORREF GetChangeColor(const CStockKey* key, const CColorSet* colorSet) {
  if (colorSet == nullptr) return 0;
  const Triple c = Colours(colorSet, kFieldChangeRatio);
  if (key == nullptr) return c.text;
  double change = 0;
  if (IsSimMatchQuote(key)) {
    std::string text;
    if (key->GetFieldString(kFieldSimChange, text, 0) == kMissingValue) return c.text;
    change = TextNumber(text);
  } else {
    const int value = key->GetField(kFieldChange);
    if (value == kMissingValue) return c.text;
    change = value;
  }
  if (change == 0) return c.text;
  return change < 0 ? c.down : c.up;
}

// ---- Symbols --------------------------------------------------------------------------------------------------

BOOL IsSymbolEntitled(const std::string& symbol) {
  const CSymbolTableMgr* table = SymbolTable();
  if (table == nullptr) return FALSE;
  std::string exchange;
  if (!table->LookUpSymbolGetString(kSymAttrExchange, symbol, "", exchange) || exchange.empty()) return FALSE;
  return table->IsAuthorizedExch(exchange);
}

int GetSymbolCategoryCode(const std::string& symbol) {
  const CSymbolTableMgr* table = SymbolTable();
  int code = 0;
  if (table == nullptr || !table->LookUpSymbolGetValue(kSymAttrCategory, symbol, "", &code)) return 0;
  return code;
}

COLORREF GetFixedSymbolColor(int scheme) {
  switch (scheme) {
    case 0: return RGB(255, 255, 255);
    case 3: return RGB(255, 244, 95);
    case 1: case 2: case 4: case 5: return RGB(0, 0, 0);
    default: return 0;
  }
}

COLORREF GetDefaultSymbolColorForScheme(const CColorSet* colorSet, const std::string& symbol, int scheme) {
  if (colorSet == nullptr) return 0;
  const bool categorised = GetSymbolCategoryCode(symbol) > 0;
  if (scheme == -1) {
    return categorised ? GetFixedSymbolColor(colorSet->GetActiveStyle()) : colorSet->GetColor(CLR_SYMBOL_NAME);
  }
  return categorised ? GetFixedSymbolColor(scheme) : colorSet->GetSchemeColor(CLR_SYMBOL_NAME, scheme);
}

COLORREF GetSymbolTextColorForScheme(const std::string& symbol, const CColorSet* colorSet, int scheme) {
  if (colorSet == nullptr) return 0;
  const int useScheme = scheme == -1 ? colorSet->GetActiveStyle() : scheme;
  const std::vector<UINT>& table = colorSet->GetSymbolColorTable();
  const int code = GetSymbolCategoryCode(symbol);
  int position = -1;
  if (table.empty() || code <= 0 || !colorSet->FindSymbolCategory(code, &position) || useScheme < 0)
    return GetDefaultSymbolColorForScheme(colorSet, symbol, scheme);
  const size_t at = static_cast<size_t>(position) * kColorSchemeCount + static_cast<size_t>(useScheme);
  if (at >= table.size()) return GetDefaultSymbolColorForScheme(colorSet, symbol, scheme);
  return table[at];
}

COLORREF GetSymbolTextColor(const std::string& symbol, const CColorSet* colorSet) {
  return GetSymbolTextColorForScheme(symbol, colorSet, -1);
}

COLORREF GetSymbolColorForScheme(const std::string& symbol, const CColorSet* colorSet, int scheme) {
  if (colorSet == nullptr) return 0;
  if (IsSymbolEntitled(symbol)) return GetSymbolTextColorForScheme(symbol, colorSet, scheme);
  return scheme == -1 ? colorSet->GetColor(CLR_SYMBOL_NOT_ENTITLED)
                      : colorSet->GetSchemeColor(CLR_SYMBOL_NOT_ENTITLED, scheme);
}

COLORREF GetSymbolColor(const std::string& symbol, const CColorSet* colorSet) {
  return GetSymbolColorForScheme(symbol, colorSet, -1);
}

BOOL IsStatus51Color(COLORREF colour, const CColorSet* colorSet) {
  if (colorSet == nullptr) return FALSE;
  const int scheme = colorSet->GetActiveStyle();
  if (scheme != 0 && scheme != 3) return FALSE;
  for (COLORREF c : {RGB(51, 51, 153), RGB(0, 102, 204), RGB(0, 102, 153), RGB(0, 0, 255)})
    if (c == colour) return TRUE;
  return FALSE;
}

BOOL IsStatus50Color(COLORREF colour, const CColorSet* colorSet) {
  if (colorSet == nullptr) return FALSE;
  const int scheme = colorSet->GetActiveStyle();
  std::vector<COLORREF> group;
  if (scheme == 0 || scheme == 3)
    group = {RGB(204, 153, 204), RGB(153, 102, 153), RGB(153, 51, 153), RGB(128, 0, 125), RGB(102, 102, 153),
             RGB(102, 77, 153)};
  else if (scheme == 1 || scheme == 2)
    group = {RGB(255, 249, 174), RGB(255, 245, 109), RGB(255, 211, 164), RGB(255, 185, 106), RGB(255, 212, 0)};
  else
    group = {RGB(255, 212, 0), RGB(255, 185, 106), RGB(255, 211, 164), RGB(253, 154, 35)};
  for (COLORREF c : group)
    if (c == colour) return TRUE;
  return FALSE;
}

BOOL DrawStatusMark(const CStockKey* key, void* dc, const void* rect, int, int, int) {
  return key != nullptr && dc != nullptr && rect != nullptr;
}
