/*
 * Produces position records from a single fixed table, without touching the result cache.
 * ParseData leaves the engine work to ParseTable, and the parser takes part through two callbacks:
 * Compare orders the rows and OnRowEnd fills in the two side codes.
 */
#include "plugins/tradeservice/futures/TfxPosition2.h"

#include "plugins/tradeservice/futures/FutureCommon.h"

using namespace future;

namespace {
// Columns run from 0 to 36 with 3 and 6 left open; BS and BS2 go to hidden slots 0 and 1 instead,
// so their raw values do not appear in the record.
const ParseField kRows[] = {
    {"ProductType", 1, 0, -1}, {"CommID", 1, 1, -1},      {"CommName", 1, 2, -1},   {"CommID2", 1, 4, -1},
    {"CommName2", 1, 5, -1},   {"Qty", 1, 7, -1},         {"AvgPrice", 1, 8, -1},   {"UnGain", 1, 9, -1},
    {"RealPrice", 1, 10, -1},  {"Deposit", 1, 11, -1},    {"TDate", 1, 12, -1},     {"Qty2", 1, 13, -1},
    {"AvgPrice2", 1, 14, -1},  {"UnGain2", 1, 15, -1},    {"RealPrice2", 1, 16, -1}, {"Deposit2", 1, 17, -1},
    {"PreTDate", 1, 18, -1},   {"Cost", 1, 19, -1},       {"Cost2", 1, 20, -1},     {"Currency", 1, 21, -1},
    {"Symb", 1, 22, -1},       {"Symb2", 1, 23, -1},      {"BQty", 1, 24, -1},      {"SQty", 1, 25, -1},
    {"BMQty", 1, 26, -1},      {"SMQty", 1, 27, -1},      {"ChargeQty", 1, 28, -1}, {"MixQty", 1, 29, -1},
    {"SetQty", 1, 30, -1},     {"CID", 1, 31, -1},        {"Source", 1, 32, -1},    {"CurPrice", 1, 33, -1},
    {"Offset", 1, 34, -1},     {"OrderNo", 1, 35, -1},    {"OrderNo2", 1, 36, -1},  {"BS", 1, -1, 0},
    {"BS2", 1, -1, 1},         {"", 1, -1, -1}};
constexpr int kAscending = 1;
}  // namespace

int CXMLParser_TfxPosition2::Compare(const int*, pugi::xml_node a, pugi::xml_node b) { return ComparePositions(a, b); }

int CXMLParser_TfxPosition2::OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) {
  // Slot 0 is the side of the first leg and slot 1 that of the second; the codes fill the gaps
  // after each leg's name.
  Set(engine, 3, SideCode(Raw(engine, 0)));
  Set(engine, 6, SideCode(Raw(engine, 1)));
  return 1;
}

int CXMLParser_TfxPosition2::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  return ParseTable(result, fmt, kRows, kAscending);
}
