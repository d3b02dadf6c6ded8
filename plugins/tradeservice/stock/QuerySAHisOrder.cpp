#include "plugins/tradeservice/stock/QuerySAHisOrder.h"

#include "plugins/tradeservice/stock/StockCommon.h"

using namespace stock;

namespace {
const ParseField kRows[] = {
    {"AID", 1, 0, -1},        {"TDate", 1, 1, -1},     {"SAOID", 1, 2, -1},      {"TT", 1, 7, -1},
    {"OT", 1, 8, -1},         {"StockID", 1, 10, -1},  {"Qtotal", 1, 11, -1},    {"Price", 1, 12, -1},
    {"PriceType", 1, 13, -1}, {"Qexec", 1, 14, -1},    {"Code", 1, 15, -1},      {"CodeMsg", 1, 16, -1},
    {"Source", 1, 17, -1},    {"PayType", 1, 18, -1},  {"PromoteBroker", 1, 19, -1}, {"State", 1, 22, -1},
    {"StateMsg", 1, 23, -1},  {"TTime", 1, 24, -1},    {"TQty", 1, 25, -1},      {"TSec", 1, 26, -1},
    {"ServerID", 1, 27, -1},  {"PID", 1, 28, -1},      {"CreateTime", 1, -1, 0}, {"ExecTime", 1, -1, 1},
    {"BS", 1, -1, 2},         {"UpdateTime", 1, -1, 3}, {"", 0, 0, 0}};
const ParseField kDetails[] = {{"Action", 1, -1, 0}, {"CreateTime", 1, -1, 1}, {"UpdateTime", 1, -1, 2},
                               {"Qexec", 1, -1, 3},  {"OrderNo", 1, -1, 4},    {"Code", 1, -1, 5},
                               {"CodeMsg", 1, -1, 6}, {"", 0, 0, 0}};
}  // namespace

int CXMLParser_QuerySAHisOrder::OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) {
  SetSplit(engine, SplitShort(Raw(engine, 0)), 3, 4);
  SetSplit(engine, SplitShort(Raw(engine, 1)), 5, 6);
  Set(engine, 9, SideToCode(Raw(engine, 2)));
  SetSplit(engine, SplitShort(Raw(engine, 3)), 20, 21);
  return 1;
}

int CXMLParser_QuerySAHisOrder::OnDetailEnd(pugi::xml_node, int, int, int, IParserContext* engine) {
  std::string action = DetailRaw(engine, 0);
  CheckMatchStatus(action);
  SetDetail(engine, 0, action);
  SetDetailSplit(engine, SplitShort(DetailRaw(engine, 1)), 1, 2);
  SetDetailSplit(engine, SplitShort(DetailRaw(engine, 2)), 3, 4);
  for (int f = 5; f <= 8; ++f) SetDetail(engine, f, DetailRaw(engine, f - 2));
  return 1;
}

int CXMLParser_QuerySAHisOrder::Compare(const int*, pugi::xml_node a, pugi::xml_node b) {
  return CompareCreateTime(a, b);
}

int CXMLParser_QuerySAHisOrder::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  return ParseNewestFirst(this, result, fmt, kRows, kDetails);
}
