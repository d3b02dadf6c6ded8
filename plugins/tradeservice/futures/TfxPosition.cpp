/*
 * Turns the position rows of an answer into records and, where a result cache exists, into typed
 * entries. ParseData picks the field table by mode and starts the engine, which calls back into
 * OnRowEnd for finished rows and Compare for sorting. A table line sends its value either to an
 * output column (third number) or to a hidden slot (fourth number), with -1 for the target it does
 * not use. OnRowEnd then derives the side codes from the hidden slots.
 */
#include "plugins/tradeservice/futures/TfxPosition.h"

#include <memory>

#include "plugins/tradeservice/ResultTfxPosition.h"
#include "plugins/tradeservice/futures/FutureCommon.h"

using namespace future;

namespace {
// Columns 3 and 6 are missing here because OnRowEnd writes the side codes there, from slots 0 and
// 1. The empty name ends the table.
const ParseField kFullRows[] = {
    {"ProductType", 1, 0, -1}, {"CommID", 1, 1, -1},      {"CommName", 1, 2, -1},    {"CommID2", 1, 4, -1},
    {"CommName2", 1, 5, -1},   {"Qty", 1, 7, -1},         {"AvgPrice", 1, 8, -1},    {"Gain", 1, 9, -1},
    {"MPrice", 1, 10, -1},     {"Deposit", 1, 11, -1},    {"TDate", 1, 12, -1},      {"Qty2", 1, 13, -1},
    {"Price2", 1, 14, -1},     {"UnGain2", 1, 15, -1},    {"RealPrice2", 1, 16, -1}, {"Deposit2", 1, 17, -1},
    {"WTDate", 1, 18, -1},     {"Cost", 1, 19, -1},       {"Cost2", 1, 20, -1},      {"Currency", 1, 21, -1},
    {"DayTrade", 1, 22, -1},   {"Symb2", 1, 23, -1},      {"BQty", 1, 24, -1},       {"SQty", 1, 25, -1},
    {"BMQty", 1, 26, -1},      {"SMQty", 1, 27, -1},      {"ChargeQty", 1, 28, -1},  {"MixQty", 1, 29, -1},
    {"SetQty", 1, 30, -1},     {"CID", 1, 31, -1},        {"Source", 1, 32, -1},     {"MPrice", 1, 33, -1},
    {"Offset", 1, 34, -1},     {"OrderNo", 1, 35, -1},    {"OrderNo2", 1, 36, -1},   {"TradeType", 1, 37, -1},
    {"MatchDate1", 1, 38, -1}, {"OverPrice1", 1, 39, -1}, {"MatchDate2", 1, 40, -1}, {"OverPrice2", 1, 41, -1},
    {"MatchNo1", 1, 42, -1},   {"OMID", 1, 43, -1},       {"MatchNo2", 1, 44, -1},   {"SeprateNo2", 1, 45, -1},
    {"OpGain", 1, 46, -1},     {"New_Fee", 1, 47, -1},    {"New_Tax", 1, 48, -1},    {"Fee", 1, 49, -1},
    {"Tax", 1, 50, -1},        {"Net2", 1, 51, -1},       {"Session", 1, 52, -1},    {"BS", 1, -1, 0},
    {"BS2", 1, -1, 1},         {"", 1, -1, -1}};
// Only columns 0 to 4 reach the record. From slot 2 on, slot n corresponds to typed field n + 10,
// so Qty in slot 2 becomes field 12; renumbering a slot shifts the typed entry.
const ParseField kShortRows[] = {
    {"ProductType", 1, 0, -1}, {"CommID", 1, 1, -1},      {"CommName", 1, 2, -1},    {"CommID2", 1, 3, -1},
    {"CommName2", 1, 4, -1},   {"BS", 1, -1, 0},          {"BS2", 1, -1, 1},         {"Qty", 1, -1, 2},
    {"AvgPrice", 1, -1, 3},    {"UnGain", 1, -1, 4},      {"MPrice", 1, -1, 5},      {"Deposit1", 1, -1, 6},
    {"MatchDate1", 1, -1, 7},  {"Qty2", 1, -1, 8},        {"Price2", 1, -1, 9},      {"UnGain2", 1, -1, 10},
    {"RealPrice2", 1, -1, 11}, {"Deposit2", 1, -1, 12},   {"WTDate", 1, -1, 13},     {"Cost", 1, -1, 14},
    {"Cost2", 1, -1, 15},      {"Currency", 1, -1, 16},   {"TradeType", 1, -1, 17},  {"Symb2", 1, -1, 18},
    {"BQty", 1, -1, 19},       {"SQty", 1, -1, 20},       {"BMQty", 1, -1, 21},      {"SMQty", 1, -1, 22},
    {"ChargeQty", 1, -1, 23},  {"MixQty", 1, -1, 24},     {"SetQty", 1, -1, 25},     {"CID", 1, -1, 26},
    {"Source", 1, -1, 27},     {"RealPrice", 1, -1, 28},  {"Offset", 1, -1, 29},     {"OrderNo", 1, -1, 30},
    {"OrderNo2", 1, -1, 31},   {"TradeType", 1, -1, 32},  {"MatchDate1", 1, -1, 33}, {"OverPrice1", 1, -1, 34},
    {"MatchDate2", 1, -1, 35}, {"OverPrice2", 1, -1, 36}, {"MatchNo1", 1, -1, 37},   {"SeprateNo1", 1, -1, 38},
    {"MatchNo2", 1, -1, 39},   {"SeprateNo2", 1, -1, 40}, {"OpGain", 1, -1, 41},     {"New_Fee", 1, -1, 42},
    {"New_Tax", 1, -1, 43},    {"Fee", 1, -1, 44},        {"Tax", 1, -1, 45},        {"Net2", 1, -1, 46},
    {"Session", 1, -1, 47},    {"", 1, -1, -1}};
constexpr int kAscending = 1;
// In the full layout typed fields 5 to 57 mirror output columns 0 to 52, so field 12 is column 7,
// Qty.
constexpr int kFirstField = 5;
constexpr int kLastField = 57;
}  // namespace

