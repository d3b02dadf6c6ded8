#include "plugins/tradeservice/stock/QueryIAll.h"

#include <memory>

#include "plugins/tradeservice/ResultIOrder.h"
#include "plugins/tradeservice/ResultIOrderDetail.h"
#include "plugins/tradeservice/stock/StockCommon.h"

using namespace stock;

namespace {
const ParseField kRows[] = {
    {"EndDate", 1, 0, -1},     {"TT", 1, 1, -1},          {"StockID", 1, 2, -1},      {"OT", 1, 4, -1},
    {"PriceType", 1, 5, -1},   {"Price", 1, 6, -1},       {"Qoriginal", 1, 7, -1},    {"IOID", 1, 8, -1},
    {"FromDate", 1, 9, -1},    {"Qcancel", 1, 11, -1},    {"StateMsg", 1, 16, -1},    {"IOID", 1, 17, -1},
    {"Source", 1, 18, -1},     {"CodeMsg", 1, 19, -1},    {"IOID", 1, 20, -1},        {"AID", 1, 21, -1},
    {"Qcurrent", 1, 22, -1},   {"PayType", 1, 23, -1},    {"AvgPrice", 1, 24, -1},    {"UpdateDate", 1, 25, -1},
    {"UpdateTime", 1, 26, -1}, {"Code", 1, 27, -1},       {"PromoteBroker", 1, 28, -1}, {"TTime", 1, 29, -1},
    {"ComparePrice", 1, 31, -1}, {"CompareQty", 1, 32, -1}, {"TQty", 1, 33, -1},      {"TSec", 1, 34, -1},
    {"Exch", 1, 35, -1},       {"Date", 1, 36, -1},       {"Qfail", 1, 37, -1},       {"State", 1, 38, -1},
    {"TargetTime", 1, 39, -1}, {"BS", 1, -1, 0},          {"Qmatched", 1, -1, 2},     {"Qnext", 1, -1, 3},
    {"CanCancel", 1, -1, 4},   {"CanExecute", 1, -1, 5},  {"CreateTime", 1, -1, 6},   {"State", 1, -1, 7},
    {"UpdateTime", 1, -1, 8},  {"Closed", 1, -1, 9},      {"ConfirmTime", 1, -1, 10}, {"CanSuspend", 1, -1, 11},
    {"ReachType", 1, -1, 13},  {"", 0, 0, 0}};
const ParseField kDetails[] = {
    {"AID", 1, 0, -1},        {"CreateTime", 1, 1, -1}, {"TDate", 1, 2, -1},        {"TT", 1, 3, -1},
    {"OT", 1, 4, -1},         {"Closed", 1, 5, -1},     {"BS", 1, 6, -1},           {"StockID", 1, 7, -1},
    {"Qoriginal", 1, 8, -1},  {"Price", 1, 9, -1},      {"PriceType", 1, 10, -1},   {"OrderNo", 1, 11, -1},
    {"Qcurrent", 1, 12, -1},  {"Qnext", 1, 13, -1},     {"Qmatched", 1, 14, -1},    {"ConfirmTime", 1, 15, -1},
    {"Code", 1, 16, -1},      {"CodeMsg", 1, 17, -1},   {"Source", 1, 18, -1},      {"PayType", 1, 19, -1},
    {"PromoteBroker", 1, 20, -1}, {"AvgPrice", 1, 21, -1}, {"UpdateTime", 1, 22, -1}, {"State", 1, 23, -1},
    {"LastStatus", 1, 24, -1}, {"StateMsg", 1, 25, -1}, {"", 0, 0, 0}};
const char* const kReached = "10";
}  // namespace

int CXMLParser_QueryIAll::OnRowEnd(pugi::xml_node, int, int rowIndex, IParserContext* engine) {
  std::string side = SideToCode(Raw(engine, 0));
  std::string flags = FlagsToMask(Raw(engine, 4), Raw(engine, 5), Raw(engine, 11));
  TimeParts created = SplitShort(Raw(engine, 6));
  std::string open = IsOpenState(Raw(engine, 7));
  std::string reached = Raw(engine, 13) == kReached ? "1" : "0";
  Set(engine, 3, side);
  Set(engine, 10, Raw(engine, 2));
  Set(engine, 12, flags);
  if (created.ok) {
    Set(engine, 13, created.date);
    Set(engine, 14, created.time);
  }
  Set(engine, 15, open);
  Set(engine, 30, reached);
  m_entry = nullptr;
  m_entryRow = -1;
  TSResultData* cache = Cache(engine);
  if (!cache) return 1;
  auto e = std::make_unique<CResultIOrder>();
  const int fields[][2] = {{1, 21},  {5, 36},  {6, 9},   {7, 0},   {8, 1},   {9, 2},   {11, 4},  {12, 5},
                           {13, 6},  {14, 7},  {15, 8},  {18, 37}, {19, 11}, {25, 16}, {26, 17}, {27, 18},
                           {29, 27}, {30, 19}, {31, 22}, {33, 23}, {34, 24}, {35, 25}, {36, 26}, {37, 39},
                           {40, 28}, {42, 29}, {44, 31}, {45, 32}, {46, 33}, {47, 34}, {48, 35}, {49, 38}};
  for (const auto& [text, field] : fields) e->Text(text) = Field(engine, field);
  e->Text(10) = side;
  e->Text(17) = Raw(engine, 2);
  e->Text(20) = flags;
  e->Text(21) = created.date;
  e->Text(22) = created.time;
  e->Text(23) = open;
  e->Text(24) = Raw(engine, 7);
  e->Text(32) = Dec(Num(Field(engine, 22)) - Num(Raw(engine, 2)));
  e->Text(43) = reached;
  m_entry = e.get();
  m_entryRow = rowIndex;
  cache->rows.push_back(std::move(e));
  return 1;
}

int CXMLParser_QueryIAll::OnDetailEnd(pugi::xml_node, int, int rowIndex, int, IParserContext* engine) {
  if (!m_entry || m_entryRow != rowIndex) return 1;
  auto d = std::make_unique<CResultIOrderDetail>();
  for (int f = 0; f <= 25; ++f) d->Text(4 + f) = engine->GetDetailField(f);
  AddDetail(m_entry->Details(), std::move(d));
  return 1;
}

int CXMLParser_QueryIAll::Compare(const int*, pugi::xml_node a, pugi::xml_node b) { return CompareCreateTime(a, b); }

int CXMLParser_QueryIAll::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  return ParseNewestFirst(this, result, fmt, kRows, kDetails);
}
