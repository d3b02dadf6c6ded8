#include "sim/market/SimSeries.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "sim/market/SimClock.h"
#include "sim/market/SimConstants.h"
#include "sim/market/SimRandom.h"

namespace {

struct SeriesTypeRow {
  int type;
  SimSeriesGroup group;
  int values;
};

// The server data types and the values of their records.
const std::map<int, SeriesTypeRow>& SeriesTypes() {
  // Never destroyed: the market's catch-up thread may still read it while the statics go at exit.
  static const auto& table = *new const std::map<int, SeriesTypeRow>([] {
    using G = SimSeriesGroup;
    const SeriesTypeRow rows[] = {
        {1, G::Stock, 4},       {2, G::Stock, 3},       {3, G::Stock, 3},       {4, G::Stock, 3},
        {5, G::Stock, 3},       {6, G::Stock, 3},       {7, G::Index, 3},       {8, G::Index, 2},
        {9, G::Stock, 4},       {10, G::Stock, 1},      {11, G::Stock, 2},      {12, G::Stock, 2},
        {13, G::Opening, 2},      {14, G::Stock, 3},      {15, G::Stock, 2},      {16, G::Stock, 1},
        {17, G::Index, 2},      {18, G::Index, 2},      {19, G::Stock, 2},      {20, G::Stock, 1},
        {21, G::Stock, 2},      {22, G::Derivative, 1}, {23, G::Derivative, 1}, {24, G::Derivative, 1},
        {25, G::Index, 2},      {26, G::Stock, 2},      {27, G::Stock, 4},      {41, G::Text, 1},
        {57, G::Text, 1},       {58, G::Text, 1},       {60, G::Index, 4},      {61, G::Stock, 1},
        {62, G::Stock, 2},      {63, G::Text, 1},       {64, G::Derivative, 4}, {65, G::Derivative, 2},
        {66, G::Derivative, 2}, {67, G::Stock, 3},      {68, G::Stock, 2},      {69, G::Stock, 2},
        {70, G::Stock, 2},      {71, G::Stock, 2},      {72, G::Stock, 3},      {73, G::Stock, 3},
        {74, G::Stock, 1},      {75, G::Derivative, 1}, {76, G::Derivative, 2}, {77, G::Derivative, 2},
        {78, G::Derivative, 4}, {79, G::Derivative, 2}, {80, G::Derivative, 2}, {81, G::Derivative, 2},
        {82, G::Derivative, 2},
    };
    std::map<int, SeriesTypeRow> m;
    for (const SeriesTypeRow& row : rows) m[row.type] = row;
    // The option figures from time value to the put/call ratio of open interest: one value each.
    for (int type = 28; type <= 40; ++type) m[type] = {type, G::Derivative, 1};
    return m;
  }());
  return table;
}

struct InfoTableRow {
  int type;
  int kind;
};
constexpr InfoTableRow kTextTypeTables[] = {{41, 8}, {57, 10}, {58, 11}, {63, 24}};
// The symbol categories the user colours symbols by: code in decimal, then name.
constexpr int kSymbolCategoryTable = 6;
// A Taiwan index's opening bid and ask are the whole market's order volumes, shown in ten thousands: its values run
// this many times the others', from about five million to a hundred million.
constexpr double kIndexOpeningScale = 100000;

}  // namespace

int CSimSeries::InfoTableOf(int type) {
  for (const InfoTableRow& row : kTextTypeTables)
    if (row.type == type) return row.kind;
  return 0;
}

std::vector<std::vector<std::string>> CSimSeries::InfoTable(int kind) {
  switch (kind) {
    case 8:
      return {{"F-", "點", "FI01", "金融保險類指數"}, {"F-", "點", "FI02", "電子類指數"}, {"F-", "點", "FI03", "航運類指數"}};
    case 10:
      return {{"", "美元/盎司", "GOLD", "黃金"}, {"", "美元/桶", "WTI", "西德州原油"}, {"", "美元/盎司", "SILVER", "白銀"}};
    case 11:
      return {{"", "點", "YM", "道瓊期貨"}, {"", "點", "NQ", "那斯達克期貨"}, {"", "點", "NK", "日經期貨"}};
    case 24:
      return {{"", "元/噸", "STEEL", "鋼筋"}, {"", "美元/噸", "PULP", "紙漿"}, {"", "美分/磅", "COTTON", "棉花"}};
    case kSymbolCategoryTable:
      return {{"1", "上市股票"}, {"2", "上櫃股票"}, {"3", "指數"}, {"4", "期貨"}, {"5", "選擇權"}};
    default:
      return {};
  }
}

