// An account report view's answer from arbitrary bytes, as the views read it: never a crash; a parsed answer
// gives rows no longer than the field table, and a refused one gives no rows.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "ext/trade/TradeViewParser.h"

namespace {
const ViewFieldDef kFields[] = {{0, "AID"}, {1, "PayDate"}, {2, "TDate"}, {3, "BMoney"}, {4, ""}};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> errors;
  const bool parsed = CTradeViewParser::ParseXml(text, kFields, &rows, &errors);
  if (!parsed && !rows.empty()) std::abort();
  if (parsed && !errors.empty()) std::abort();
  for (const auto& row : rows) {
    if (row.size() > 4) std::abort();
  }
  CTradeViewParser::ParseOT(text);
  return 0;
}
