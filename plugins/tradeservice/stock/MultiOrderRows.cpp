#include "plugins/tradeservice/stock/MultiOrderRows.h"

#include "plugins/tradeservice/ResultOrder.h"
#include "plugins/tradeservice/stock/StockCommon.h"

namespace stock {
namespace {
void ListStatusFields(IParserContext* engine) {
  Set(engine, 7, Or(Raw(engine, kRawMode), "0"));
  std::string code = Raw(engine, kRawCode);
  Set(engine, 8, code.empty() || code == "0" ? "1" : "0");
  Set(engine, 9, code);
  Set(engine, 10, Raw(engine, kRawCodeMsg));
}

void ShortSplit(CResultOrder& e, const std::string& text, int dateText, int timeText) {
  TimeParts t = SplitShort(text);
  if (!t.ok) return;
  e.Text(dateText) = t.date;
  e.Text(timeText) = t.time;
}

// The row's error code and text go to the entry; a row the broker accepted also gives its mode and order type.
bool AcceptedRow(IParserContext* engine, CResultOrder& e) {
  e.Text(2) = Field(engine, 1);
  e.Text(3) = Field(engine, 2);
  if (Field(engine, 0) != "0") return false;
  e.Text(35) = Raw(engine, kRawMode);
  e.Text(14) = Field(engine, 3);
  return true;
}

// The order list sends kind 5 in lots as well (its record preparation multiplies it); the list cancel carries
// no quantity of its own and follows the single-order rule.
long Factor(const CResultOrder& e, const LotFn& lotOf, bool kind5InLots) {
  long kind = Num(e.Text(6));
  return IsLotKind(kind) || (kind5InLots && kind == 5) ? lotOf(e.Text(7)) : 1;
}
}  // namespace

void ListOrderRow(IParserContext* engine, int rowIndex, int cidSlot, const LotFn& lotOf) {
  SetRowStatus(engine);
  // A row without a type is a pre-order ("1") or a plain order ("0").
  Set(engine, 3, Or(Raw(engine, kRawType), IsY(Raw(engine, kRawIsPreOrder)) ? "1" : "0"));
  ListStatusFields(engine);
  CResultOrder* e = Entry<CResultOrder>(engine, rowIndex);
  if (!e || !AcceptedRow(engine, *e)) return;
  e->Text(13) = Field(engine, 4);
  e->Text(5) = Field(engine, 5);
  e->Text(23) = Field(engine, 6);
  ShortSplit(*e, Raw(engine, kRawCreateTime), 18, 19);
  if (Num(e->Text(35)) != 1) return;
  long factor = Factor(*e, lotOf, true);
  e->Text(15) = Dec(Num(Raw(engine, kRawQmatched)) * factor);
  e->Text(16) = Dec((Num(Raw(engine, kRawQoriginal)) - Num(Raw(engine, kRawQnext))) * factor);
  e->Text(17) = CXMLParser::FlagsToMask(Raw(engine, kRawCanCancel), Raw(engine, kRawCanModify), "");
  e->Text(21) = Raw(engine, kRawState);
  e->Text(22) = Raw(engine, kRawStateMsg);
  e->Text(20) = CXMLParser::IsErrorState(e->Text(21));
  e->Text(25) = Raw(engine, kRawSource);
  e->Text(27) = Raw(engine, kRawCode);
  e->Text(28) = Raw(engine, kRawCodeMsg);
  e->Text(29) = Dec(Num(Raw(engine, kRawQcurrent)) * factor);
  e->Text(30) = Dec(Num(e->Text(29)) - Num(e->Text(15)));
  e->Text(31) = Raw(engine, kRawPayType);
  e->Text(32) = Raw(engine, kRawAvgPrice);
  ShortSplit(*e, Raw(engine, kRawUpdateTime), 33, 34);
  e->Text(10) = Raw(engine, kRawPriceType);
  e->Text(11) = Raw(engine, kRawPrice);
  e->Text(26) = Raw(engine, cidSlot);
}

void ListCancelRow(IParserContext* engine, int rowIndex, const LotFn& lotOf) {
  SetRowStatus(engine);
  CResultOrder* e = Entry<CResultOrder>(engine, rowIndex);
  std::string type = Raw(engine, kRawType);
  if (type.empty()) type = e ? Or(e->Text(14), "0") : "0";
  Set(engine, 3, type);
  ListStatusFields(engine);
  if (!e || !AcceptedRow(engine, *e)) return;
  ShortSplit(*e, Raw(engine, kRawUpdateTime), 33, 34);
  if (Num(e->Text(35)) != 1) return;
  e->Text(29) = Dec(Num(Raw(engine, kRawQcurrent)) * Factor(*e, lotOf, false));
  ShortSplit(*e, Raw(engine, kRawCreateTime), 18, 19);
  e->Text(27) = Raw(engine, kRawCode);
  e->Text(28) = Raw(engine, kRawCodeMsg);
}

}  // namespace stock
