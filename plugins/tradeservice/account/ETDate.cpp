#include "plugins/tradeservice/account/ETDate.h"

#include "plugins/tradeservice/stock/StockCommon.h"

using namespace stock;

namespace {
const ParseField kRows[] = {{"TT", 1, 0, -1},         {"LastTDate", 1, 5, -1},    {"TDate", 1, 6, -1},
                            {"State", 1, 7, -1},      {"NextState", 1, 8, -1},    {"NextTDate", 1, 11, -1},
                            {"Type", 1, 12, -1},      {"TradeTime", 1, -1, 0},    {"HaltTime", 1, -1, 1},
                            {"NextChangTime", 1, -1, 2}, {"", 0, 0, 0}};

// Cuts text at its first separator into fields a and b; an empty text leaves both out, a text without the
// separator refuses the row.
bool CutRange(IParserContext* engine, const std::string& text, char separator, int a, int b) {
  if (text.empty()) return true;
  size_t at = text.find(separator);
  if (at == std::string::npos) return false;
  Set(engine, a, text.substr(0, at));
  Set(engine, b, text.substr(at + 1));
  return true;
}
}  // namespace

int CXMLParser_ETDate::OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) {
  return CutRange(engine, Raw(engine, 0), '-', 1, 2) && CutRange(engine, Raw(engine, 1), '-', 3, 4) &&
         CutRange(engine, Raw(engine, 2), ' ', 9, 10);
}

int CXMLParser_ETDate::ParseData(pugi::xml_node result, CTarvFmt* fmt) { return ParseTable(result, fmt, kRows); }
