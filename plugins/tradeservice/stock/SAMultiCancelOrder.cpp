#include "plugins/tradeservice/stock/SAMultiCancelOrder.h"

#include <memory>

#include "plugins/tradeservice/ResultIOrder.h"
#include "plugins/tradeservice/stock/StockCommon.h"

using namespace stock;

namespace {
const ParseField kRows[] = {{"ErrCode", 1, 1, -1}, {"ErrMsg", 1, 2, -1}, {"SAOID", 1, 4, -1},
                            {"Date", 1, 5, -1},    {"Mode", 1, -1, 0},   {"", 1, -1, -1}};
}  // namespace

int CXMLParser_SAMultiCancelOrder::OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) {
  SetRowStatus(engine);
  std::string mode = Or(Raw(engine, 0), "0");
  Set(engine, 3, mode);
  TSResultData* cache = Cache(engine);
  if (!cache || Num(Field(engine, 0)) != 0) return 1;
  auto e = std::make_unique<CResultIOrder>();
  e->Text(2) = Field(engine, 1);
  e->Text(3) = Field(engine, 2);
  e->Text(38) = mode;
  e->Text(15) = Field(engine, 4);
  e->Text(5) = Field(engine, 5);
  cache->rows.push_back(std::move(e));
  return 1;
}

int CXMLParser_SAMultiCancelOrder::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  return ParseTable(result, fmt, kRows);
}
