#include "plugins/tradeservice/hk/HKHisMatch.h"

#include "plugins/tradeservice/hk/HKMatch.h"

namespace {
const ParseField kRows[] = {
    {"TDate", 1, 0, -1},     {"TT", 1, 1, -1},        {"StockID", 1, 2, -1},  {"OT", 1, 4, -1},
    {"Price", 1, 5, -1},     {"Qmatched", 1, 6, -1},  {"Session", 1, 9, -1},  {"Currency", 1, 10, -1},
    {"Source", 1, 11, -1},   {"PriceType", 1, 14, -1}, {"SettleCurrency", 1, 15, -1},
    {"BS", 1, -1, 0},        {"MatchTime", 1, -1, 1}, {"CreateTime", 1, -1, 2},
    {"", 0, 0, 0}};
}  // namespace

int CHKHisMatch::OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) {
  engine->SetField(3, SideToCode(engine->GetValue(0)).c_str());
  engine->SetField(7, MultiplyText(engine->GetField(5), engine->GetField(6)).c_str());
  engine->SetField(8, CHKMatch::FillTime(engine->GetValue(1)).c_str());
  std::string date, time;
  if (SplitDateTime(engine->GetValue(2), date, time)) {
    engine->SetField(12, date.c_str());
    engine->SetField(13, time.c_str());
  }
  return 1;
}

int CHKHisMatch::Compare(const int*, pugi::xml_node a, pugi::xml_node b) { return CHKMatch::CompareFills(a, b); }

int CHKHisMatch::ParseData(pugi::xml_node result, CTarvFmt* fmt) { return ParseTable(result, fmt, kRows, -1); }
