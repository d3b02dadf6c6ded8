// The cloud's futures and options texts as local symbols, and the order-insurance values.
#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "alerts/CloudeSvc.h"
#include "data/StockMgr.h"
#include "ext/marketdata/HQMonthLetterCode.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/ITSRequest.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextTrim.h"

namespace {

constexpr std::size_t kYearMonthChars = 6;

bool AllDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

std::string CCloudeSvc::CloudFutureCode(const std::string& cloud) {
  const std::size_t first = cloud.find('.');
  if (first == std::string::npos || first == 0) return std::string();
  const std::string product = cloud.substr(0, first);
  const std::size_t second = cloud.find('.', first + 1);
  const std::string yearMonth = cloud.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
  if (yearMonth.size() != kYearMonthChars || !AllDigits(yearMonth)) return std::string();
  const int month = std::atoi(yearMonth.substr(4).c_str());
  const char yearDigit = yearMonth[3];
  if (second == std::string::npos) return HQMonthLetterCode(product, yearDigit, month, 0, std::string());
  const std::size_t third = cloud.find('.', second + 1);
  if (third == std::string::npos || third + 1 >= cloud.size()) return std::string();
  // Any side but a call is written as a put, as the cloud reads them.
  const char side = cloud.compare(second + 1, third - second - 1, "C") == 0 ? 'C' : 'P';
  return HQMonthLetterCode(product, yearDigit, month, side, cloud.substr(third + 1));
}

std::string CCloudeSvc::CloudFutureToSymbol(const std::string& cloud) {
  const std::string code = CloudFutureCode(cloud);
  const std::string symbol = code.empty() ? std::string() : HQGetZRID(kZRIDLookupDerivative, code);
  return symbol.empty() ? StrFormat("%s.TF", cloud.c_str()) : symbol;
}

std::string CCloudeSvc::FormatProduct(const std::string& id) {
  std::string name;
  if (g_pStockMgr != nullptr) g_pStockMgr->LookUpSymbolGetString(kFieldName, id, "", name);
  const std::size_t dot = id.rfind('.');
  const std::string code = dot == std::string::npos ? std::string() : TrimWhitespace(id.substr(0, dot));
  return StrFormat("%s@%s %s", id.c_str(), code.c_str(), TrimWhitespace(name).c_str());
}

std::string CCloudeSvc::FormatProductList(const std::vector<std::string>& ids) {
  std::string list;
  for (const std::string& id : ids) list += (list.empty() ? "" : ",") + FormatProduct(id);
  return list;
}

bool CCloudeSvc::FillOrderInsuranceParams(ITSParam* params, const CTradeSafeSetting& safe, const std::string& sub) {
  if (params == nullptr || !params->SetCount(kInsuranceValues)) return false;
  const int stock = safe.stockChecks;
  const int options = safe.stockOptions;
  auto text = [params](int index, const std::string& value) { params->SetText(index, value.c_str()); };
  text(0, stock & CTradeSafeSetting::kStockUseProducts ? FormatProductList(safe.GetArUseProd()) : std::string());
  text(1, stock & CTradeSafeSetting::kStockNoProducts ? FormatProductList(safe.GetArNoProd()) : std::string());
  params->SetInt(2, stock & CTradeSafeSetting::kStockLotLimit ? safe.stockLimit1 : 0);
  text(3, options & CTradeSafeSetting::kStockOptionCashDayTrade ? "N" : "Y");
  text(4, options & CTradeSafeSetting::kStockOptionCreditDayTrade ? "N" : "Y");
  params->SetInt(5, stock & CTradeSafeSetting::kStockOddLimit ? safe.stockLimit2 : 0);
  params->SetInt(6, 0);
  text(7, "");
  params->SetInt(8, safe.futuresChecks & CTradeSafeSetting::kFuturesLotLimit ? safe.futuresLimit : 0);
  text(9, "");
  text(10, "S");
  params->SetInt(11, 0);
  text(12, sub);
  return true;
}
