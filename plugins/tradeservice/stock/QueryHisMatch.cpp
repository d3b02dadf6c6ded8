#include "plugins/tradeservice/stock/QueryHisMatch.h"

#include "plugins/tradeservice/TextEncodings.h"
#include "plugins/tradeservice/XmlDoc.h"
#include "plugins/tradeservice/stock/StockCommon.h"

using namespace stock;

namespace {
const ParseField kHisRows[] = {
    {"TDate", 1, 0, -1},  {"TT", 1, 1, -1},     {"StockID", 1, 2, -1}, {"OT", 1, 4, -1},
    {"Price", 1, 5, -1},  {"Qmatched", 1, 6, -1}, {"Source", 1, 9, -1}, {"CID", 1, 10, -1},
    {"OMID", 1, 11, -1},  {"OID", 1, 12, -1},   {"OrderNo", 1, 13, -1}, {"AID", 1, 14, -1},
    {"BS", 1, -1, 0},     {"MatchTime", 1, -1, 1}, {"", 0, 0, 0}};
constexpr int kLatestFirst = -1;
}  // namespace

int CXMLParser_QueryHisMatch::OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) {
  Set(engine, 3, SideToCode(Raw(engine, 0)));
  Set(engine, 8, Raw(engine, 1).substr(0, 6));
  Set(engine, 7, MultiplyText(Field(engine, 5), Field(engine, 6)));
  return 1;
}

int CXMLParser_QueryHisMatch::Compare(const int*, pugi::xml_node a, pugi::xml_node b) {
  return CompareValuePairs(static_cast<int32_t>(Num(XmlAttrText(a, "TDate", ""))),
                           static_cast<int32_t>(Num(XmlAttrText(a, "MatchTime", ""))),
                           static_cast<int32_t>(Num(XmlAttrText(b, "TDate", ""))),
                           static_cast<int32_t>(Num(XmlAttrText(b, "MatchTime", ""))));
}

int CXMLParser_QueryHisMatch::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  return ParseTable(result, fmt, kHisRows, kLatestFirst);
}
