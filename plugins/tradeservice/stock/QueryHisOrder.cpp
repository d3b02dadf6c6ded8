#include "plugins/tradeservice/stock/QueryHisOrder.h"

#include "plugins/tradeservice/stock/StockCommon.h"

using namespace stock;

namespace {
const ParseField kRows[] = {
    {"TDate", 1, 0, -1},      {"TT", 1, 1, -1},        {"StockID", 1, 2, -1},   {"OT", 1, 4, -1},
    {"PriceType", 1, 5, -1},  {"Price", 1, 6, -1},     {"Qoriginal", 1, 7, -1}, {"OrderNo", 1, 8, -1},
    {"Qmatched", 1, 9, -1},   {"Source", 1, 11, -1},   {"StateMsg", 1, 15, -1}, {"MatchPrice", 1, 16, -1},
    {"CodeMsg", 1, 17, -1},   {"Code", 1, 18, -1},     {"PayType", 1, 19, -1},  {"CreateTime", 1, -1, 0},
    {"BS", 1, -1, 1},         {"Qcurrent", 1, -1, 2},  {"State", 1, -1, 3},     {"", 0, 0, 0}};
}  // namespace

int CXMLParser_QueryHisOrder::OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) {
  SetSplit(engine, SplitShort(Raw(engine, 0)), 12, 13);
  Set(engine, 3, SideToCode(Raw(engine, 1)));
  Set(engine, 14, IsErrorState(Raw(engine, 3)));
  Set(engine, 10, RemainByStatus(Field(engine, 7), Raw(engine, 2), Raw(engine, 3)));
  return 1;
}

int CXMLParser_QueryHisOrder::Compare(const int*, pugi::xml_node a, pugi::xml_node b) {
  return CompareCreateTime(a, b);
}

int CXMLParser_QueryHisOrder::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  return ParseNewestFirst(this, result, fmt, kRows, nullptr);
}
