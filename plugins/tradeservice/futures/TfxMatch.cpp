#include "plugins/tradeservice/futures/TfxMatch.h"

#include <memory>

#include "plugins/tradeservice/ResultTfxMatch.h"
#include "plugins/tradeservice/futures/FutureCommon.h"

using namespace future;

namespace {
enum Slot { kBS, kBS2, kSession, kWDate };
const ParseField kRows[] = {
    {"TDate", 1, 0, -1},      {"ProductType", 1, 1, -1}, {"CommID", 1, 2, -1},     {"CommName", 1, 3, -1},
    {"PriceMatch", 1, 6, -1}, {"QtyMatch", 1, 7, -1},    {"Offset", 1, 8, -1},     {"Cond", 1, 9, -1},
    {"CommID2", 1, 10, -1},   {"CommName2", 1, 11, -1},  {"PriceMatch2", 1, 13, -1}, {"QtyMatch2", 1, 14, -1},
    {"OrderNo", 1, 15, -1},   {"MatchTime", 1, 16, -1},  {"OMID", 1, 17, -1},      {"Fee", 1, 18, -1},
    {"Tax", 1, 19, -1},       {"AID", 1, 20, -1},        {"Currency", 1, 21, -1},  {"OID", 1, 22, -1},
    {"Source", 1, 23, -1},    {"CID", 1, 24, -1},        {"BS", 1, -1, kBS},       {"BS2", 1, -1, kBS2},
    {"Session", 1, -1, kSession}, {"WDate", 1, -1, kWDate}, {"", 1, -1, -1}};
}  // namespace

int CXMLParser_TfxMatch::OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) {
  Set(engine, 4, SideCode(Raw(engine, kBS)));
  Set(engine, 5, "");
  Set(engine, 12, SideCode(Raw(engine, kBS2)));
  Set(engine, 25, SessionCode(Raw(engine, kSession)));
  Set(engine, 26, Raw(engine, kWDate));
  TSResultData* cache = Cache(engine);
  if (!cache) return 1;
  auto e = std::make_unique<CResultTfxMatch>();
  e->Text(1) = Field(engine, 20);
  // Text : output column.
  const int fromColumn[][2] = {{5, 0},   {6, 1},   {7, 2},   {8, 3},   {9, 4},   {10, 5},  {11, 6},
                               {12, 7},  {13, 8},  {14, 9},  {15, 10}, {16, 11}, {17, 12}, {18, 13},
                               {19, 14}, {20, 15}, {21, 16}, {22, 18}, {23, 19}, {24, 21}, {25, 22},
                               {26, 17}, {27, 23}, {28, 24}, {29, 25}, {30, 26}};
  for (const auto& [field, column] : fromColumn) e->Text(field) = Field(engine, column);
  cache->rows.push_back(std::move(e));
  return 1;
}

int CXMLParser_TfxMatch::ParseData(pugi::xml_node result, CTarvFmt* fmt) { return ParseTable(result, fmt, kRows); }
