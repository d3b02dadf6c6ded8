/*
 * Converts order rows and their sub-rows into records and, with a result cache, into order entries
 * that own detail entries. OnRowEnd derives the open columns and then copies the row into a typed
 * entry. OnDetailEnd only serves the typed side, since the sub-row columns are output as they are
 * read. Rows are sorted by creation time through Compare.
 */
#include "plugins/tradeservice/futures/TfxQueryIAll.h"

#include <memory>

#include "plugins/tradeservice/ResultTfxIOrder.h"
#include "plugins/tradeservice/ResultTfxIOrderDetail.h"
#include "plugins/tradeservice/futures/FutureCommon.h"

using namespace future;

namespace {
// kRows refers to its slots by these names, so the numbers follow the enum on their own.
enum Slot { kBS, kBS2, kCreate, kCond, kState, kPre, kUpdate, kCanCancel, kCanExecute, kOrgId, kConfirm, kClosed,
            kCanSuspend, kReachType };
// State is listed twice on purpose of use: column 41 shows it in the record, and slot kState feeds
// the flag in column 21. The open columns, such as 7, 10, 13 to 15, 28 and 34, belong to OnRowEnd.
const ParseField kRows[] = {
    {"Date", 1, 0, -1},         {"AID", 1, 1, -1},          {"IOID", 1, 2, -1},         {"FromDate", 1, 3, -1},
    {"ProductType", 1, 4, -1},  {"CommID", 1, 5, -1},       {"CommName", 1, 6, -1},     {"CommID2", 1, 8, -1},
    {"CommName2", 1, 9, -1},    {"PriceType", 1, 11, -1},   {"Price", 1, 12, -1},       {"Offset", 1, 16, -1},
    {"Qoriginal", 1, 17, -1},   {"Qcurrent", 1, 18, -1},    {"Qmatched", 1, 19, -1},    {"Qcancel", 1, 20, -1},
    {"StateMsg", 1, 22, -1},    {"Source", 1, 23, -1},      {"AvgPrice", 1, 24, -1},    {"UpdateDate", 1, 26, -1},
    {"UpdateTime", 1, 27, -1},  {"CodeMsg", 1, 30, -1},     {"Code", 1, 31, -1},        {"EndDate", 1, 32, -1},
    {"TTime", 1, 33, -1},       {"ComparePrice", 1, 35, -1}, {"CompareQty", 1, 36, -1}, {"TQty", 1, 37, -1},
    {"TSec", 1, 38, -1},        {"Exch", 1, 39, -1},        {"Qfail", 1, 40, -1},       {"State", 1, 41, -1},
    {"TargetTime", 1, 42, -1},  {"BS", 1, -1, kBS},         {"BS2", 1, -1, kBS2},       {"CreateTime", 1, -1, kCreate},
    {"Cond", 1, -1, kCond},     {"State", 1, -1, kState},   {"IsPreOrder", 1, -1, kPre}, {"UpdateTime", 1, -1, kUpdate},
    {"CanCancel", 1, -1, kCanCancel}, {"CanExecute", 1, -1, kCanExecute}, {"OrgID", 1, -1, kOrgId},
    {"ConfirmTime", 1, -1, kConfirm}, {"Closed", 1, -1, kClosed}, {"CanSuspend", 1, -1, kCanSuspend},
    {"ReachType", 1, -1, kReachType}, {"", 1, -1, -1}};
// The position in this list is the detail column, and four more is the typed field: BS at position
// 7 becomes field 11. Inserting a name shifts everything behind it.
const char* const kDetailNames[] = {
    "AID",      "TDate",    "OrderNo",  "TT",          "ProductType", "CommID",  "CommName", "BS",
    "CommID2",  "CommName2", "BS2",     "PriceType",   "Price",       "CreateTime", "Cond",  "Offset",
    "Qoriginal", "Qcurrent", "Qmatched", "ConfirmTime", "Code",       "CodeMsg", "Source",   "OrgID",
    "UpdateTime", "State",  "StateMsg", "LastStatus"};
// Has to equal the number of names above, because both the table constructor and OnDetailEnd loop
// up to it.
constexpr int kDetailColumns = 28;
constexpr int kNewestFirst = -1;
constexpr const char* kReachOn = "10";

// Builds the detail field table from the name list, with each name going to the column of its
// position and no hidden slots. The extra element holds the empty name that ends the table.
struct DetailTable {
  ParseField fields[kDetailColumns + 1];
  DetailTable() {
    for (int i = 0; i < kDetailColumns; ++i) fields[i] = {kDetailNames[i], 1, i, -1};
    fields[kDetailColumns] = {"", 1, -1, -1};
  }
};
const DetailTable kDetails;
}  // namespace

