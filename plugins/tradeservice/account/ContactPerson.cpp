#include "plugins/tradeservice/account/ContactPerson.h"

namespace {
const ParseField kRows[] = {{"BID", 1, 0, -1}, {"AID", 1, 1, -1}, {"Phone", 1, 2, -1}, {"Email", 1, 3, -1},
                            {"", 0, 0, 0}};
}  // namespace

int CXMLParser_ContactPerson::ParseData(pugi::xml_node result, CTarvFmt* fmt) { return ParseTable(result, fmt, kRows); }
