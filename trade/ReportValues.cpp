#include "trade/ReportValues.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "config/ValueTests.h"
#include "controls/MatchReportConstants.h"
#include "controls/MatchReportSymbols.h"
#include "controls/StockValueFormat.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "ext/trade/OrderUtil.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/StrFormat.h"

namespace {

constexpr std::pair<const char*, int> kResultCodes[] = {{"F022", 1}, {"F030", 2}, {"F031", 3}, {"F040", 4}, {"Q011", 5}};
constexpr const char* kSalesMenuKey = "SalesMenu";
constexpr const char* kSalesMenuZepText = "ZEP";
constexpr const char* kSalesMenuRumbText = "RUMB";
// The login service's extra values and user information fit this buffer.
constexpr int kExtraValueSize = 1024;
constexpr const char* kNetRuleKey = "NetRule";
// The net rule under which the summary's last two amounts of each column change their sign.
constexpr int kNetRuleNegated = 1;
// The amounts each summary column shows, top to bottom; the columns' last two under the negating net rule.
constexpr std::array<int, 6> kFirstColumnAmounts = {6, 0, 8, 2, 10, 4};
constexpr std::array<int, 6> kSecondColumnAmounts = {7, 1, 9, 3, 11, 5};
constexpr std::array<int, 4> kNegatedAmounts = {10, 4, 11, 5};
// A price of a symbol the reports do not know shows this many decimals.
constexpr const char* kUnknownSymbolPriceFormat = "%.2f";
// What a cell without a value shows.
constexpr UINT kReportStrMissingCell = 39128;
// A volume's text keeps the decimals it was written with.
constexpr int kKeepDecimals = -1;

// A field of the key with the text the key gives it; missing without a key or a value.
ReportCell KeyFieldCell(const CStockKey* key, int field) {
  if (key == nullptr) return MissingReportCell();
  ReportCell cell;
  cell.value = key->GetFieldString(field, cell.text, 0);
  return cell.value == kMissingValue ? MissingReportCell() : cell;
}

double Power10(int decimals) {
  double scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  return scale;
}

// The symbol table's limit prices of a symbol: its values 170 (upper) and 171 (lower), which the fills views read
// as the symbol's two reference prices.
BOOL TableLimit(const std::string& id, bool upper, int& limit) {
  int value = 0;
  if (!MatchReportTableValue(upper ? kMatchRefPrice1Value : kMatchRefPrice2Value, id, &value) || !IsPositiveValue(value))
    return FALSE;
  limit = value;
  return TRUE;
}

BOOL KeyAtLimit(const CStockKey* key, bool upper) {
  if (key == nullptr) return FALSE;
  const int price = key->GetField(kFieldLast);
  if (!IsPositiveValue(price)) return FALSE;
  int limit = key->GetField(upper ? kFieldLimitUp : kFieldLimitDown);
  if ((!key->IsQuoteValid() || !IsPositiveValue(limit)) && !TableLimit(key->GetAttr().GetID(), upper, limit))
    return FALSE;
  return price == limit ? TRUE : FALSE;
}

BOOL PriceAtLimit(const CStockAttr* attr, double x, bool upper) {
  const int price = ToScaledPrice(attr, x);
  int limit = 0;
  if (attr == nullptr || !IsPositiveValue(price) || !TableLimit(attr->GetID(), upper, limit)) return FALSE;
  return price == limit ? TRUE : FALSE;
}

}  // namespace

BOOL IsAtUpperLimit(const CStockKey* key) { return KeyAtLimit(key, true); }
BOOL IsAtLowerLimit(const CStockKey* key) { return KeyAtLimit(key, false); }
BOOL IsPriceAtUpperLimit(const CStockAttr* attr, double x) { return PriceAtLimit(attr, x, true); }
BOOL IsPriceAtLowerLimit(const CStockAttr* attr, double x) { return PriceAtLimit(attr, x, false); }

int ToScaledPrice(const CStockAttr* attr, double x) {
  if (attr == nullptr || x == 0) return static_cast<int>(x);
  const int decimals = attr->GetDecimalPt();
  const double scale = Power10(decimals);
  // Half away from zero: 5 of the next decimal with the sign of x, then the truncation.
  const double half = 5.0 / Power10(decimals + 1);
  return static_cast<int>((x + (x < 0 ? -half : half)) * scale);
}

