#include "plugins/tradeservice/futures/TfxQueryTrans.h"

#include "plugins/tradeservice/futures/FutureCommon.h"

using namespace future;

namespace {
const ParseField kRows[] = {
    {"TDate", 1, 0, -1}, {"F1", 1, 1, -1}, {"F2", 1, 2, -1}, {"F4", 1, 4, -1}, {"F5", 1, 5, -1}, {"F6", 1, 6, -1},
    {"F7", 1, 7, -1}, {"F8", 1, 8, -1}, {"Currency", 1, 9, -1}, {"BillPrice", 1, 10, -1}, {"OrderNo", 1, 11, -1},
    {"F3", 1, -1, 0}, {"", 1, -1, -1}};
}  // namespace

int CXMLParser_TfxQueryTrans::OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) {
  Set(engine, 3, SideCode(Raw(engine, 0)));
  return 1;
}

int CXMLParser_TfxQueryTrans::ParseData(pugi::xml_node result, CTarvFmt* fmt) { return ParseTable(result, fmt, kRows); }
