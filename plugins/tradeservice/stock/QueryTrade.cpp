#include "plugins/tradeservice/stock/QueryTrade.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "plugins/tradeservice/ResultHolding.h"
#include "plugins/tradeservice/ResultMatch.h"
#include "plugins/tradeservice/ResultOrder.h"
#include "plugins/tradeservice/ResultStockOrderDetail.h"
#include "plugins/tradeservice/XmlDoc.h"
#include "plugins/tradeservice/stock/StockCommon.h"

using namespace stock;

namespace {
#define TRADE_ORDER_COLUMNS                                                                                      \
  {"TDate", 1, -1, 0}, {"TT", 1, -1, 1}, {"StockID", 1, -1, 2}, {"BS", 1, -1, 3}, {"OT", 1, -1, 4},             \
      {"PriceType", 1, -1, 5}, {"Price", 1, -1, 6}, {"Qoriginal", 1, -1, 7}, {"OrderNo", 1, -1, 8},             \
      {"IsPreOrder", 1, -1, 9}, {"Qmatched", 1, -1, 10}, {"Qnext", 1, -1, 11}, {"CanCancel", 1, -1, 12},        \
      {"CanModify", 1, -1, 13}, {"CreateTime", 1, -1, 14}, {"State", 1, -1, 15}, {"StateMsg", 1, -1, 16},       \
      {"Code", 1, -1, 17}, {"CodeMsg", 1, -1, 18}, {"OID", 1, -1, 19}, {"Source", 1, -1, 20}, {"AID", 1, -1, 21}, \
      {"Qcurrent", 1, -1, 22}, {"PayType", 1, -1, 23}, {"AvgPrice", 1, -1, 24}, {"UpdateTime", 1, -1, 25},      \
      {"Closed", 1, -1, 26}, {"ConfirmTime", 1, -1, 27}, {"PromoteBroker", 1, -1, 28}, {"Amt", 1, -1, 29},      \
      {"CID", 1, -1, 30}, {"CanHigh", 1, -1, 31}

const ParseField kOrders1[] = {TRADE_ORDER_COLUMNS, {"ROID", 1, -1, 32}, {"Cond", 1, -1, 33}, {"", 0, 0, 0}};
const ParseField kOrders2[] = {TRADE_ORDER_COLUMNS, {"Cond", 1, -1, 32}, {"", 0, 0, 0}};
const ParseField kDetails[] = {
    {"Action", 1, -1, 0},  {"CreateTime", 1, -1, 1}, {"Qcancel", 1, -1, 2}, {"Qcurrent", 1, -1, 3},
    {"ODID", 1, -1, 4},    {"TDate", 1, -1, 5},      {"TT", 1, -1, 6},      {"StockID", 1, -1, 7},
    {"BS", 1, -1, 8},      {"OT", 1, -1, 9},         {"Price", 1, -1, 10},  {"Qmatched", 1, -1, 11},
    {"OrderNo", 1, -1, 12}, {"MatchTime", 1, -1, 13}, {"Fee", 1, -1, 14},   {"Tax", 1, -1, 15},
    {"OID", 1, -1, 16},    {"OMID", 1, -1, 17},      {"ConfirmTime", 1, -1, 18}, {"", 0, 0, 0}};
const ParseField kFills[] = {
    {"TDate", 1, -1, 0},  {"TT", 1, -1, 1},       {"StockID", 1, -1, 2}, {"BS", 1, -1, 3},   {"OT", 1, -1, 4},
    {"Price", 1, -1, 5},  {"Qmatched", 1, -1, 6}, {"OrderNo", 1, -1, 7}, {"MatchTime", 1, -1, 8},
    {"Fee", 1, -1, 9},    {"Tax", 1, -1, 10},     {"AID", 1, -1, 11},    {"OID", 1, -1, 12}, {"OMID", 1, -1, 13},
    {"StockName", 1, -1, 14}, {"Source", 1, -1, 15}, {"CID", 1, -1, 16}, {"Cond", 1, -1, 17}, {"", 0, 0, 0}};

// The holding tables: slot 0 is Type (first class) or TT (second), then symbol, name and the four quantity
// groups Qty0, Qty3, Qty1, Qty2 in slots 3 to 26.
ParseField HoldingEntry(const char* name, int slot) { return ParseField{name, 1, -1, slot}; }
std::vector<ParseField> HoldingTable(bool second) {
  static const char* const kQty[] = {
      "Qty0Info1", "Qty0Info2", "Qty0Info3", "Qty0Info4", "Qty0Info5", "Qty0Info6", "Qty3Info1", "Qty3Info2",
      "Qty3Info3", "Qty3Info4", "Qty3Info5", "Qty3Info6", "Qty1Info1", "Qty1Info2", "Qty1Info3", "Qty1Info4",
      "Qty1Info5", "Qty1Info6", "Qty2Info1", "Qty2Info2", "Qty2Info3", "Qty2Info4", "Qty2Info5", "Qty2Info6"};
  std::vector<ParseField> t = {HoldingEntry(second ? "TT" : "Type", 0), HoldingEntry("StockID", 1),
                               HoldingEntry("StockName", 2)};
  for (int i = 0; i < 24; ++i) t.push_back(HoldingEntry(kQty[i], 3 + i));
  const char* const tail1[] = {"RefPrice", "AMT", "AvgPrice", "Cost", "DayTrade", "sflag", "QtyToday"};
  const char* const tail2[] = {"MarketPrice", "DayTradeQty", "DayTradeOrder", "DayTradeMatch", "QtyToday"};
  if (second) {
    for (int i = 0; i < 5; ++i) t.push_back(HoldingEntry(tail2[i], 27 + i));
  } else {
    for (int i = 0; i < 7; ++i) t.push_back(HoldingEntry(tail1[i], 27 + i));
  }
  t.push_back(ParseField{"", 0, 0, 0});
  return t;
}

enum Section { kOrders = 0, kFillsSection = 1, kHoldings = 2 };
constexpr int kBySymbol = 1;

// Qxn of the answer: quantity group x (0 to 3), info n (1 to 6), read as an integer.
long Q(IParserContext* engine, int group, int info) {
  static const int kBase[4] = {3, 15, 21, 9};  // slots of Qty0, Qty1, Qty2, Qty3
  return Num(Raw(engine, kBase[group] + info - 1));
}
}  // namespace

