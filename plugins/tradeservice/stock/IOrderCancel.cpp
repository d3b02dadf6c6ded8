/*
 * Cancels one conditional order: the request converts the market code, and each answer row gets
 * its mode in field 0.
 */
#include "plugins/tradeservice/stock/IOrderCancel.h"

#include "plugins/tradeservice/stock/StockCommon.h"

using namespace stock;

namespace {
const ParseField kRows[] = {{"IOID", 1, 1, -1}, {"Date", 1, 2, -1}, {"Mode", 1, -1, 0}, {"", 0, 0, 0}};
constexpr size_t kMinFields = 2;
constexpr size_t kMarketField = 1;
}  // namespace

TSTextList CXMLParser_IOrderCancel::BuildParameterRecord(const TSTextList& setIn, const std::vector<TSTextList>*,
                                                         CTarvFmt*) {
  // The conversion works on a copy, so the caller's record keeps its code. A record without a
  // market field is rejected first.
  TSTextList set = setIn;
  Need(set, kMinFields);
  set[kMarketField] = KindToText(set[kMarketField]);
  return set;
}

int CXMLParser_IOrderCancel::OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) {
  // An empty mode is reported as "0".
  Set(engine, 0, Or(Raw(engine, 0), "0"));
  return 1;
}

int CXMLParser_IOrderCancel::ParseData(pugi::xml_node result, CTarvFmt* fmt) { return ParseTable(result, fmt, kRows); }
