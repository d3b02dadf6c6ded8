#include "plugins/tradeservice/stock/QuerySAAll.h"

#include <memory>

#include "plugins/tradeservice/ResultIOrder.h"
#include "plugins/tradeservice/ResultIOrderDetail.h"
#include "plugins/tradeservice/stock/StockCommon.h"

using namespace stock;

namespace {
const ParseField kRows[] = {
    {"AID", 1, 0, -1},       {"TDate", 1, 1, -1},      {"SAOID", 1, 2, -1},     {"TT", 1, 7, -1},
    {"OT", 1, 8, -1},        {"StockID", 1, 10, -1},   {"Qtotal", 1, 11, -1},   {"Price", 1, 12, -1},
    {"PriceType", 1, 13, -1}, {"Qexec", 1, 14, -1},    {"Qmatched", 1, 15, -1}, {"AvgPrice", 1, 16, -1},
    {"Code", 1, 17, -1},     {"CodeMsg", 1, 18, -1},   {"Source", 1, 20, -1},   {"PayType", 1, 21, -1},
    {"PromoteBroker", 1, 22, -1}, {"State", 1, 25, -1}, {"StateMsg", 1, 26, -1}, {"TTime", 1, 27, -1},
    {"TQty", 1, 28, -1},     {"TSec", 1, 29, -1},      {"ServerID", 1, 30, -1}, {"PID", 1, 31, -1},
    {"CreateTime", 1, -1, 0}, {"ExecTime", 1, -1, 1},  {"BS", 1, -1, 2},        {"CanCancel", 1, -1, 3},
    {"UpdateTime", 1, -1, 4}, {"", 0, 0, 0}};
const ParseField kDetails[] = {{"Qexec", 1, 5, -1},     {"OrderNo", 1, 6, -1},    {"Code", 1, 7, -1},
                               {"CodeMsg", 1, 8, -1},   {"Action", 1, -1, 0},     {"CreateTime", 1, -1, 1},
                               {"UpdateTime", 1, -1, 2}, {"", 0, 0, 0}};
}  // namespace

TSTextList CXMLParser_QuerySAAll::BuildParameterRecord(const TSTextList& setIn, const std::vector<TSTextList>*,
                                                       CTarvFmt*) {
  TSTextList set = setIn;
  Need(set, 1);
  set[0] = '1';
  return set;
}

int CXMLParser_QuerySAAll::OnRowEnd(pugi::xml_node, int, int rowIndex, IParserContext* engine) {
  TimeParts created = SplitShort(Raw(engine, 0));
  TimeParts executed = SplitShort(Raw(engine, 1));
  TimeParts updated = SplitShort(Raw(engine, 4));
  std::string side = SideToCode(Raw(engine, 2));
  std::string flags = FlagsToMask(Raw(engine, 3), "", "");
  if (created.ok) {
    Set(engine, 3, created.date);
    Set(engine, 4, created.time);
  }
  if (executed.ok) {
    Set(engine, 5, executed.date);
    Set(engine, 6, executed.time);
  }
  Set(engine, 9, side);
  Set(engine, 19, flags);
  if (updated.ok) {
    Set(engine, 23, updated.date);
    Set(engine, 24, updated.time);
  }
  m_entry = nullptr;
  m_entryRow = -1;
  TSResultData* cache = Cache(engine);
  if (!cache) return 1;
  auto e = std::make_unique<CResultIOrder>();
  const int fields[][2] = {{1, 0},   {8, 7},   {9, 10},  {11, 8},  {12, 13}, {13, 12}, {14, 11}, {15, 2},
                           {17, 15}, {24, 25}, {25, 26}, {27, 20}, {29, 17}, {30, 18}, {33, 21}, {34, 16},
                           {40, 22}, {42, 27}, {46, 28}, {47, 29}, {50, 0},  {51, 1},  {54, 14}, {55, 30},
                           {56, 31}};
  for (const auto& [text, field] : fields) e->Text(text) = Field(engine, field);
  e->Text(10) = side;
  e->Text(20) = flags;
  e->Text(21) = created.date;
  e->Text(22) = created.time;
  e->Text(23) = IsOpenStateSA(e->Text(24));
  e->Text(32) = Dec(Num(e->Text(54)) - Num(e->Text(17)));
  e->Text(35) = updated.date;
  e->Text(36) = updated.time;
  e->Text(52) = executed.date;
  e->Text(53) = executed.time;
  m_entry = e.get();
  m_entryRow = rowIndex;
  cache->rows.push_back(std::move(e));
  return 1;
}

int CXMLParser_QuerySAAll::OnDetailEnd(pugi::xml_node, int, int rowIndex, int, IParserContext* engine) {
  std::string action = DetailRaw(engine, 0);
  CheckMatchStatus(action);
  TimeParts created = SplitShort(DetailRaw(engine, 1));
  TimeParts updated = SplitShort(DetailRaw(engine, 2));
  SetDetail(engine, 0, action);
  if (created.ok) {
    SetDetail(engine, 1, created.date);
    SetDetail(engine, 2, created.time);
  }
  if (updated.ok) {
    SetDetail(engine, 3, updated.date);
    SetDetail(engine, 4, updated.time);
  }
  if (!m_entry || m_entryRow != rowIndex) return 1;
  auto d = std::make_unique<CResultIOrderDetail>();
  d->Text(1) = action;
  d->Text(2) = created.date;
  d->Text(5) = created.time;
  d->Text(15) = engine->GetDetailField(6);
  d->Text(20) = engine->GetDetailField(7);
  d->Text(21) = engine->GetDetailField(8);
  d->Text(26) = Raw(engine, 2);
  d->Text(30) = engine->GetDetailField(5);
  AddDetail(m_entry->Details(), std::move(d));
  return 1;
}

int CXMLParser_QuerySAAll::Compare(const int*, pugi::xml_node a, pugi::xml_node b) { return CompareCreateTime(a, b); }

int CXMLParser_QuerySAAll::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  return ParseNewestFirst(this, result, fmt, kRows, kDetails);
}
