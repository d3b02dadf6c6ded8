// A page's bridge requests from arbitrary bytes, against a quote list and a tick pool of a small universe: every
// request answers without a crash, an answer that claims a quote object parses as JSON, a tick answer is an
// array; the same bytes as menu replace rules stay within the address limit, as a symbol page map give codes
// and pages without separators, and as a link command a record with a view of the four and a non-empty symbol.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/web/PageFuzzSetup.h"
#include "web/HtmlMenuData.h"
#include "web/HtmlPageQuotes.h"
#include "web/SymbolPageMap.h"
#include "web/WebConstants.h"
#include "web/LinkCommand.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = SetUpQuoteUniverse();
  (void)ready;
  const std::string text(reinterpret_cast<const char*>(data), size);
  CHtmlPageQuotes quotes;
  quotes.SubscribeQuoteList("2330.TW,1101.TW");
  quotes.SubscribeTicks("2330.TW", {1});
  quotes.SubscribeQuotesJson(text);
  quotes.SubscribeTickJson(text);
  std::string answer;
  if (quotes.ReadQuoteJson(text, answer) && answer != "failed" && !ParsesAsJson(answer)) std::abort();
  answer.clear();
  if (quotes.ReadTickJson(text, answer) && answer != "failed" && (answer.empty() || answer.front() != '[' ||
                                                                  !ParsesAsJson(answer)))
    std::abort();
  quotes.ReadQuoteText(text, text, answer);
  quotes.ReadTickText("2330.TW", text, text, answer);
  // The same bytes as a menu's replace rules (over themselves as the command) and as a symbol page map.
  if (CHtmlMenuData().ApplyReplaceRules(text, text).size() > std::max(text.size(), kMaxMenuAddressLength)) std::abort();
  for (const auto& [code, page] : ParseSymbolPageMap(text))
    if (code.empty() || page.empty() || code.find_first_of(",;") != std::string::npos) std::abort();
  LinkRecord record;
  if (ParseLinkCommand(text, record) && (record.symbol.empty() || record.view < 9 || record.view > 12)) std::abort();
  return 0;
}
