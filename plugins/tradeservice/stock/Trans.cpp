#include "plugins/tradeservice/stock/Trans.h"

#include "plugins/tradeservice/stock/StockCommon.h"

using namespace stock;

namespace {
enum Slot { kBS, kF7, kF9, kF11, kAction, kF12 };
const ParseField kRows[] = {
    {"TDate", 1, 0, -1},       {"StockID", 1, 2, -1},     {"TT", 1, 3, -1},          {"OT", 1, 5, -1},
    {"Qty", 1, 6, -1},         {"Price", 1, 7, -1},       {"F2", 1, 8, -1},          {"F3", 1, 9, -1},
    {"F1", 1, 10, -1},         {"Net", 1, 11, -1},        {"F8", 1, 12, -1},         {"F6", 1, 13, -1},
    {"F5", 1, 15, -1},         {"F10", 1, 16, -1},        {"F13", 1, 17, -1},        {"StockName", 1, 18, -1},
    {"ChargeNo", 1, 19, -1},   {"F4", 1, 20, -1},         {"PayDate", 1, 21, -1},    {"PayDate2", 1, 22, -1},
    {"CID", 1, 23, -1},        {"EraseDate", 1, 24, -1},  {"EraseSeqNo", 1, 25, -1}, {"SID", 1, 26, -1},
    {"OrgTDate", 1, 27, -1},   {"TakeDate", 1, 28, -1},   {"DayTradeGain", 1, 29, -1}, {"InAmt", 1, 30, -1},
    {"OutAmt", 1, 31, -1},     {"Source", 1, 32, -1},     {"Cost", 1, 33, -1},       {"Benefit", 1, 34, -1},
    {"BS", 1, -1, kBS},        {"F7", 1, -1, kF7},        {"F9", 1, -1, kF9},        {"F11", 1, -1, kF11},
    {"Action", 1, -1, kAction}, {"F12", 1, -1, kF12},     {"", 1, -1, -1}};
}  // namespace

int CXMLParser_Trans::OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) {
  Set(engine, 1, "");
  Set(engine, 4, SideToCode(Raw(engine, kBS)));
  Set(engine, 14, Dec(Num(Raw(engine, kF9)) + Num(Raw(engine, kF11)) + Num(Raw(engine, kF7))));
  return 1;
}

int CXMLParser_Trans::ParseData(pugi::xml_node result, CTarvFmt* fmt) { return ParseTable(result, fmt, kRows); }
