#include "plugins/tradeservice/futures/TfxIMultiCancelOrderAll.h"

#include "plugins/tradeservice/ResultTfxIOrder.h"
#include "plugins/tradeservice/futures/TfxOrderEntry.h"

using namespace future;

namespace {
const ParseField kRows[] = {{"ErrCode", 1, 1, -1}, {"ErrMsg", 1, 2, -1}, {"IOID", 1, 4, -1},
                            {"Date", 1, 5, -1},    {"Mode", 1, -1, 0},   {"", 1, -1, -1}};
constexpr size_t kMinFields = 2;
constexpr size_t kMinCachedFields = 3;
constexpr size_t kMarketField = 1;
}  // namespace

TSTextList CXMLParser_TfxIMultiCancelOrderAll::BuildParameterRecord(const TSTextList& setIn,
                                                                    const std::vector<TSTextList>*, CTarvFmt* fmt) {
  TSTextList set = setIn;
  Need(set, kMinFields);
  AddCacheEntry<CResultTfxIOrder>(fmt, set, kMinCachedFields, [&](CResultTfxIOrder& e) {
    e.Text(5) = set[0];
    e.Text(21) = set[2];
  });
  set[kMarketField] = MarketLetter(set[kMarketField]);
  return set;
}

int CXMLParser_TfxIMultiCancelOrderAll::OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) {
  Set(engine, 0, ListRowStatus(engine));
  Set(engine, 3, ModeOrZero(Raw(engine, 0)));
  return 1;
}

int CXMLParser_TfxIMultiCancelOrderAll::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  return ParseTable(result, fmt, kRows);
}
