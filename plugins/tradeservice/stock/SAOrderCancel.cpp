#include "plugins/tradeservice/stock/SAOrderCancel.h"

#include <memory>

#include "plugins/tradeservice/ResultIOrder.h"
#include "plugins/tradeservice/stock/StockCommon.h"

using namespace stock;

namespace {
const ParseField kRows[] = {{"SAOID", 1, 1, -1}, {"TDate", 1, 2, -1}, {"Mode", 1, -1, 0}, {"", 1, -1, -1}};
}  // namespace

int CXMLParser_SAOrderCancel::OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) {
  std::string mode = Or(Raw(engine, 0), "0");
  Set(engine, 0, mode);
  if (TSResultData* cache = Cache(engine)) {
    auto e = std::make_unique<CResultIOrder>();
    e->Text(38) = mode;
    e->Text(15) = Field(engine, 1);
    e->Text(5) = Field(engine, 2);
    cache->rows.push_back(std::move(e));
  }
  return 1;
}

int CXMLParser_SAOrderCancel::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  return ParseTable(result, fmt, kRows);
}