int CXMLParser_TfxPosition::Compare(const int*, pugi::xml_node a, pugi::xml_node b) { return ComparePositions(a, b); }

int CXMLParser_TfxPosition::OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) {
  // The short layout must skip this: its column 3 already holds CommID2, which a side code would
  // overwrite.
  if (m_mode != 0) {
    Set(engine, 3, SideCode(Raw(engine, 0)));
    Set(engine, 6, SideCode(Raw(engine, 1)));
  }
  TSResultData* cache = Cache(engine);
  // A missing cache is no failure: the record is complete by now.
  if (!cache) return 1;
  auto e = std::make_unique<CResultTfxPosition>();
  if (m_mode != 0) {
    // Fields 8 and 11 read back the side codes in columns 3 and 6, so those have to be set first.
    for (int n = kFirstField; n <= kLastField; ++n) e->Text(n) = Field(engine, n - kFirstField);
  } else {
    e->Text(5) = Field(engine, 0);
    e->Text(6) = Field(engine, 1);
    e->Text(7) = Field(engine, 2);
    e->Text(8) = SideCode(Raw(engine, 0));
    e->Text(9) = Field(engine, 3);
    e->Text(10) = Field(engine, 4);
    e->Text(11) = SideCode(Raw(engine, 1));
    // Fields 12 to 46 are hidden slots 2 to 36; the match and split numbers (37 to 40) are not handed on.
    for (int n = 12; n <= 46; ++n) e->Text(n) = Raw(engine, n - 10);
    // Slots 41 to 47 land on the same fields as columns 46 to 52 of the full layout; OpGain is
    // field 51 in both modes.
    for (int n = 51; n <= 57; ++n) e->Text(n) = Raw(engine, n - 10);
  }
  cache->rows.push_back(std::move(e));
  return 1;
}

int CXMLParser_TfxPosition::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  CParserEngine engine(1);
  engine.SetFormatter(fmt);
  if (GetBrokerCode() != kUnsortedBroker) engine.SetSort(this, 1, kAscending);
  // A failed parse returns 0 before any records are handed to the formatter.
  if (!engine.ParseResult(result, m_mode != 0 ? kFullRows : kShortRows, this, kParseRecords, nullptr)) return 0;
  engine.GiveRecordsTo(fmt);
  return 1;
}
