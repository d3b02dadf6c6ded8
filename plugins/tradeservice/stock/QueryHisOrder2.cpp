#include "plugins/tradeservice/stock/QueryHisOrder2.h"

#include "plugins/tradeservice/stock/OrderActionFields.h"
#include "plugins/tradeservice/stock/StockCommon.h"

using namespace stock;

namespace {
const ParseField kRows[] = {
    {"OID", 1, 0, -1},        {"AID", 1, 1, -1},        {"TDate", 1, 2, -1},      {"TT", 1, 5, -1},
    {"OT", 1, 6, -1},         {"StockID", 1, 8, -1},    {"Qoriginal", 1, 9, -1},  {"Price", 1, 10, -1},
    {"PriceType", 1, 11, -1}, {"OrderNo", 1, 12, -1},   {"Qmatched", 1, 14, -1},  {"MatchPrice", 1, 15, -1},
    {"Code", 1, 18, -1},      {"CodeMsg", 1, 19, -1},   {"StateMsg", 1, 21, -1},  {"Source", 1, 22, -1},
    {"PayType", 1, 23, -1},   {"StockName", 1, 24, -1}, {"CID", 1, 27, -1},       {"CreateTime", 1, -1, 0},
    {"BS", 1, -1, 1},         {"Qcurrent", 1, -1, 2},   {"State", 1, -1, 3},      {"UpdateTime", 1, -1, 4},
    {"ConfirmTime", 1, -1, 5}, {"", 0, 0, 0}};
}  // namespace

int CXMLParser_QueryHisOrder2::OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) {
  SetSplit(engine, SplitShort(Raw(engine, 0)), 3, 4);
  Set(engine, 7, SideToCode(Raw(engine, 1)));
  Set(engine, 20, IsErrorState(Raw(engine, 3)));
  Set(engine, 13, RemainByStatus(Field(engine, 9), Raw(engine, 2), Raw(engine, 3)));
  SetSplit(engine, SplitShort(Raw(engine, 4)), 25, 26);
  SetSplit(engine, SplitShort(Raw(engine, 5)), 16, 17, true);
  return 1;
}

int CXMLParser_QueryHisOrder2::OnDetailEnd(pugi::xml_node, int, int, int, IParserContext* engine) {
  std::string action = DetailRaw(engine, 0);
  CheckOrderStatus(action);
  SetDetail(engine, 0, action);
  SetDetailSplit(engine, SplitShort(DetailRaw(engine, 1)), 1, 2);
  const int copied[][2] = {{3, 2}, {4, 3}, {5, 10}, {6, 11}, {7, 18}, {8, 19}};
  for (const auto& [field, raw] : copied) SetDetail(engine, field, DetailRaw(engine, raw));
  SetDetailSplit(engine, SplitShort(DetailRaw(engine, 20)), 9, 10, true);
  return 1;
}

int CXMLParser_QueryHisOrder2::Compare(const int*, pugi::xml_node a, pugi::xml_node b) {
  return CompareCreateTime(a, b);
}

int CXMLParser_QueryHisOrder2::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  return ParseNewestFirst(this, result, fmt, kRows, kOrderActionFields);
}
