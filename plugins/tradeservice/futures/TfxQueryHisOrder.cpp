#include "plugins/tradeservice/futures/TfxQueryHisOrder.h"

#include "plugins/tradeservice/futures/FutureCommon.h"

using namespace future;

namespace {
using H = CXMLParser_TfxQueryHisOrder;
const ParseField kRows[] = {
    {"TDate", 1, 0, -1},      {"ProductType", 1, 1, -1}, {"CommID", 1, 2, -1},       {"CommName", 1, 3, -1},
    {"PriceType", 1, 5, -1},  {"Price", 1, 6, -1},       {"Qoriginal", 1, 7, -1},    {"Offset", 1, 8, -1},
    {"CommID2", 1, 10, -1},   {"CommName2", 1, 11, -1},  {"OrderNo", 1, 13, -1},     {"Qmatched", 1, 14, -1},
    {"Source", 1, 16, -1},    {"StateMsg", 1, 20, -1},   {"MatchPrice", 1, 21, -1},  {"Code", 1, 22, -1},
    {"CodeMsg", 1, 23, -1},   {"OID", 1, 24, -1},        {"BS", 1, -1, H::kBS},      {"BS2", 1, -1, H::kBS2},
    {"Cond", 1, -1, H::kCond}, {"Qcurrent", 1, -1, H::kQcurrent}, {"CreateTime", 1, -1, H::kCreate},
    {"State", 1, -1, H::kState}, {"", 1, -1, -1}};
constexpr int kNewestFirst = -1;
}  // namespace

int CXMLParser_TfxQueryHisOrder::Compare(const int*, pugi::xml_node a, pugi::xml_node b) {
  return CompareCreateTime(a, b);
}

int CXMLParser_TfxQueryHisOrder::OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) {
  Set(engine, 4, SideCode(Raw(engine, kBS)));
  Set(engine, 9, CondCode(Raw(engine, kCond)));
  Set(engine, 12, SideCode(Raw(engine, kBS2)));
  Set(engine, 15, Cancelled(Field(engine, 7), Raw(engine, kQcurrent), Raw(engine, kState)));
  SetSplit(engine, SplitShort(Raw(engine, kCreate)), 17, 18, true);
  Set(engine, 19, FailedFlag(Raw(engine, kState)));
  return 1;
}

int CXMLParser_TfxQueryHisOrder::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  return ParseTable(result, fmt, kRows, kNewestFirst);
}
