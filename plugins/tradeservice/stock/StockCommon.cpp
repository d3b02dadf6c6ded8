#include "plugins/tradeservice/stock/StockCommon.h"

#include "plugins/tradeservice/TextEncodings.h"
#include "plugins/tradeservice/XmlDoc.h"

namespace stock {

int LotSize(const CXMLParser& request, const std::string& symbol, int orderIndex) {
  // The caller's order record is the context its lot-size callback answers for.
  return CXMLParser::GetLotSize(symbol, const_cast<TSTextList*>(request.GetOrderRecord(orderIndex)));
}

int CompareCreateTime(pugi::xml_node a, pugi::xml_node b) {
  TimeParts pa = SplitShort(XmlAttrView(a, "CreateTime"));
  TimeParts pb = SplitShort(XmlAttrView(b, "CreateTime"));
  return CompareValuePairs(static_cast<int32_t>(Num(pa.date)), static_cast<int32_t>(Num(pa.time)),
                           static_cast<int32_t>(Num(pb.date)), static_cast<int32_t>(Num(pb.time)));
}

int ParseNewestFirst(CXMLParser* request, pugi::xml_node result, CTarvFmt* fmt, const ParseField* rows,
                     const ParseField* details) {
  constexpr int kLatestFirst = -1;
  CParserEngine engine(1);
  engine.SetFormatter(fmt);
  engine.SetSort(request, 1, kLatestFirst);
  if (!engine.ParseResult(result, rows, request, kParseRecords, details)) return 0;
  engine.GiveRecordsTo(fmt);
  return 1;
}
}  // namespace stock
