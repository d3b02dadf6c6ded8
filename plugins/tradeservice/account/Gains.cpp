#include "plugins/tradeservice/account/Gains.h"

#include "plugins/tradeservice/stock/StockCommon.h"

using namespace stock;

namespace {
const ParseField kRows[] = {
    {"TDate", 1, 0, -1},   {"AID", 1, 1, -1},     {"StockID", 1, 2, -1}, {"StockName", 1, 3, -1},
    {"OrderNo", 1, 4, -1}, {"TT", 1, 5, -1},      {"OT", 1, 6, -1},      {"Qty", 1, 8, -1},
    {"Price", 1, 9, -1},   {"Fee", 1, 10, -1},    {"Tax", 1, 11, -1},    {"Bcost", 1, 12, -1},
    {"Scost", 1, 13, -1},  {"Benefit", 1, 14, -1}, {"Custname", 1, 15, -1}, {"BS", 1, -1, 0}, {"", 0, 0, 0}};
}  // namespace

int CXMLParser_Gains::OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) {
  Set(engine, 7, SideToCode(Raw(engine, 0)));
  return 1;
}

int CXMLParser_Gains::ParseData(pugi::xml_node result, CTarvFmt* fmt) { return ParseTable(result, fmt, kRows); }
