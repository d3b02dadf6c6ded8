/*
 * Keeps the funds in one table that supplies both the symbols added to the universe and the
 * extended attributes their boards read, so a new row feeds both.
 */
#include "sim/market/SimHKFunds.h"

#include <string>

#include "sim/market/SimConstants.h"
#include "sim/market/SimExtendAttrs.h"
#include "sim/market/SimUniverse.h"

namespace {

struct FundRow {
  const char* code;
  const char* name;
  double price;
  const char* levels;  // extended attribute 8, null for none
};
const FundRow kFunds[] = {
    {"2800", "盈富基金", 18.76, "V1=5"},
    {"2828", "恒生中國企業", 64.55, "V1=3"},
    {"3033", "南方恒生科技", 3.92, nullptr},
};
// Minutes since midnight: 570 to 720 and 780 to 960.
const std::vector<SimSession> kFundSessions = {{9 * 60 + 30, 12 * 60}, {13 * 60, 16 * 60}};
constexpr int kFundLot = 500;

const FundRow* RowOf(const SimSymbol& symbol) {
  // The sub-type is tested before the code, so another symbol with the same code never matches a
  // row.
  if (!IsSimHKFund(symbol)) return nullptr;
  for (const FundRow& row : kFunds)
    if (symbol.code == row.code) return &row;
  return nullptr;
}

}  // namespace

std::vector<SimSymbol> SimHKFundSymbols() {
  std::vector<SimSymbol> out;
  for (const FundRow& row : kFunds) {
    SimSymbol s = CSimUniverse::OwnStreamStock(row.code, ".HK", row.name, kSimExchHK, kSimTypeHKSecurity,
                                               kSimSubHKFund, row.price, kFundLot, SimTickRule::HkStock,
                                               kFundSessions);
    s.sector = "ETF";
    out.push_back(std::move(s));
  }
  return out;
}

bool IsSimHKFund(const SimSymbol& symbol) {
  return symbol.exchange == kSimExchHK && symbol.type == kSimTypeHKSecurity && symbol.subType == kSimSubHKFund;
}

std::string SimHKFundExtendAttr(const SimSymbol& symbol, int number) {
  const FundRow* row = RowOf(symbol);
  // A row without levels reports nothing for attributes 7 and 15 either, not just for 8.
  if (row == nullptr || row->levels == nullptr) return std::string();
  switch (number) {
    case kSimExtAttrLevels: return row->levels;
    case kSimExtAttrNoBar:
    case kSimExtAttrNoQuote: return "V1=0";
    default: return std::string();
  }
}
