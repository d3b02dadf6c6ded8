#include "plugins/tradeservice/hk/HKQueryHisOrder.h"

namespace {
const ParseField kRows[] = {
    {"TDate", 1, 0, -1},     {"TT", 1, 1, -1},        {"StockID", 1, 2, -1},    {"OT", 1, 4, -1},
    {"PriceType", 1, 5, -1}, {"Price", 1, 6, -1},     {"Qoriginal", 1, 7, -1},  {"OrderNo", 1, 8, -1},
    {"Source", 1, 11, -1},   {"OID", 1, 15, -1},      {"Session", 1, 16, -1},   {"CodeMsg", 1, 17, -1},
    {"Source", 1, 18, -1},   {"Currency", 1, 19, -1}, {"StateMsg", 1, 20, -1},  {"Code", 1, 21, -1},
    {"SettleCurrency", 1, 22, -1},
    {"BS", 1, -1, 0},        {"IsPreOrder", 1, -1, 1}, {"Qmatched", 1, -1, 2},  {"Qnext", 1, -1, 3},
    {"Qcurrent", 1, -1, 4},  {"CreateTime", 1, -1, 6}, {"State", 1, -1, 7},
    {"", 0, 0, 0}};
}  // namespace

int CHKQueryHisOrder::OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) {
  engine->SetField(3, SideToCode(engine->GetValue(0)).c_str());
  engine->SetField(9, hk::IsYes(engine->GetValue(1)) ? "0" : engine->GetValue(2));
  engine->SetField(10, RemainByStatus(engine->GetField(7), engine->GetValue(3), engine->GetValue(4),
                                      engine->GetValue(7)).c_str());
  std::string date, time;
  if (SplitDateTime(engine->GetValue(6), date, time)) {
    engine->SetField(12, date.c_str());
    engine->SetField(13, time.c_str());
  }
  engine->SetField(14, IsErrorState(engine->GetValue(7)).c_str());
  return 1;
}

int CHKQueryHisOrder::ParseData(pugi::xml_node result, CTarvFmt* fmt) { return ParseTable(result, fmt, kRows); }
