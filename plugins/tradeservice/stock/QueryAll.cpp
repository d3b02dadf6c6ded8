#include "plugins/tradeservice/stock/QueryAll.h"

#include <memory>

#include "plugins/tradeservice/ResultOrder.h"
#include "plugins/tradeservice/ResultStockOrderDetail.h"
#include "plugins/tradeservice/stock/OrderActionFields.h"
#include "plugins/tradeservice/stock/StockCommon.h"

using namespace stock;

namespace {
const ParseField kRows[] = {
    {"TDate", 1, 0, -1},      {"TT", 1, 1, -1},           {"StockID", 1, 2, -1},      {"OT", 1, 4, -1},
    {"PriceType", 1, 5, -1},  {"Price", 1, 6, -1},        {"Qoriginal", 1, 7, -1},    {"OrderNo", 1, 8, -1},
    {"StateMsg", 1, 16, -1},  {"OID", 1, 17, -1},         {"Source", 1, 18, -1},      {"CodeMsg", 1, 19, -1},
    {"OID", 1, 20, -1},       {"AID", 1, 21, -1},         {"Qcurrent", 1, 22, -1},    {"PayType", 1, 23, -1},
    {"AvgPrice", 1, 24, -1},  {"Code", 1, 27, -1},        {"PromoteBroker", 1, 28, -1}, {"Amt", 1, 29, -1},
    {"CID", 1, 30, -1},       {"ROID", 1, 33, -1},        {"BS", 1, -1, 0},           {"IsPreOrder", 1, -1, 1},
    {"Qmatched", 1, -1, 2},   {"Qnext", 1, -1, 3},        {"CanCancel", 1, -1, 4},    {"CanModify", 1, -1, 5},
    {"CreateTime", 1, -1, 6}, {"State", 1, -1, 7},        {"UpdateTime", 1, -1, 8},   {"Closed", 1, -1, 9},
    {"ConfirmTime", 1, -1, 10}, {"CanHigh", 1, -1, 11},   {"Cond", 1, -1, 12},        {"", 0, 0, 0}};
constexpr size_t kDealKindField = 0;
constexpr size_t kFilterField = 4;
}  // namespace

TSTextList CXMLParser_QueryAll::BuildParameterRecord(const TSTextList& setIn, const std::vector<TSTextList>*,
                                                     CTarvFmt*) {
  TSTextList set = setIn;
  Need(set, 1);
  long kind = Num(set[kDealKindField]);
  if (kind == 5 || kind == 6) {
    set[kDealKindField] = '1';
  } else {
    set[kDealKindField].clear();
  }
  if (set.size() > kFilterField && Num(set[kFilterField]) == 0) set[kFilterField].clear();
  return set;
}

