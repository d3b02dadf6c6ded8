#include "plugins/tradeservice/futures/TfxMarginpress.h"

#include "plugins/tradeservice/futures/FutureCommon.h"

namespace {
const ParseField kRows[] = {{"AID", 1, 0, -1}, {"TDate", 1, 1, -1},  {"F1", 1, 2, -1},     {"F2", 1, 3, -1},
                            {"F3", 1, 4, -1},  {"F4", 1, 5, -1},     {"F5", 1, 6, -1},     {"F6", 1, 7, -1},
                            {"F7", 1, 8, -1},  {"Amount", 1, 9, -1}, {"Currency", 1, 10, -1}, {"", 1, -1, -1}};
}  // namespace

int CXMLParser_TfxMarginpress::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  return ParseTable(result, fmt, kRows);
}
