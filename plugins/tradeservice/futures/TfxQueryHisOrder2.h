#pragma once
// The futures and options order history with the fills and changes of each order (page
// "efQueryHisOrder.aspx"), newest order first: the columns of the plain history and more, one Detail per event.

#include "plugins/tradeservice/futures/TfxQueryHisOrder.h"

class CXMLParser_TfxQueryHisOrder2 : public CXMLParser_TfxQueryHisOrder {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  int OnDetailEnd(pugi::xml_node element, int context, int rowIndex, int detailIndex,
                  IParserContext* engine) override;
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;
};