double FromScaledPrice(const CStockAttr* attr, int v) {
  if (attr == nullptr) return v;
  return v / Power10(attr->GetDecimalPt());
}

int ClassifyResultCode(const std::string& text) {
  for (const auto& [code, kind] : kResultCodes)
    if (text == code) return kind;
  return kResultCodeOther;
}

int SalesMenuKindOf(const std::string& value) {
  if (value == kSalesMenuZepText) return kSalesMenuZep;
  if (value == kSalesMenuRumbText) return kSalesMenuRumb;
  return kSalesMenuOther;
}

void GetSalesMenuKind(int& kind) {
  std::array<char, kExtraValueSize> buffer{};
  if (!KVSGetUserExtraValue("", kSalesMenuKey, buffer.data(), kExtraValueSize)) return;
  kind = SalesMenuKindOf(buffer.data());
}

std::string StripMarkup(const std::string& text) {
  std::string inner = text;
  const size_t open = inner.find('>');
  if (open != std::string::npos) inner.erase(0, open + 1);
  const size_t close = inner.find('<');
  if (close != std::string::npos) inner.erase(close);
  return inner;
}

std::string GetPageText(const SCROLLINFO* vertical) {
  const int page = vertical != nullptr ? static_cast<int>(vertical->nPage) : 0;
  if (page <= 0) return "1/1";
  return StrFormat("%d%s%d", (vertical->nPos + page - 1) / page + 1, "/", vertical->nMax / page + 1);
}

void FormatAccountAmountsByRule(int netRule, AccountSummaryAmounts& amounts, std::vector<std::string>& first,
                                std::vector<std::string>& second) {
  if (netRule == kNetRuleNegated)
    for (int index : kNegatedAmounts) amounts[static_cast<size_t>(index)] = -amounts[static_cast<size_t>(index)];
  const auto column = [&amounts](const std::array<int, 6>& order, std::vector<std::string>& texts) {
    texts.clear();
    for (int index : order) texts.push_back(StrFormat("%.0f", amounts[static_cast<size_t>(index)]));
  };
  column(kFirstColumnAmounts, first);
  column(kSecondColumnAmounts, second);
}

bool FormatAccountAmounts(AccountSummaryAmounts& amounts, std::vector<std::string>& first, std::vector<std::string>& second) {
  std::array<char, kExtraValueSize> buffer{};
  const int netRule = KVSGetUserInfo(KVS_USER_BY_KEY, buffer.data(), kExtraValueSize, kNetRuleKey)
                          ? std::atoi(StripMarkup(buffer.data()).c_str())
                          : 0;
  FormatAccountAmountsByRule(netRule, amounts, first, second);
  return true;
}

ReportCell MissingReportCell() { return ReportCell{kMissingValue, LoadString(kReportStrMissingCell)}; }

ReportCell GetChangeCell(const CStockKey* key) { return KeyFieldCell(key, kFieldChange); }
ReportCell GetChangeRatioCell(const CStockKey* key) { return KeyFieldCell(key, kFieldChangeRatio); }

ReportCell GetPriceCell(const CStockKey* key) {
  ReportCell cell = KeyFieldCell(key, kFieldLast);
  if (cell.value == kMissingValue) return cell;
  const CStockAttr& attr = key->GetAttr();
  return IsValidFieldValue(cell.value, attr.GetSymbolType(), attr.GetSubType()) ? cell : MissingReportCell();
}

ReportCell GetVolumeCell(const CStockKey* key) {
  if (key == nullptr) return MissingReportCell();
  const int volume = key->GetField(kFieldTotalVolume);
  if (volume == kMissingValue) return MissingReportCell();
  ReportCell cell{volume, ""};
  FormatStockField(key, cell.text, volume, kFieldTotalVolume, nullptr, FALSE);
  cell.text = COrderUtil::ConvertNumber(cell.text, kKeepDecimals);
  return cell;
}

std::string FormatPriceText(double x, const CStockAttr* attr) {
  return attr != nullptr ? attr->GetPriceString(ToScaledPrice(attr, x)) : StrFormat(kUnknownSymbolPriceFormat, x);
}