int CXMLParser_TfxQueryIAll::Compare(const int*, pugi::xml_node a, pugi::xml_node b) { return CompareCreateTime(a, b); }

int CXMLParser_TfxQueryIAll::OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) {
  Set(engine, 7, SideCode(Raw(engine, kBS)));
  Set(engine, 10, SideCode(Raw(engine, kBS2)));
  TimeParts created = SplitShort(Raw(engine, kCreate));
  SetSplit(engine, created, 13, 14);
  Set(engine, 15, CondCode(Raw(engine, kCond)));
  // Column 21 is an open-state flag here, whereas the day's order page puts a failed flag in the
  // same column.
  Set(engine, 21, CXMLParser::IsOpenState(Raw(engine, kState)));
  Set(engine, 25, YesFlag(Raw(engine, kPre)));
  // Three permissions packed as bits: 1 for cancel, 2 for execute, 4 for suspend. Cancel and
  // suspend without execute gives 5.
  Set(engine, 28, Dec((IsY(Raw(engine, kCanCancel)) ? 1 : 0) | (IsY(Raw(engine, kCanExecute)) ? 2 : 0) |
                      (IsY(Raw(engine, kCanSuspend)) ? 4 : 0)));
  Set(engine, 29, Field(engine, 3));
  // Reach type 10 gives 1; any other value, including an empty one, gives 0.
  Set(engine, 34, Raw(engine, kReachType) == kReachOn ? "1" : "0");

  TSResultData* cache = Cache(engine);
  if (!cache) return 1;
  auto e = std::make_unique<CResultTfxIOrder>();
  const int fromColumn[][2] = {{1, 1},   {5, 0},   {6, 3},   {7, 32},  {8, 4},   {9, 5},   {10, 6},  {11, 7},
                               {12, 11}, {13, 12}, {14, 17}, {15, 16}, {16, 15}, {17, 8},  {18, 9},  {19, 10},
                               {20, 25}, {21, 2},  {22, 19}, {23, 20}, {24, 28}, {27, 21}, {29, 22}, {31, 23},
                               {33, 18}, {35, 24}, {36, 26}, {37, 27}, {38, 42}, {41, 31}, {42, 30}, {44, 33},
                               {45, 34}, {46, 35}, {47, 36}, {48, 37}, {49, 38}, {50, 39}, {51, 40}, {52, 41}};
  // Copies finished columns, so it must follow the Set calls: field 24 takes the permission bits
  // of column 28 and field 45 the reach flag of column 34.
  for (const auto& [field, column] : fromColumn) e->Text(field) = Field(engine, column);
  // Taken from the split itself and not from columns 13 and 14.
  e->Text(25) = created.date;
  e->Text(26) = created.time;
  e->Text(28) = Raw(engine, kState);
  e->Text(34) = Difference(Field(engine, 18), Field(engine, 19));
  cache->rows.push_back(std::move(e));
  return 1;
}

int CXMLParser_TfxQueryIAll::OnDetailEnd(pugi::xml_node, int, int rowIndex, int, IParserContext* engine) {
  CResultTfxIOrder* order = Entry<CResultTfxIOrder>(engine, rowIndex);
  // Leaving early loses nothing in the record, as no detail column is derived here.
  if (!order) return 1;
  auto d = std::make_unique<CResultTfxIOrderDetail>();
  // Detail columns 0 to 27 become typed fields 4 to 31 unchanged; the sides are not passed through
  // SideCode as they are for the order row.
  for (int i = 0; i < kDetailColumns; ++i) d->Text(4 + i) = engine->GetDetailField(i);
  AddDetail(order->Details(), std::move(d));
  return 1;
}

int CXMLParser_TfxQueryIAll::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  CParserEngine engine(1);
  engine.SetFormatter(fmt);
  engine.SetSort(this, 1, kNewestFirst);
  // The sort is registered before this call, and a failed parse hands no records to the formatter.
  if (!engine.ParseResult(result, kRows, this, kParseRecords, kDetails.fields)) return 0;
  engine.GiveRecordsTo(fmt);
  return 1;
}
