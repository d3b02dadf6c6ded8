#include "plugins/tradeservice/hk/HKQueryMergeOrder.h"

#include <memory>

#include "plugins/tradeservice/TarvFmt.h"
#include "plugins/tradeservice/TextEncodings.h"
#include "plugins/tradeservice/XmlDoc.h"
#include "plugins/tradeservice/hk/ResultHKOrder.h"

namespace {
const ParseField kRows[] = {
    {"TDate", 1, 0, -1},      {"TT", 1, 1, -1},          {"StockID", 1, 2, -1},   {"OT", 1, 4, -1},
    {"PriceType", 1, 5, -1},  {"Price", 1, 6, -1},       {"Qoriginal", 1, 7, -1}, {"OrderNo", 1, 8, -1},
    {"StateMsg", 1, 15, -1},  {"OID", 1, 16, -1},        {"Source", 1, 17, -1},   {"OID", 1, 18, -1},
    {"Session", 1, 19, -1},   {"CodeMsg", 1, 20, -1},    {"Currency", 1, 21, -1}, {"AvgPrice", 1, 23, -1},
    {"AID", 1, 25, -1},       {"StopPrice", 1, 26, -1},  {"Fee", 1, 27, -1},      {"Qcurrent", 1, 28, -1},
    {"Code", 1, 29, -1},      {"SettleCurrency", 1, 30, -1}, {"CID", 1, 31, -1},
    {"BS", 1, -1, 0},         {"IsPreOrder", 1, -1, 1},  {"Qmatched", 1, -1, 2},  {"Qnext", 1, -1, 3},
    {"CanCancel", 1, -1, 4},  {"CanModify", 1, -1, 5},   {"CreateTime", 1, -1, 6}, {"State", 1, -1, 7},
    {"CanCancelPreDelete", 1, -1, 11},
    {"", 0, 0, 0}};

void CreationKey(pugi::xml_node row, int& date, int& time) {
  std::string d, t;
  if (CXMLParser::SplitDateTime(XmlAttrView(row, "CreateTime"), d, t)) {
    date = hk::ToInt(d);
    time = hk::ToInt(t);
  } else {
    date = 0;
    time = 0;
  }
}
}  // namespace

int CHKQueryMergeOrder::OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) {
  engine->SetField(3, SideToCode(engine->GetValue(0)).c_str());
  engine->SetField(9, engine->GetValue(2));
  engine->SetField(10, SubtractText(engine->GetField(7), engine->GetValue(3)).c_str());
  engine->SetField(11, FlagsToMask(engine->GetValue(4), engine->GetValue(5), engine->GetValue(11), "").c_str());
  std::string date, time;
  if (SplitDateTime(engine->GetValue(6), date, time)) {
    engine->SetField(12, date.c_str());
    engine->SetField(13, time.c_str());
  }
  engine->SetField(14, IsErrorState(engine->GetValue(7)).c_str());
  engine->SetField(24, hk::IsYes(engine->GetValue(1)) ? "1" : "0");
  AddResultRow(engine);
  return 1;
}

void CHKQueryMergeOrder::AddResultRow(IParserContext* engine) {
  CTarvFmt* fmt = engine->GetFormatter();
  if (!fmt || !fmt->GetResultData()) return;
  auto row = std::make_unique<CResultHKOrder>();
  row->Text(1) = engine->GetField(25);
  int n = CResultCache::kBaseTexts + 1;
  for (int f = 0; f <= 14; ++f) row->Text(n++) = engine->GetField(f);
  row->Text(n++) = engine->GetValue(7);
  for (int f : {15, 16, 17, 19, 29, 20, 21, 23, 24, 26, 27, 28, 30, 31}) row->Text(n++) = engine->GetField(f);
  fmt->GetResultData()->rows.push_back(std::move(row));
}

int CHKQueryMergeOrder::Compare(const int*, pugi::xml_node a, pugi::xml_node b) {
  int ad, at, bd, bt;
  CreationKey(a, ad, at);
  CreationKey(b, bd, bt);
  return CompareValuePairs(ad, at, bd, bt);
}

int CHKQueryMergeOrder::ParseData(pugi::xml_node result, CTarvFmt* fmt) { return ParseTable(result, fmt, kRows, -1); }
