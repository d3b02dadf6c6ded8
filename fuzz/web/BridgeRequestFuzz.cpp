// A page's bridge requests from arbitrary bytes, against a quote list and a tick pool of a small universe: every
// request answers without a crash, an answer that claims a quote object parses as JSON, a tick answer is an
// array; the same bytes as menu replace rules stay within the address limit, as a symbol page map give codes
// and pages without separators, and as a link command a record with a view of the four and a non-empty symbol.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include <json/reader.h>
#include <json/value.h>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "fuzz/QuietLog.h"
#include "web/HtmlMenuData.h"
#include "web/HtmlPageQuotes.h"
#include "web/SymbolPageMap.h"
#include "web/WebConstants.h"
#include "web/LinkCommand.h"

namespace {

bool SetUpUniverse() {
  QuietMainLog();
  for (const char* id : {"2330.TW", "1101.TW"}) {
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, id, id, 1), CStockAttr(id, 1, 1));
    CQuoteStore::SetField(id, kFieldName, 0, "名\"稱\\\n");
    CQuoteStore::SetField(id, kFieldLast, 100, "1.00");
    QuoteFields tick;
    tick[kFieldLast] = QuoteValue{100, "1.00", true};
    CQuoteStore::AddTick(id, 1, tick);
  }
  return true;
}

bool ParsesAsJson(const std::string& text) {
  Json::Value value;
  std::string errors;
  std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
  return reader->parse(text.data(), text.data() + text.size(), &value, &errors);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = SetUpUniverse();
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