int CXMLParser_QueryTrade::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  static const std::vector<ParseField> kHolding1 = HoldingTable(false);
  static const std::vector<ParseField> kHolding2 = HoldingTable(true);
  for (const pugi::xpath_node& n : XmlSelectNodes(result, "/Result/Data")) {
    pugi::xml_node data = n.node();
    pugi::xml_attribute typeAttr = data.attribute("Type");
    int type = typeAttr ? static_cast<int>(Num(typeAttr.value())) : -1;
    CParserEngine engine(0);  // quiet: the answer goes to the cache only
    engine.SetFormatter(fmt);
    m_entry = nullptr;
    m_entryRow = -1;
    int ok = 1;
    if (type == kOrders) {
      ok = engine.ParseRows(data, m_second ? kOrders2 : kOrders1, this, type, kParseRecords, kDetails);
    } else if (type == kFillsSection) {
      ok = engine.ParseRows(data, kFills, this, type, kParseRecords, nullptr);
    } else if (type == kHoldings) {
      engine.SetSort(this, 1, kBySymbol);
      ok = engine.ParseRows(data, (m_second ? kHolding2 : kHolding1).data(), this, type, kParseRecords, nullptr);
    }
    if (!ok) return 0;
  }
  return 1;
}

int CXMLParser_QueryTrade::Compare(const int*, pugi::xml_node a, pugi::xml_node b) {
  return std::strcmp(a.attribute("StockID").value(), b.attribute("StockID").value());
}

int CXMLParser_QueryTrade::OnRowEnd(pugi::xml_node, int context, int rowIndex, IParserContext* engine) {
  TSResultData* cache = Cache(engine);
  if (!cache) return 1;
  if (context == kOrders) AddOrder(engine, *cache, rowIndex);
  else if (context == kFillsSection) AddFill(engine, *cache);
  else if (context == kHoldings) AddHolding(engine, *cache);
  return 1;
}

void CXMLParser_QueryTrade::AddOrder(IParserContext* engine, TSResultData& cache, int rowIndex) {
  auto e = std::make_unique<CResultOrder>();
  auto raw = [engine](int n) { return Raw(engine, n); };
  e->Text(1) = raw(21);
  e->Text(4) = "0";
  e->Text(5) = raw(0);
  e->Text(6) = raw(1);
  e->Text(7) = raw(2);
  e->Text(8) = SideToCode(raw(3));
  for (int t = 9; t <= 13; ++t) e->Text(t) = raw(t - 5);
  e->Text(14) = IsY(raw(9)) ? "1" : "0";
  e->Text(15) = raw(10);
  e->Text(16) = RemainByStatus(raw(7), raw(11), raw(22), raw(15));
  e->Text(17) = FlagsToMask(raw(12), raw(13), raw(31));
  e->Text(21) = raw(15);
  e->Text(22) = raw(16);
  e->Text(20) = IsErrorState(e->Text(21));
  e->Text(23) = raw(19);
  e->Text(25) = raw(20);
  e->Text(26) = raw(30);
  e->Text(27) = raw(17);
  e->Text(28) = raw(18);
  e->Text(29) = raw(22);
  e->Text(30) = Dec(Num(e->Text(29)) - Num(e->Text(15)));
  e->Text(31) = raw(23);
  e->Text(32) = raw(24);
  e->Text(37) = raw(28);
  e->Text(38) = raw(29);
  if (m_second) {
    TimeParts c = SplitShort(raw(14)), u = SplitShort(raw(25)), k = SplitShort(raw(27));
    e->Text(18) = c.date, e->Text(19) = c.time;
    e->Text(33) = u.date, e->Text(34) = u.time;
    e->Text(39) = k.date, e->Text(40) = k.time;
    e->Text(41) = CondToCode(raw(32));
  } else {
    TimeParts c = SplitMs(raw(14)), u = SplitMs(raw(25)), k = SplitMs(raw(27));
    e->Text(18) = c.date, e->Text(19) = c.time, e->Text(44) = c.fraction;
    e->Text(33) = u.date, e->Text(34) = u.time, e->Text(45) = u.fraction;
    e->Text(39) = k.date, e->Text(40) = k.time, e->Text(46) = k.fraction;
    e->Text(24) = raw(32);
    e->Text(41) = CondToCode(raw(33));
  }
  m_entry = e.get();
  m_entryRow = rowIndex;
  cache.rows.push_back(std::move(e));
}

