#include "plugins/tradeservice/stock/RtTrans.h"

#include "plugins/tradeservice/stock/StockCommon.h"

using namespace stock;

namespace {
const ParseField kRows[] = {
    {"TDate", 1, 0, -1}, {"Action", 1, 1, -1}, {"StockID", 1, 2, -1}, {"StockName", 1, 3, -1}, {"OT", 1, 4, -1},
    {"TT", 1, 5, -1}, {"Price", 1, 7, -1}, {"Qty", 1, 8, -1}, {"Net", 1, 9, -1}, {"F1", 1, 10, -1},
    {"F2", 1, 11, -1}, {"F3", 1, 12, -1}, {"F4", 1, 13, -1}, {"F5", 1, 14, -1}, {"F6", 1, 15, -1}, {"F7", 1, 16, -1},
    {"F8", 1, 17, -1}, {"F9", 1, 18, -1}, {"F10", 1, 19, -1}, {"F11", 1, 20, -1}, {"F12", 1, 21, -1},
    {"F13", 1, 22, -1}, {"DateTradeNet", 1, 23, -1}, {"OrderNo", 1, 24, -1}, {"CID", 1, 25, -1},
    {"TTime", 1, 26, -1}, {"Source", 1, 27, -1}, {"TotalNet", 1, 28, -1}, {"F14", 1, 29, -1}, {"F15", 1, 30, -1},
    {"F16", 1, 31, -1}, {"BS", 1, -1, 0}, {"", 1, -1, -1}};
}  // namespace

int CXMLParser_RtTrans::OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) {
  Set(engine, 6, CXMLParser::SideToCode(Raw(engine, 0)));
  return 1;
}

int CXMLParser_RtTrans::ParseData(pugi::xml_node result, CTarvFmt* fmt) { return ParseTable(result, fmt, kRows); }
