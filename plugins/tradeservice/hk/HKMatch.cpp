#include "plugins/tradeservice/hk/HKMatch.h"

#include <memory>

#include "plugins/tradeservice/TarvFmt.h"
#include "plugins/tradeservice/TextEncodings.h"
#include "plugins/tradeservice/XmlDoc.h"
#include "plugins/tradeservice/hk/ResultHKMatch.h"

namespace {
const ParseField kRows[] = {
    {"TDate", 1, 0, -1},   {"TT", 1, 1, -1},        {"StockID", 1, 2, -1},   {"OT", 1, 4, -1},
    {"Price", 1, 5, -1},   {"Qmatched", 1, 6, -1},  {"OrderNo", 1, 8, -1},   {"CID", 1, 11, -1},
    {"Fee", 1, 12, -1},    {"OID", 1, 13, -1},      {"Session", 1, 14, -1},  {"Currency", 1, 15, -1},
    {"Source", 1, 16, -1}, {"PriceType", 1, 17, -1}, {"OMID", 1, 20, -1},    {"UBID", 1, 21, -1},
    {"AID", 1, 22, -1},    {"SettleCurrency", 1, 23, -1},
    {"BS", 1, -1, 0},      {"MatchTime", 1, -1, 1}, {"UpdateTime", 1, -1, 2},
    {"", 0, 0, 0}};
constexpr size_t kFillTimeLength = 6;
}  // namespace

std::string CHKMatch::FillTime(const std::string& matchTime) {
  return matchTime.size() > kFillTimeLength ? matchTime.substr(0, kFillTimeLength) : matchTime;
}

int CHKMatch::CompareFills(pugi::xml_node a, pugi::xml_node b) {
  return CompareValuePairs(hk::ToInt(XmlAttrView(a, "TDate")), hk::ToInt(XmlAttrView(a, "MatchTime")),
                           hk::ToInt(XmlAttrView(b, "TDate")), hk::ToInt(XmlAttrView(b, "MatchTime")));
}

int CHKMatch::OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) {
  engine->SetField(3, SideToCode(engine->GetValue(0)).c_str());
  engine->SetField(7, MultiplyText(engine->GetField(5), engine->GetField(6)).c_str());
  std::string tradeDate = engine->GetField(0);
  engine->SetField(9, tradeDate.c_str());
  engine->SetField(10, FillTime(engine->GetValue(1)).c_str());
  std::string date, time;
  if (SplitDateTime(engine->GetValue(2), date, time)) {
    engine->SetField(18, date.c_str());
    engine->SetField(19, time.c_str());
  }
  AddResultRow(engine);
  return 1;
}

void CHKMatch::AddResultRow(IParserContext* engine) {
  CTarvFmt* fmt = engine->GetFormatter();
  if (!fmt || !fmt->GetResultData()) return;
  auto row = std::make_unique<CResultHKMatch>();
  row->Text(1) = engine->GetField(22);
  int n = CResultCache::kBaseTexts + 1;
  for (int f = 0; f <= 19; ++f) row->Text(n++) = engine->GetField(f);
  for (int f : {21, 20, 23}) row->Text(n++) = engine->GetField(f);
  fmt->GetResultData()->rows.push_back(std::move(row));
}

int CHKMatch::Compare(const int*, pugi::xml_node a, pugi::xml_node b) { return CompareFills(a, b); }

int CHKMatch::ParseData(pugi::xml_node result, CTarvFmt* fmt) { return ParseTable(result, fmt, kRows, -1); }
