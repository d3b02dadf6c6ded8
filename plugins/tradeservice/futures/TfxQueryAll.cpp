/*
 * Converts order rows and their sub-rows into records with details, and builds a parallel tree of
 * typed entries when a result cache is there. OnRowEnd fills the derived columns first and then
 * copies from them into an order entry. OnDetailEnd does the same for a sub-row and attaches its
 * entry to the order found by row index. Because the copies read finished columns, the Set and
 * SetDetail calls have to stay ahead of them.
 */
#include "plugins/tradeservice/futures/TfxQueryAll.h"

#include <memory>

#include "plugins/tradeservice/ResultTfxOrder.h"
#include "plugins/tradeservice/ResultTfxOrderDetail.h"
#include "plugins/tradeservice/futures/FutureCommon.h"

using namespace future;

namespace {
// The column numbers missing between 0 and 40 are the ones OnRowEnd computes, such as 7 and 10 for
// the sides or 13 and 14 for the creation split. A column added here must not reuse one of those.
const ParseField kRows[] = {
    {"TDate", 1, 0, -1},        {"AID", 1, 1, -1},          {"OID", 1, 2, -1},         {"OrderNo", 1, 3, -1},
    {"ProductType", 1, 4, -1},  {"CommID", 1, 5, -1},       {"CommName", 1, 6, -1},    {"CommID2", 1, 8, -1},
    {"CommName2", 1, 9, -1},    {"PriceType", 1, 11, -1},   {"Price", 1, 12, -1},      {"Offset", 1, 16, -1},
    {"Qoriginal", 1, 17, -1},   {"Qcurrent", 1, 18, -1},    {"Qmatched", 1, 19, -1},   {"StateMsg", 1, 22, -1},
    {"Source", 1, 23, -1},      {"AvgPrice", 1, 24, -1},    {"CodeMsg", 1, 30, -1},    {"Code", 1, 31, -1},
    {"Amt", 1, 32, -1},         {"CID", 1, 33, -1},         {"OrgPrice", 1, 36, -1},   {"OrgPriceType", 1, 37, -1},
    {"ROID", 1, 39, -1},        {"BS", 1, -1, 0},           {"BS2", 1, -1, 1},         {"CreateTime", 1, -1, 2},
    {"Cond", 1, -1, 3},         {"State", 1, -1, 4},        {"IsPreOrder", 1, -1, 5},  {"UpdateTime", 1, -1, 6},
    {"CanCancel", 1, -1, 7},    {"CanModify", 1, -1, 8},    {"OrgID", 1, -1, 9},       {"ConfirmTime", 1, -1, 10},
    {"Closed", 1, -1, 11},      {"OrgCond", 1, -1, 12},     {"Session", 1, -1, 13},    {"", 1, -1, -1}};
// The order of these names must match the slot numbers at the end of kRows: kBS is 0, kCreate is 2
// and kSession is 13.
enum RowSlot { kBS, kBS2, kCreate, kCond, kState, kPre, kUpdate, kCanCancel, kCanModify, kOrgId, kConfirm,
               kClosed, kOrgCond, kSession };

// Columns 0 to 2, 12, 13, 17, 18 and 20 are open for values OnDetailEnd derives. Many slots serve
// the typed entry alone and do not appear in the detail record.
const ParseField kDetails[] = {
    {"Qcancel", 1, 3, -1},     {"Qcurrent", 1, 4, -1},    {"PriceMatch", 1, 5, -1},  {"QtyMatch", 1, 6, -1},
    {"PriceMatch2", 1, 7, -1}, {"QtyMatch2", 1, 8, -1},   {"Currency", 1, 9, -1},    {"CID", 1, 10, -1},
    {"Source", 1, 11, -1},     {"PriceBefore", 1, 14, -1}, {"PriceAfter", 1, 15, -1}, {"PriceType", 1, 16, -1},
    {"Price", 1, 19, -1},      {"Action", 1, -1, 0},      {"CreateTime", 1, -1, 1},  {"ODID", 1, -1, 2},
    {"TDate", 1, -1, 3},       {"ProductType", 1, -1, 4}, {"CommID", 1, -1, 5},      {"CommName", 1, -1, 6},
    {"BS", 1, -1, 7},          {"CommID2", 1, -1, 8},     {"CommName2", 1, -1, 9},   {"BS2", 1, -1, 10},
    {"Offset", 1, -1, 11},     {"OrderNo", 1, -1, 12},    {"MatchTime", 1, -1, 13},  {"Fee", 1, -1, 14},
    {"Tax", 1, -1, 15},        {"OID", 1, -1, 16},        {"OMID", 1, -1, 17},       {"ConfirmTime", 1, -1, 18},
    {"Cond", 1, -1, 19},       {"Session", 1, -1, 20},    {"", 1, -1, -1}};
// These names follow the slot numbers in kDetails, from kDAction as 0 to kDSession as 20, so both
// lists have to change together.
enum DetailSlot { kDAction, kDCreate, kDOdid, kDTDate, kDProduct, kDComm, kDCommName, kDBS, kDComm2, kDCommName2,
                  kDBS2, kDOffset, kDOrderNo, kDMatchTime, kDFee, kDTax, kDOid, kDOmid, kDConfirm, kDCond,
                  kDSession };
}  // namespace

