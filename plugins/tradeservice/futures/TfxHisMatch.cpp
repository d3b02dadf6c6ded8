#include "plugins/tradeservice/futures/TfxHisMatch.h"

#include "plugins/tradeservice/TextEncodings.h"
#include "plugins/tradeservice/XmlDoc.h"
#include "plugins/tradeservice/futures/FutureCommon.h"

using namespace future;

namespace {
const ParseField kRows[] = {
    {"TDate", 1, 0, -1},        {"ProductType", 1, 1, -1}, {"CommID", 1, 2, -1},         {"CommName", 1, 3, -1},
    {"PriceMatch", 1, 5, -1},   {"QtyMatch", 1, 6, -1},    {"CommID2", 1, 7, -1},        {"CommName2", 1, 8, -1},
    {"PriceMatch2", 1, 10, -1}, {"QtyMatch2", 1, 11, -1},  {"OrderNo", 1, 12, -1},       {"MatchTime", 1, 13, -1},
    {"Fee", 1, 14, -1},         {"Tax", 1, 15, -1},        {"Currency", 1, 16, -1},      {"OMID", 1, 17, -1},
    {"Source", 1, 18, -1},      {"CID", 1, 19, -1},        {"Offset", 1, 20, -1},        {"AID", 1, 21, -1},
    {"CommLongName", 1, 22, -1}, {"CommLongName2", 1, 23, -1}, {"BS", 1, -1, 0},         {"BS2", 1, -1, 1},
    {"", 1, -1, -1}};
constexpr int kNewestFirst = -1;
}  // namespace

int CXMLParser_TfxHisMatch::Compare(const int*, pugi::xml_node a, pugi::xml_node b) {
  return CompareValuePairs(static_cast<int32_t>(Num(XmlAttrView(a, "TDate"))),
                           static_cast<int32_t>(Num(XmlAttrView(a, "MatchTime"))),
                           static_cast<int32_t>(Num(XmlAttrView(b, "TDate"))),
                           static_cast<int32_t>(Num(XmlAttrView(b, "MatchTime"))));
}

int CXMLParser_TfxHisMatch::OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) {
  Set(engine, 4, SideCode(Raw(engine, 0)));
  Set(engine, 9, SideCode(Raw(engine, 1)));
  return 1;
}

int CXMLParser_TfxHisMatch::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  return ParseTable(result, fmt, kRows, kNewestFirst);
}
