#include "plugins/tradeservice/stock/MatchSum.h"

#include "plugins/tradeservice/stock/StockCommon.h"

using namespace stock;

namespace {
const ParseField kSumRows[] = {
    {"OMID", 1, 0, -1},     {"OID", 1, 1, -1},      {"OrderNo", 1, 2, -1},  {"AID", 1, 3, -1},
    {"TT", 1, 6, -1},       {"OT", 1, 7, -1},       {"StockID", 1, 9, -1},  {"StockName", 1, 10, -1},
    {"Price", 1, 11, -1},   {"Qty", 1, 12, -1},     {"MatchPrice", 1, 13, -1}, {"Qmatched", 1, 14, -1},
    {"TDate", 1, 15, -1},   {"MatchTime", 1, 16, -1}, {"CID", 1, 17, -1},   {"Source", 1, 18, -1},
    {"Amount", 1, 19, -1},  {"CreateTime", 1, -1, 0}, {"BS", 1, -1, 1},     {"", 0, 0, 0}};
constexpr int kLatestFirst = -1;
}  // namespace

int CXMLParser_MatchSum::OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) {
  TimeParts created = SplitShort(Raw(engine, 0));
  if (created.ok) {
    Set(engine, 4, created.date);
    Set(engine, 5, created.time);
  }
  Set(engine, 8, SideToCode(Raw(engine, 1)));
  return 1;
}

int CXMLParser_MatchSum::Compare(const int*, pugi::xml_node a, pugi::xml_node b) { return CompareCreateTime(a, b); }

int CXMLParser_MatchSum::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  return ParseTable(result, fmt, kSumRows, kLatestFirst);
}