int CXMLParser_TfxQueryAll::OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) {
  Set(engine, 7, SideCode(Raw(engine, kBS)));
  Set(engine, 10, SideCode(Raw(engine, kBS2)));
  TimeParts created = SplitShort(Raw(engine, kCreate));
  SetSplit(engine, created, 13, 14);
  Set(engine, 15, CondCode(Raw(engine, kCond)));
  Set(engine, 21, FailedFlag(Raw(engine, kState)));
  Set(engine, 25, YesFlag(Raw(engine, kPre)));
  // The cancelled quantity is worked out from the original quantity (column 17), the current
  // quantity (column 18) and the raw state.
  Set(engine, 20, Cancelled(Field(engine, 17), Field(engine, 18), Raw(engine, kState)));
  TimeParts updated = SplitShort(Raw(engine, kUpdate));
  SetSplit(engine, updated, 26, 27);
  // The permissions are packed as bits: 1 for cancel, 2 for modify. An order that allows both
  // gives 3, one that allows neither gives 0.
  Set(engine, 28, Dec((IsY(Raw(engine, kCanCancel)) ? 1 : 0) | (IsY(Raw(engine, kCanModify)) ? 2 : 0)));
  // Repeats the order number of column 3.
  Set(engine, 29, Field(engine, 3));
  TimeParts confirmed = SplitShort(Raw(engine, kConfirm));
  Set(engine, 34, confirmed.ok ? confirmed.date : std::string());
  // A confirm time that cannot be split is kept whole in the time column, while the date column
  // stays empty.
  Set(engine, 35, confirmed.ok ? confirmed.time : Raw(engine, kConfirm));
  Set(engine, 38, CondCode(Raw(engine, kOrgCond)));
  Set(engine, 40, SessionCode(Raw(engine, kSession)));

  TSResultData* cache = Cache(engine);
  if (!cache) return 1;
  auto e = std::make_unique<CResultTfxOrder>();
  // Typed field : output column.
  const int fromColumn[][2] = {{1, 1},   {5, 0},   {6, 4},   {7, 5},   {8, 6},   {9, 7},   {10, 11}, {11, 12},
                               {12, 17}, {13, 16}, {14, 15}, {15, 8},  {16, 9},  {17, 10}, {18, 25}, {19, 3},
                               {20, 19}, {21, 20}, {22, 28}, {25, 21}, {27, 22}, {28, 2},  {29, 39}, {30, 23},
                               {31, 33}, {32, 18}, {34, 24}, {39, 31}, {40, 30}, {41, 32}, {42, 34}, {43, 35},
                               {45, 36}, {46, 37}, {47, 38}, {48, 40}};
  // Reads output columns, so derived values come along: field 21 receives the cancelled quantity
  // of column 20. Fields 42 and 43 take the confirm split, including its unsplit fallback.
  for (const auto& [field, column] : fromColumn) e->Text(field) = Field(engine, column);
  // This row's own splits: a time that does not split leaves the typed fields empty.
  e->Text(23) = created.date;
  e->Text(24) = created.time;
  e->Text(35) = updated.date;
  e->Text(36) = updated.time;
  // The entry carries the state twice: the raw code here, and the flag of column 21 in field 25.
  e->Text(26) = Raw(engine, kState);
  // Works on the current quantity (column 18) and the matched quantity (column 19).
  e->Text(33) = Difference(Field(engine, 18), Field(engine, 19));
  cache->rows.push_back(std::move(e));
  return 1;
}