SimSeriesGroup CSimSeries::GroupOf(int type) {
  auto it = SeriesTypes().find(type);
  return it == SeriesTypes().end() ? SimSeriesGroup::None : it->second.group;
}

int CSimSeries::ValueCount(int type) {
  auto it = SeriesTypes().find(type);
  return it == SeriesTypes().end() ? 0 : it->second.values;
}

bool CSimSeries::Serves(int type, const SimSymbol& symbol) {
  switch (GroupOf(type)) {
    case SimSeriesGroup::Stock:
      return symbol.kind == SimKind::Stock;
    case SimSeriesGroup::Index:
      return symbol.kind == SimKind::Index;
    case SimSeriesGroup::Derivative:
      return symbol.kind == SimKind::Futures || symbol.kind == SimKind::Option;
    case SimSeriesGroup::Text:
      return true;
    case SimSeriesGroup::Opening:
      return symbol.kind == SimKind::Stock || symbol.kind == SimKind::Index || symbol.kind == SimKind::Futures ||
             symbol.kind == SimKind::Option;
    case SimSeriesGroup::None:
      break;
  }
  return false;
}

std::vector<SimSeriesRecord> CSimSeries::Records(std::uint64_t seed, int type, const SimSymbol& symbol,
                                                 const std::string& text, const std::vector<int>& dates,
                                                 SimPeriod period) {
  std::vector<SimSeriesRecord> out;
  if (!Serves(type, symbol)) return out;
  const bool byText = GroupOf(type) == SimSeriesGroup::Text;
  if (byText) {
    const auto table = InfoTable(InfoTableOf(type));
    if (std::none_of(table.begin(), table.end(), [&text](const auto& entry) { return entry[2] == text; })) return out;
  }
  // An index's opening values differ by the market its text names.
  const bool byMarket = GroupOf(type) == SimSeriesGroup::Opening && symbol.kind == SimKind::Index && text == "1";
  const std::string keyText = byText ? text : byMarket ? symbol.id + "#" + text : symbol.id;
  const std::uint64_t key =
      CSimRandom::Derive(seed, CSimRandom::TextNumber(keyText) ^ (static_cast<std::uint64_t>(type) << 48));
  const int values = ValueCount(type);
  const bool indexOpening = GroupOf(type) == SimSeriesGroup::Opening && symbol.type == kSimTypeIndex;
  // Each value follows a slow wave of its own with a little noise, so a record depends on its date alone.
  double base[4], amplitude[4], phase[4];
  CSimRandom shape(key);
  for (int v = 0; v < 4; ++v) {
    base[v] = 50.0 + shape.NextDouble() * 950.0;
    amplitude[v] = base[v] * (0.05 + shape.NextDouble() * 0.2);
    phase[v] = shape.NextDouble() * 6.283185307179586;
  }
  for (int date : dates) {
    CSimRandom day(CSimRandom::Derive(key, static_cast<std::uint64_t>(date)));
    if (day.Below(kMissingOneIn) == 0) continue;
    SimSeriesRecord record;
    record.date = date;
    const double t = static_cast<double>(CSimClock::DayNumber(date));
    for (int v = 0; v < values; ++v) {
      const double raw = base[v] + amplitude[v] * std::sin(t / 23.0 + phase[v]) + (day.NextDouble() - 0.5) * base[v] * 0.02;
      record.value[v] = std::round(raw * 100.0) / 100.0;
      if (indexOpening) record.value[v] = std::round(raw * kIndexOpeningScale);
    }
    if (period != SimPeriod::Day && !out.empty() &&
        CSimHistory::PeriodKey(out.back().date, period) == CSimHistory::PeriodKey(date, period))
      out.back() = record;  // a longer period keeps its last record
    else
      out.push_back(record);
  }
  return out;
}
