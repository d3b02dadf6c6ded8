/*
 * Turns each fill of the answer into result fields and, when the caller has a cache, a new typed
 * row. ParseData reads the columns through kMatchRows, which leaves gaps that OnRowEnd fills with
 * converted or computed texts.
 */
#include "plugins/tradeservice/stock/Match.h"

#include <memory>

#include "plugins/tradeservice/ResultMatch.h"
#include "plugins/tradeservice/stock/StockCommon.h"

using namespace stock;

namespace {
const ParseField kMatchRows[] = {
    {"TDate", 1, 0, -1},   {"TT", 1, 1, -1},     {"StockID", 1, 2, -1},  {"OT", 1, 4, -1},
    {"Price", 1, 5, -1},   {"Qmatched", 1, 6, -1}, {"OrderNo", 1, 8, -1}, {"Fee", 1, 11, -1},
    {"Tax", 1, 12, -1},    {"AID", 1, 13, -1},   {"OID", 1, 14, -1},     {"OMID", 1, 15, -1},
    {"StockName", 1, 16, -1}, {"Source", 1, 17, -1}, {"CID", 1, 18, -1}, {"BS", 1, -1, 0},
    {"MatchTime", 1, -1, 1}, {"Cond", 1, -1, 2}, {"", 0, 0, 0}};
}  // namespace

int CXMLParser_Match::OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) {
  Set(engine, 3, SideToCode(Raw(engine, 0)));
  // Price times matched quantity: 20.5 and 1000 give 20500.
  Set(engine, 7, MultiplyText(Field(engine, 5), Field(engine, 6)));
  Set(engine, 9, Field(engine, 0));
  Set(engine, 10, FillTime(Raw(engine, 1)));
  Set(engine, 19, CondToCode(Raw(engine, 2)));
  Set(engine, 20, FillTimeMs(Raw(engine, 1)));
  if (TSResultData* cache = Cache(engine)) {
    auto e = std::make_unique<CResultMatch>();
    e->Text(1) = Field(engine, 13);
    // Pairs are row text, then field. They include the computed fields 3, 7, 9, 10, 19 and 20, so
    // the copy must follow the Set calls above.
    const int texts[][2] = {{5, 0},   {6, 1},   {7, 2},   {8, 16},  {9, 3},   {10, 4},  {11, 5},
                            {12, 6},  {13, 7},  {14, 8},  {15, 9},  {16, 10}, {17, 11}, {18, 12},
                            {19, 14}, {20, 15}, {21, 17}, {22, 18}, {24, 19}, {25, 20}};
    for (const auto& [text, field] : texts) e->Text(text) = Field(engine, field);
    cache->rows.push_back(std::move(e));
  }
  return 1;
}

int CXMLParser_Match::ParseData(pugi::xml_node result, CTarvFmt* fmt) { return ParseTable(result, fmt, kMatchRows); }

