/*
 * Builds one summary record per position row and copies it into a typed entry if there is a result
 * cache. ParseTable drives the run; Compare sets the row order, and OnRowEnd first completes the
 * record and then reads it back for the entry.
 */
#include "plugins/tradeservice/futures/TfxPositionSum.h"

#include <memory>

#include "plugins/tradeservice/ResultTfxPositionSum.h"
#include "plugins/tradeservice/futures/FutureCommon.h"

using namespace future;

namespace {
// Columns 3 and 15 stay open for the side codes, each right after the contract name of its leg.
const ParseField kRows[] = {
    {"ProductType", 1, 0, -1}, {"CommID", 1, 1, -1},    {"CommName", 1, 2, -1},   {"QtyPreB", 1, 4, -1},
    {"QtyPreS", 1, 5, -1},     {"QtyOrderB", 1, 6, -1}, {"QtyOrderS", 1, 7, -1},  {"QtyMatchB", 1, 8, -1},
    {"QtyMatchS", 1, 9, -1},   {"Qty", 1, 10, -1},      {"AvgCost", 1, 11, -1},   {"UnGain", 1, 12, -1},
    {"CommID2", 1, 13, -1},    {"CommName2", 1, 14, -1}, {"Qty2", 1, 16, -1},     {"AvgCost2", 1, 17, -1},
    {"UnGain2", 1, 18, -1},    {"CurPrice", 1, 19, -1}, {"Currency", 1, 20, -1},  {"MPrice1", 1, 21, -1},
    {"MPrice2", 1, 22, -1},    {"BS", 1, -1, 0},        {"BS2", 1, -1, 1},        {"", 1, -1, -1}};
constexpr int kAscending = 1;
// Typed field n is output column n - 5: the range 5 to 27 covers columns 0 to 22, and Qty in
// column 10 becomes field 15.
constexpr int kFirstField = 5;
constexpr int kLastField = 27;
}  // namespace

int CXMLParser_TfxPositionSum::Compare(const int*, pugi::xml_node a, pugi::xml_node b) {
  return ComparePositions(a, b);
}

int CXMLParser_TfxPositionSum::OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) {
  Set(engine, 3, SideCode(Raw(engine, 0)));
  Set(engine, 15, SideCode(Raw(engine, 1)));
  TSResultData* cache = Cache(engine);
  if (!cache) return 1;
  auto e = std::make_unique<CResultTfxPositionSum>();
  // Runs after both Set calls because fields 8 and 20 take the side codes from columns 3 and 15.
  for (int n = kFirstField; n <= kLastField; ++n) e->Text(n) = Field(engine, n - kFirstField);
  cache->rows.push_back(std::move(e));
  return 1;
}

int CXMLParser_TfxPositionSum::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  return ParseTable(result, fmt, kRows, kAscending);
}
