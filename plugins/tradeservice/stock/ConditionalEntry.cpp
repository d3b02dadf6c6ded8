/*
 * Puts a conditional order's answer into field 0 and into the prepared cache entry of the same
 * row, replacing its id and date; an empty mode becomes "0".
 */
#include "plugins/tradeservice/stock/ConditionalEntry.h"

#include "plugins/tradeservice/ResultIOrder.h"
#include "plugins/tradeservice/stock/StockCommon.h"

int CompleteConditionalEntry(IParserContext* engine, int rowIndex) {
  using namespace stock;
  Set(engine, 0, Or(Raw(engine, 0), "0"));
  if (CResultIOrder* e = Entry<CResultIOrder>(engine, rowIndex)) {
    e->Text(38) = Field(engine, 0);
    e->Text(15) = Field(engine, 1);
    e->Text(5) = Field(engine, 2);
  }
  return 1;
}
