#include "plugins/tradeservice/futures/TfxClosedPosition.h"

#include "plugins/tradeservice/futures/FutureCommon.h"

using namespace future;

namespace {
const ParseField kRows[] = {
    {"ProductType", 1, 0, -1}, {"CommID", 1, 3, -1}, {"Qty", 1, 5, -1}, {"AvgPrice", 1, 6, -1},
    {"Currency", 1, 7, -1}, {"RefPrice", 1, 8, -1}, {"Fee", 1, 9, -1}, {"Tax", 1, 10, -1}, {"Gain", 1, 11, -1},
    {"BillPrice", 1, 12, -1}, {"CommName", 1, 13, -1}, {"OrderNo", 1, 14, -1}, {"OID", 1, 15, -1},
    {"TDate", 1, 16, -1}, {"OffsetGain", 1, 17, -1}, {"OffsetType", 1, 18, -1}, {"CommID2", 1, 19, -1},
    {"CommName2", 1, 20, -1}, {"CommLongName", 1, 22, -1}, {"CommLongName2", 1, 23, -1}, {"TransNo", 1, 24, -1},
    {"CID", 1, 25, -1}, {"Source", 1, 26, -1}, {"Offset", 1, 27, -1}, {"MatchTime", 1, -1, 0}, {"BS", 1, -1, 1},
    {"BS2", 1, -1, 2}, {"", 1, -1, -1}};
const ParseField kDetails[] = {
    {"OrgTDate", 1, 0, -1}, {"OrgTransNo", 1, 1, -1}, {"OrgOrderNo", 1, 2, -1}, {"OrgQty", 1, 3, -1},
    {"OrgPrice", 1, 4, -1}, {"OrgCID", 1, 5, -1}, {"OrgSource", 1, 6, -1}, {"OrgCurrency", 1, 9, -1},
    {"OrgFee", 1, 10, -1}, {"OrgTax", 1, 11, -1}, {"OrgBS", 1, -1, 0}, {"OrgBS2", 1, -1, 1}, {"", 1, -1, -1}};
}  // namespace

int CXMLParser_TfxClosedPosition::OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) {
  SetSplit(engine, SplitShort(Raw(engine, 0)), 1, 2, true);
  Set(engine, 4, SideCode(Raw(engine, 1)));
  Set(engine, 21, SideCode(Raw(engine, 2)));
  return 1;
}

int CXMLParser_TfxClosedPosition::OnDetailEnd(pugi::xml_node, int, int, int, IParserContext* engine) {
  SetDetail(engine, 7, SideCode(DetailRaw(engine, 0)));
  SetDetail(engine, 8, SideCode(DetailRaw(engine, 1)));
  return 1;
}

int CXMLParser_TfxClosedPosition::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  CParserEngine engine(1);
  engine.SetFormatter(fmt);
  if (!engine.ParseResult(result, kRows, this, kParseRecords, kDetails)) return 0;
  engine.GiveRecordsTo(fmt);
  return 1;
}