int CXMLParser_TfxQueryAll::OnDetailEnd(pugi::xml_node, int, int rowIndex, int, IParserContext* engine) {
  std::string action = DetailRaw(engine, kDAction);
  // Runs before action is used, so column 0 and typed field 1 receive the same text.
  CheckOrderStatus(action);
  SetDetail(engine, 0, action);
  TimeParts created = SplitShort(DetailRaw(engine, kDCreate));
  SetDetailSplit(engine, created, 1, 2);
  TimeParts confirmed = SplitShort(DetailRaw(engine, kDConfirm));
  SetDetailSplit(engine, confirmed, 12, 13, true);
  SetDetail(engine, 17, CondCode(DetailRaw(engine, kDCond)));
  SetDetail(engine, 18, DetailRaw(engine, kDMatchTime));
  SetDetail(engine, 20, SessionCode(DetailRaw(engine, kDSession)));

  CResultTfxOrder* order = Entry<CResultTfxOrder>(engine, rowIndex);
  // Without an order entry for this row there is nothing to attach to; the detail record itself is
  // already filled.
  if (!order) return 1;
  auto d = std::make_unique<CResultTfxOrderDetail>();
  auto col = [engine](int n) { return std::string(engine->GetDetailField(n)); };
  d->Text(1) = action;
  d->Text(2) = created.date;
  d->Text(3) = created.time;
  d->Text(4) = col(3);
  d->Text(5) = col(4);
  const int fromSlot[][2] = {{6, kDOdid},       {7, kDTDate},      {8, kDProduct}, {9, kDComm},
                             {10, kDCommName},  {14, kDOffset},    {15, kDComm2},  {16, kDCommName2},
                             {20, kDOrderNo},   {21, kDMatchTime}, {22, kDFee},    {23, kDTax},
                             {25, kDOid},       {26, kDOmid}};
  // These values sit in hidden slots, so they are read raw. The two sides are left out of the list
  // because they need SideCode.
  for (const auto& [field, slot] : fromSlot) d->Text(field) = DetailRaw(engine, slot);
  d->Text(11) = SideCode(DetailRaw(engine, kDBS));
  d->Text(17) = SideCode(DetailRaw(engine, kDBS2));
  const int fromColumn[][2] = {{12, 5},  {13, 6},  {18, 7},  {19, 8},  {24, 9},  {27, 10}, {28, 11}, {29, 12},
                               {30, 13}, {31, 14}, {32, 15}, {33, 16}, {34, 17}, {35, 19}, {36, 20}};
  // Reads finished detail columns; fields 29, 30, 34 and 36 depend on the confirm split, condition
  // and session set above.
  for (const auto& [field, column] : fromColumn) d->Text(field) = col(column);
  // Ownership of the detail moves to the order entry's list.
  AddDetail(order->Details(), std::move(d));
  return 1;
}

int CXMLParser_TfxQueryAll::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  CParserEngine engine(1);
  engine.SetFormatter(fmt);
  // No sort is registered for this page. Passing kDetails is what gives the sub-rows their field
  // table.
  if (!engine.ParseResult(result, kRows, this, kParseRecords, kDetails)) return 0;
  engine.GiveRecordsTo(fmt);
  return 1;
}