int CXMLParser_QueryAll::OnRowEnd(pugi::xml_node, int, int rowIndex, IParserContext* engine) {
  // Every row of a large answer passes here: the engine's texts are read in place, not copied first.
  auto raw = [engine](int n) { return engine->GetValue(n); };
  auto field = [engine](int n) { return engine->GetField(n); };
  std::string side = SideToCode(raw(0));
  const char* mark = IsY(raw(1)) ? "1" : "0";
  std::string matched = raw(2);
  Set(engine, 3, side);
  engine->SetField(9, mark);
  Set(engine, 10, matched);
  std::string reduced = RemainByStatus(field(7), raw(3), field(22), raw(7));
  std::string flags = FlagsToMask(raw(4), raw(5), raw(11));
  Set(engine, 11, reduced);
  Set(engine, 12, flags);
  TimeParts created = SplitMs(raw(6));
  if (created.ok) {
    Set(engine, 13, created.date);
    Set(engine, 14, created.time);
    Set(engine, 35, created.fraction);
  }
  std::string failed = IsErrorState(raw(7));
  Set(engine, 15, failed);
  TimeParts updated = SplitMs(raw(8));
  if (updated.ok) {
    Set(engine, 25, updated.date);
    Set(engine, 26, updated.time);
    Set(engine, 36, updated.fraction);
  }
  TimeParts confirmed = SplitMs(raw(10));  // written empty when it cannot be split
  Set(engine, 31, confirmed.date);
  Set(engine, 32, confirmed.time);
  Set(engine, 37, confirmed.fraction);
  std::string cond = CondToCode(raw(12));
  Set(engine, 34, cond);

  m_entry = nullptr;
  m_entryRow = -1;
  TSResultData* cache = Cache(engine);
  if (!cache) return 1;
  // The entry is built from this row's own values: a split that gave nothing leaves its texts empty.
  auto e = std::make_unique<CResultOrder>();
  e->Text(1) = field(21);
  const int plain[][2] = {{5, 0},   {6, 1},   {7, 2},   {9, 4},   {10, 5},  {11, 6},  {12, 7},  {13, 8},
                          {22, 16}, {23, 17}, {24, 33}, {25, 18}, {26, 30}, {27, 27}, {28, 19}, {29, 22},
                          {31, 23}, {32, 24}, {37, 28}, {38, 29}};
  // A new entry's texts are empty: a field the answer left empty is not written again.
  for (const auto& [text, n] : plain) {
    if (const char* v = field(n); *v) e->Text(text) = v;
  }
  e->Text(30) = Dec(Num(field(22)) - Num(matched));
  e->Text(8) = std::move(side);
  e->Text(14) = mark;
  e->Text(15) = std::move(matched);
  e->Text(16) = std::move(reduced);
  e->Text(17) = std::move(flags);
  e->Text(18) = std::move(created.date);
  e->Text(19) = std::move(created.time);
  e->Text(44) = std::move(created.fraction);
  e->Text(20) = std::move(failed);
  e->Text(21) = raw(7);
  e->Text(33) = std::move(updated.date);
  e->Text(34) = std::move(updated.time);
  e->Text(45) = std::move(updated.fraction);
  e->Text(39) = std::move(confirmed.date);
  e->Text(40) = std::move(confirmed.time);
  e->Text(46) = std::move(confirmed.fraction);
  e->Text(41) = std::move(cond);
  m_entry = e.get();
  m_entryRow = rowIndex;
  cache->rows.push_back(std::move(e));
  return 1;
}

int CXMLParser_QueryAll::OnDetailEnd(pugi::xml_node, int, int rowIndex, int, IParserContext* engine) {
  auto raw = [engine](int n) { return engine->GetDetailValue(n); };
  std::string action = raw(0);
  CheckOrderStatus(action);
  SetDetail(engine, 0, action);
  TimeParts created = SplitMs(raw(1));
  if (created.ok) {
    SetDetail(engine, 1, created.date);
    SetDetail(engine, 2, created.time);
    SetDetail(engine, 21, created.fraction);
  }
  const int copied[][2] = {{3, 2}, {4, 3}, {5, 10}, {6, 11}, {7, 18}, {8, 19}};
  for (const auto& [field, n] : copied) engine->SetDetailField(field, raw(n));
  TimeParts confirmed = SplitMs(raw(20));
  SetDetail(engine, 9, confirmed.date);
  SetDetail(engine, 10, confirmed.time);
  SetDetail(engine, 22, confirmed.fraction);
  const std::string_view matchTime = raw(13);
  std::string fillMs = FillTimeMs(matchTime);
  SetDetail(engine, 11, std::string(matchTime.substr(0, 6)));
  SetDetail(engine, 23, fillMs);

  if (!m_entry || m_entryRow != rowIndex) return 1;
  auto d = std::make_unique<CResultStockOrderDetail>();
  d->Text(1) = std::move(action);
  // The split without fraction has the same date and time as the one above (both refuse the same texts).
  d->Text(2) = std::move(created.date);
  d->Text(3) = std::move(created.time);
  // Most actions carry a few of these values; the detail's texts start empty.
  for (int t = 4; t <= 21; ++t) {
    if (const char* v = raw(t - 2); *v) d->Text(t) = v;
  }
  d->Text(22) = std::move(confirmed.date);
  d->Text(23) = std::move(confirmed.time);
  d->Text(24) = std::move(created.fraction);
  d->Text(25) = std::move(confirmed.fraction);
  d->Text(26) = std::move(fillMs);
  AddDetail(m_entry->Details(), std::move(d));
  return 1;
}

int CXMLParser_QueryAll::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  CParserEngine engine(1);
  engine.SetFormatter(fmt);
  if (!engine.ParseResult(result, kRows, this, kParseRecords, kOrderActionFields)) return 0;
  engine.GiveRecordsTo(fmt);
  return 1;
}