void CXMLParser_QueryTrade::AddFill(IParserContext* engine, TSResultData& cache) {
  auto e = std::make_unique<CResultMatch>();
  auto raw = [engine](int n) { return Raw(engine, n); };
  e->Text(1) = raw(11);
  e->Text(4) = "1";
  e->Text(5) = raw(0);
  e->Text(6) = raw(1);
  e->Text(7) = raw(2);
  e->Text(8) = raw(14);
  e->Text(9) = SideToCode(raw(3));
  e->Text(10) = raw(4);
  e->Text(11) = raw(5);
  e->Text(12) = raw(6);
  e->Text(13) = MultiplyText(raw(5), raw(6));
  e->Text(14) = raw(7);
  e->Text(15) = raw(0);
  e->Text(16) = FillTime(raw(8));
  e->Text(17) = raw(9);
  e->Text(18) = raw(10);
  e->Text(19) = raw(12);
  e->Text(20) = raw(13);
  e->Text(21) = raw(15);
  e->Text(22) = raw(16);
  e->Text(24) = CondToCode(raw(17));
  if (!m_second) e->Text(25) = FillTimeMs(raw(8));
  cache.rows.push_back(std::move(e));
}

void CXMLParser_QueryTrade::AddHolding(IParserContext* engine, TSResultData& cache) {
  auto e = std::make_unique<CResultHolding>();
  auto S = [engine](int n) { return Q(engine, 0, n) + Q(engine, 3, n); };
  e->Text(4) = "2";
  e->Text(6) = Raw(engine, 0);
  e->Text(7) = Raw(engine, 1);
  e->Text(8) = Raw(engine, 2);
  long first = m_second ? S(1) : S(1) + S(6);
  long firstNet = m_second ? (Q(engine, 0, 1) + Q(engine, 0, 4) - Q(engine, 0, 5)) +
                                 (Q(engine, 3, 1) + Q(engine, 3, 4) - Q(engine, 3, 5))
                           : S(1) + S(6) + S(4);
  long q11 = Q(engine, 1, 1), q14 = Q(engine, 1, 4), q15 = Q(engine, 1, 5);
  long q21 = Q(engine, 2, 1), q24 = Q(engine, 2, 4), q25 = Q(engine, 2, 5);
  long secondNet = m_second ? (q15 < q25 ? q11 - q14 : q11 + q15 - q25 - q14) : q11 + q14 - std::min(q14, q25) - q15;
  long thirdNet = q21 + q25 - std::min(q25, q14) - q24;
  // Each group: Info1, net, Info2, Info4, Info3, Info5, Info6. The third group's last text is its own Info6.
  const long values[21] = {first,       firstNet,       S(2),           S(4),           S(3),           S(5),
                           S(6),        q11,            secondNet,      Q(engine, 1, 2), q14,            Q(engine, 1, 3),
                           q15,         Q(engine, 1, 6), q21,           thirdNet,       Q(engine, 2, 2), q24,
                           Q(engine, 2, 3), q25,        Q(engine, 2, 6)};
  for (int i = 0; i < 21; ++i) e->Text(9 + i) = Dec(values[i]);
  e->Text(30) = Raw(engine, 27);
  if (m_second) {
    e->Text(31) = Raw(engine, 31);
  } else {
    for (int t = 32; t <= 36; ++t) e->Text(t) = Raw(engine, t - 4);
  }
  cache.rows.push_back(std::move(e));
}

int CXMLParser_QueryTrade::OnDetailEnd(pugi::xml_node, int, int rowIndex, int, IParserContext* engine) {
  if (!m_entry || m_entryRow != rowIndex) return 1;
  auto d = std::make_unique<CResultStockOrderDetail>();
  std::string action = DetailRaw(engine, 0);
  CheckOrderStatus(action);
  d->Text(1) = action;
  TimeParts c = SplitShort(DetailRaw(engine, 1));
  d->Text(2) = c.date;
  d->Text(3) = c.time;
  for (int t = 4; t <= 19; ++t) d->Text(t) = DetailRaw(engine, t - 2);
  TimeParts k = SplitShort(DetailRaw(engine, 18));
  d->Text(22) = k.date;
  d->Text(23) = k.time;
  AddDetail(m_entry->Details(), std::move(d));
  return 1;
}
