#include "plugins/tradeservice/stock/RtPosition.h"

#include <algorithm>
#include <memory>

#include "plugins/tradeservice/ResultHolding.h"
#include "plugins/tradeservice/XmlDoc.h"
#include "plugins/tradeservice/stock/StockCommon.h"

using namespace stock;

namespace {
#define QTY_GROUP(n, first)                                                                                  \
  {"Qty" #n "Info1", 1, -1, (first)}, {"Qty" #n "Info2", 1, -1, (first) + 1},                               \
      {"Qty" #n "Info3", 1, -1, (first) + 2}, {"Qty" #n "Info4", 1, -1, (first) + 3},                       \
      {"Qty" #n "Info5", 1, -1, (first) + 4}, {"Qty" #n "Info6", 1, -1, (first) + 5}
const ParseField kFullRows[] = {
    {"Type", 1, 0, -1},       {"StockID", 1, 1, -1},    {"Qty1Info1", 1, 9, -1},  {"Qty1Info2", 1, 11, -1},
    {"Qty1Info4", 1, 12, -1}, {"Qty1Info3", 1, 13, -1}, {"Qty1Info5", 1, 14, -1}, {"Qty1Info6", 1, 15, -1},
    {"Qty2Info1", 1, 16, -1}, {"Qty2Info2", 1, 18, -1}, {"Qty2Info4", 1, 19, -1}, {"Qty2Info3", 1, 20, -1},
    {"Qty2Info5", 1, 21, -1}, {"Qty2Info6", 1, 22, -1}, {"StockName", 1, 23, -1}, {"RefPrice", 1, 24, -1},
    {"AMT", 1, 25, -1},       {"AvgPrice", 1, 26, -1},  {"Cost", 1, 27, -1},      {"DayTrade", 1, 28, -1},
    {"sflag", 1, 29, -1},     {"QtyToday", 1, -1, 0},   QTY_GROUP(0, 1),          QTY_GROUP(3, 7),
    {"", 1, -1, -1}};
const ParseField kShortRows[] = {
    {"Type", 1, 0, -1},     {"StockID", 1, 1, -1},  {"StockName", 1, 2, -1}, {"QtyToday", 1, -1, 0},
    QTY_GROUP(0, 1),        QTY_GROUP(3, 7),        QTY_GROUP(1, 13),        QTY_GROUP(2, 19),
    {"RefPrice", 1, -1, 25}, {"AMT", 1, -1, 26},    {"AvgPrice", 1, -1, 27}, {"Cost", 1, -1, 28},
    {"DayTrade", 1, -1, 29}, {"sflag", 1, -1, 30},  {"", 1, -1, -1}};
#undef QTY_GROUP
constexpr int kAscending = 1;

// One row's quantity texts: q[n][k] is the attribute "Qty" n "Info" k, whichever way the mode read it.
struct Quantities {
  std::string q[4][7];
  long N(int n, int k) const { return Num(q[n][k]); }
};
}  // namespace

int CXMLParser_RtPosition::Compare(const int*, pugi::xml_node a, pugi::xml_node b) {
  return XmlAttrText(a, "StockID", "").compare(XmlAttrText(b, "StockID", ""));
}

int CXMLParser_RtPosition::OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) {
  Quantities v;
  for (int k = 1; k <= 6; ++k) {
    v.q[0][k] = Raw(engine, k);
    v.q[3][k] = Raw(engine, 6 + k);
  }
  std::string name, extra[6];  // RefPrice, AMT, AvgPrice, Cost, DayTrade, sflag
  if (m_mode != 0) {
    const int q1[7] = {0, 9, 11, 13, 12, 14, 15};
    const int q2[7] = {0, 16, 18, 20, 19, 21, 22};
    for (int k = 1; k <= 6; ++k) {
      v.q[1][k] = Field(engine, q1[k]);
      v.q[2][k] = Field(engine, q2[k]);
    }
    name = Field(engine, 23);
    for (int i = 0; i < 6; ++i) extra[i] = Field(engine, 24 + i);
  } else {
    for (int k = 1; k <= 6; ++k) {
      v.q[1][k] = Raw(engine, 12 + k);
      v.q[2][k] = Raw(engine, 18 + k);
    }
    name = Field(engine, 2);
    for (int i = 0; i < 6; ++i) extra[i] = Raw(engine, 25 + i);
  }
  auto both = [&v](int k) { return v.N(0, k) + v.N(3, k); };
  long f2 = both(1) + both(6);
  long f3 = f2 + both(4) - both(5);
  long f10 = v.N(1, 1) + v.N(1, 4) - std::min(v.N(1, 4), v.N(2, 5)) - v.N(1, 5);
  long f17 = v.N(2, 1) + v.N(2, 5) - std::min(v.N(2, 5), v.N(1, 4)) - v.N(2, 4);
  const std::string computed[7] = {Dec(f2), Dec(f3), Dec(both(2)), Dec(both(4)), Dec(both(3)), Dec(both(5)),
                                   Dec(both(6))};  // F2 to F8
  if (m_mode != 0) {
    for (int i = 0; i < 7; ++i) Set(engine, 2 + i, computed[i]);
    Set(engine, 10, Dec(f10));
    Set(engine, 17, Dec(f17));
  }

  TSResultData* cache = Cache(engine);
  if (!cache) return 1;
  auto e = std::make_unique<CResultHolding>();
  e->Text(6) = Field(engine, 0);
  e->Text(7) = Field(engine, 1);
  e->Text(8) = name;
  for (int i = 0; i < 7; ++i) e->Text(9 + i) = computed[i];
  // 16 to 29 follow the columns F9 to F22: group 1 then group 2, each as info 1, net, 2, 4, 3, 5, 6.
  const int order[6] = {1, 2, 4, 3, 5, 6};
  for (int g = 1; g <= 2; ++g) {
    int base = g == 1 ? 16 : 23;
    e->Text(base) = v.q[g][1];
    e->Text(base + 1) = Dec(g == 1 ? f10 : f17);
    for (int i = 1; i < 6; ++i) e->Text(base + 1 + i) = v.q[g][order[i]];
  }
  e->Text(30) = extra[0];
  for (int i = 1; i < 6; ++i) e->Text(31 + i) = extra[i];
  cache->rows.push_back(std::move(e));
  return 1;
}

int CXMLParser_RtPosition::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  CParserEngine engine(1);
  engine.SetFormatter(fmt);
  engine.SetSort(this, 1, kAscending);
  if (!engine.ParseResult(result, m_mode != 0 ? kFullRows : kShortRows, this, kParseRecords, nullptr)) return 0;
  engine.GiveRecordsTo(fmt);
  return 1;
}
