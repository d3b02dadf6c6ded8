/*
 * Extends the order history with further columns and with details for the sub-rows. OnRowEnd lets
 * the base class fill its derived columns and then adds its own, while OnDetailEnd completes each
 * detail record. Row ordering uses the inherited Compare. No typed entries are built.
 */
#include "plugins/tradeservice/futures/TfxQueryHisOrder2.h"

#include "plugins/tradeservice/futures/FutureCommon.h"

using namespace future;

namespace {
using H = CXMLParser_TfxQueryHisOrder;
// The shared columns end at 24 and this page continues from 25, leaving 29, 30 and 33 for
// OnRowEnd. Changing the shared macros changes the plain history page as well.
const ParseField kRows[] = {
    TFX_HIS_ORDER_COLUMNS,        {"CID", 1, 25, -1},           {"Currency", 1, 26, -1},
    {"CommLongName", 1, 27, -1},  {"CommLongName2", 1, 28, -1}, {"OrgPrice", 1, 31, -1},
    {"OrgPriceType", 1, 32, -1},  TFX_HIS_ORDER_SLOTS,          {"ConfirmTime", 1, -1, H::kConfirm},
    {"OrgCond", 1, -1, H::kOrgCond}, {"", 1, -1, -1}};
// Only the slots read here have names; the jump to 18 and 19 matches ConfirmTime and Cond in
// kDetails.
enum DetailSlot { kDAction, kDCreate, kDConfirm = 18, kDCond = 19 };
const ParseField kDetails[] = {
    {"Qcancel", 1, 3, -1},     {"Qcurrent", 1, 4, -1},    {"PriceMatch", 1, 5, -1},  {"QtyMatch", 1, 6, -1},
    {"PriceMatch2", 1, 7, -1}, {"QtyMatch2", 1, 8, -1},   {"Currency", 1, 9, -1},    {"CID", 1, 10, -1},
    {"Source", 1, 11, -1},     {"PriceBefore", 1, 14, -1}, {"PriceAfter", 1, 15, -1}, {"PriceType", 1, 16, -1},
    {"Action", 1, -1, 0},      {"CreateTime", 1, -1, 1},  {"ODID", 1, -1, 2},        {"TDate", 1, -1, 3},
    {"ProductType", 1, -1, 4}, {"CommID", 1, -1, 5},      {"CommName", 1, -1, 6},    {"BS", 1, -1, 7},
    {"CommID2", 1, -1, 8},     {"CommName2", 1, -1, 9},   {"BS2", 1, -1, 10},        {"Offset", 1, -1, 11},
    {"OrderNo", 1, -1, 12},    {"MatchTime", 1, -1, 13},  {"Fee", 1, -1, 14},        {"Tax", 1, -1, 15},
    {"OID", 1, -1, 16},        {"OMID", 1, -1, 17},       {"ConfirmTime", 1, -1, 18}, {"Cond", 1, -1, 19},
    {"", 1, -1, -1}};
constexpr int kNewestFirst = -1;
}  // namespace

int CXMLParser_TfxQueryHisOrder2::OnRowEnd(pugi::xml_node element, int context, int rowIndex,
                                           IParserContext* engine) {
  // The base call fills columns 4, 9, 12, 15 and 17 to 19. It works on this table because both use
  // the same column and slot numbers.
  CXMLParser_TfxQueryHisOrder::OnRowEnd(element, context, rowIndex, engine);
  SetSplit(engine, SplitShort(Raw(engine, kConfirm)), 29, 30, true);
  Set(engine, 33, CondCode(Raw(engine, kOrgCond)));
  return 1;
}

int CXMLParser_TfxQueryHisOrder2::OnDetailEnd(pugi::xml_node, int, int, int, IParserContext* engine) {
  std::string action = DetailRaw(engine, kDAction);
  CheckOrderStatus(action);
  // Stored after CheckOrderStatus has run on the action.
  SetDetail(engine, 0, action);
  SetDetailSplit(engine, SplitShort(DetailRaw(engine, kDCreate)), 1, 2);
  SetDetailSplit(engine, SplitShort(DetailRaw(engine, kDConfirm)), 12, 13, true);
  SetDetail(engine, 17, CondCode(DetailRaw(engine, kDCond)));
  return 1;
}

int CXMLParser_TfxQueryHisOrder2::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  CParserEngine engine(1);
  engine.SetFormatter(fmt);
  // This override replaces the base ParseData, so the newest-first order has to be requested
  // again.
  engine.SetSort(this, 1, kNewestFirst);
  if (!engine.ParseResult(result, kRows, this, kParseRecords, kDetails)) return 0;
  engine.GiveRecordsTo(fmt);
  return 1;
}
