/*
 * Produces order history records from the column and slot lists shared with the derived history
 * parser. ParseTable runs the engine, Compare orders by creation time, and OnRowEnd fills the
 * columns that the shared list leaves open.
 */
#include "plugins/tradeservice/futures/TfxQueryHisOrder.h"

#include "plugins/tradeservice/futures/FutureCommon.h"

using namespace future;

namespace {
const ParseField kRows[] = {TFX_HIS_ORDER_COLUMNS, TFX_HIS_ORDER_SLOTS, {"", 1, -1, -1}};
constexpr int kNewestFirst = -1;
}  // namespace

int CXMLParser_TfxQueryHisOrder::Compare(const int*, pugi::xml_node a, pugi::xml_node b) {
  return CompareCreateTime(a, b);
}

int CXMLParser_TfxQueryHisOrder::OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) {
  Set(engine, 4, SideCode(Raw(engine, kBS)));
  Set(engine, 9, CondCode(Raw(engine, kCond)));
  Set(engine, 12, SideCode(Raw(engine, kBS2)));
  // The current quantity comes from a hidden slot, as this record has no column for it; the
  // original quantity is column 7.
  Set(engine, 15, Cancelled(Field(engine, 7), Raw(engine, kQcurrent), Raw(engine, kState)));
  SetSplit(engine, SplitShort(Raw(engine, kCreate)), 17, 18, true);
  Set(engine, 19, FailedFlag(Raw(engine, kState)));
  return 1;
}

int CXMLParser_TfxQueryHisOrder::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  return ParseTable(result, fmt, kRows, kNewestFirst);
}
