#include "plugins/tradeservice/stock/OrderEntry.h"

namespace stock {

void SetOrderStatusFields(IParserContext* engine) {
  Set(engine, 4, Or(Raw(engine, kRawMode), "0"));
  std::string code = Raw(engine, kRawCode);
  Set(engine, 5, code.empty() || code == "000000" ? "1" : "0");
  Set(engine, 6, code);
  Set(engine, 7, Raw(engine, kRawCodeMsg));
}

}  // namespace stock
