#include "sim/market/SimPriceLevels.h"

#include <algorithm>
#include <cstdlib>

#include "sim/market/SimMarket.h"

namespace {

constexpr int kSimLevelShortDays = 5;
constexpr int kSimLevelLongDays = 20;
// Quarter values in 1/10000 are whole millionths times this.
constexpr std::int64_t kSimMicrosPerQuarter = 25;
constexpr std::int64_t kSimMicrosPerUnit = 1000000;
constexpr int kSimMicroDigits = 6;

struct LevelRow {
  const char* name;
  const char* description;
};

const LevelRow kSimLevelRows[] = {
    {"AH", "CDP 最高值"},       {"NH", "CDP 近高值"},      {"CDP", "CDP 中價"},      {"NL", "CDP 近低值"},
    {"AL", "CDP 最低值"},       {"H5", "五日最高價"},      {"L5", "五日最低價"},     {"H20", "二十日最高價"},
    {"L20", "二十日最低價"},
};

}  // namespace

SimCdpLevels SimCdpOf(const SimBar& previousDay) {
  const std::int64_t h = previousDay.high;
  const std::int64_t l = previousDay.low;
  const std::int64_t cdp4 = h + l + 2 * previousDay.close;
  SimCdpLevels levels;
  levels.cdp4 = cdp4;
  levels.ah4 = cdp4 + 4 * (h - l);
  levels.nh4 = 2 * cdp4 - 4 * l;
  levels.nl4 = 2 * cdp4 - 4 * h;
  levels.al4 = cdp4 - 4 * (h - l);
  return levels;
}

std::string SimQuarterPriceText(std::int64_t quadruple, int decimals) {
  const std::int64_t micros = std::llabs(quadruple) * kSimMicrosPerQuarter;
  std::string fraction = std::to_string(micros % kSimMicrosPerUnit);
  fraction.insert(0, kSimMicroDigits - fraction.size(), '0');
  const size_t keep = static_cast<size_t>(std::clamp(decimals, 0, kSimMicroDigits));
  while (fraction.size() > keep && fraction.back() == '0') fraction.pop_back();
  std::string text = (quadruple < 0 ? "-" : "") + std::to_string(micros / kSimMicrosPerUnit);
  if (!fraction.empty()) text += "." + fraction;
  return text;
}

std::vector<SimPriceLevel> SimPriceLevels(CSimMarket& market, const SimSymbol& symbol) {
  const int today = CSimUniverse::TradeDateOf(symbol, market.Clock().NowMs());
  std::vector<SimBar> days = market.DayBars(symbol);
  days.erase(std::remove_if(days.begin(), days.end(), [today](const SimBar& b) { return b.date >= today; }),
             days.end());
  std::vector<SimPriceLevel> out;
  if (days.empty()) return out;
  const SimCdpLevels cdp = SimCdpOf(days.back());
  const int d = symbol.decimals;
  out.push_back({"AH", SimQuarterPriceText(cdp.ah4, d)});
  out.push_back({"NH", SimQuarterPriceText(cdp.nh4, d)});
  out.push_back({"CDP", SimQuarterPriceText(cdp.cdp4, d)});
  out.push_back({"NL", SimQuarterPriceText(cdp.nl4, d)});
  out.push_back({"AL", SimQuarterPriceText(cdp.al4, d)});
  for (int span : {kSimLevelShortDays, kSimLevelLongDays}) {
    const size_t n = std::min(days.size(), static_cast<size_t>(span));
    std::int64_t high = days[days.size() - n].high;
    std::int64_t low = days[days.size() - n].low;
    for (size_t i = days.size() - n; i < days.size(); ++i) {
      high = std::max(high, days[i].high);
      low = std::min(low, days[i].low);
    }
    const std::string suffix = std::to_string(span);
    out.push_back({"H" + suffix, SimQuarterPriceText(4 * high, d)});
    out.push_back({"L" + suffix, SimQuarterPriceText(4 * low, d)});
  }
  return out;
}

std::vector<std::vector<std::string>> SimPriceLevelInfo() {
  std::vector<std::vector<std::string>> rows;
  for (const LevelRow& row : kSimLevelRows) rows.push_back({row.name, row.description});
  return rows;
}
