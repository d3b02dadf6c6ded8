/*
 * Sets a conditional order and reads back its id, date and mode. BuildParameterRecord checks the
 * account, fills a cache entry from the caller's codes and only then converts the side for
 * sending. ParseData reads the answer through kRows, and OnRowEnd completes the entry. The other
 * columns are parsed as values that this code does not use.
 */
#include "plugins/tradeservice/stock/IOrder.h"

#include "plugins/tradeservice/ResultIOrder.h"
#include "plugins/tradeservice/stock/ConditionalEntry.h"
#include "plugins/tradeservice/stock/StockCommon.h"

using namespace stock;

namespace {
const ParseField kRows[] = {
    {"IOID", 1, 1, -1},        {"Date", 1, 2, -1},        {"Mode", 1, -1, 0},        {"IsPreOrder", 1, -1, 1},
    {"UpdateTime", 1, -1, 2},  {"Type", 1, -1, 3},        {"CreateTime", 1, -1, 4},  {"TT", 1, -1, 5},
    {"OT", 1, -1, 6},          {"Closed", 1, -1, 7},      {"BS", 1, -1, 8},          {"StockID", 1, -1, 9},
    {"Qoriginal", 1, -1, 10},  {"Price", 1, -1, 11},      {"PriceType", 1, -1, 12},  {"Qcurrent", 1, -1, 13},
    {"Qnext", 1, -1, 14},      {"Qmatched", 1, -1, 15},   {"ConfirmTime", 1, -1, 16}, {"Code", 1, -1, 17},
    {"CodeMsg", 1, -1, 18},    {"CanCancel", 1, -1, 19},  {"CanExecute", 1, -1, 20}, {"Source", 1, -1, 21},
    {"PayType", 1, -1, 22},    {"AvgPrice", 1, -1, 23},   {"State", 1, -1, 24},      {"StateMsg", 1, -1, 25},
    {"PromoteBroker", 1, -1, 26}, {"CanSuspend", 1, -1, 27}, {"TTime", 1, -1, 28},   {"ReachType", 1, -1, 29},
    {"ComparePrice", 1, -1, 30}, {"CompareQty", 1, -1, 31}, {"TQty", 1, -1, 32},     {"TSec", 1, -1, 33},
    {"Exch", 1, -1, 34},       {"", 0, 0, 0}};
constexpr size_t kMinFields = 5;
// The entry reads up to set[18], while the request alone needs only the side at set[4].
constexpr size_t kMinCachedFields = 19;
constexpr size_t kSideField = 4;
}  // namespace

TSTextList CXMLParser_IOrder::BuildParameterRecord(const TSTextList& setIn, const std::vector<TSTextList>* accounts,
                                                   CTarvFmt* fmt) {
  NeedAccount(accounts);
  TSTextList set = setIn;
  AddCacheEntry<CResultIOrder>(fmt, set, kMinCachedFields, [&](CResultIOrder& e) {
    long kind = Num(set[2]);
    e.Text(1) = accounts->front().at(1);
    const int echo[][2] = {{6, 0}, {7, 1}, {8, 2}, {9, 5}, {10, 4}, {11, 3}};
    EchoSet(e, set, echo);
    // For lot kinds the entry stores units: "2" with a lot size of 1000 becomes "2000". Other
    // kinds keep the caller's text.
    e.Text(14) = IsLotKind(kind) ? Dec(Num(set[6]) * LotSize(*this, set[5])) : set[6];
    if (kind == 5) e.Text(33) = set[11];
    // Texts 42 to 48 come from fields 12 to 18: t = 42 reads set[12].
    for (int t = 42; t <= 48; ++t) e.Text(t) = set[static_cast<size_t>(t - 30)];
  });
  Need(set, kMinFields);
  set[kSideField] = SideToText(set[kSideField]);
  return set;
}

int CXMLParser_IOrder::OnRowEnd(pugi::xml_node, int, int rowIndex, IParserContext* engine) {
  return CompleteConditionalEntry(engine, rowIndex);
}

int CXMLParser_IOrder::ParseData(pugi::xml_node result, CTarvFmt* fmt) { return ParseTable(result, fmt, kRows); }
