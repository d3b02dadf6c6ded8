#include "plugins/tradeservice/futures/TfxIExe.h"

#include "plugins/tradeservice/ResultTfxIOrder.h"
#include "plugins/tradeservice/futures/TfxOrderEntry.h"

using namespace future;

namespace {
const ParseField kRows[] = {{"IOID", 1, 1, -1}, {"Date", 1, 2, -1}, {"Mode", 1, -1, 0}, {"", 1, -1, -1}};
constexpr size_t kMinFields = 3;
constexpr size_t kMinCachedFields = 4;
constexpr size_t kMarketField = 2;
}  // namespace

TSTextList CXMLParser_TfxIExe::BuildParameterRecord(const TSTextList& setIn, const std::vector<TSTextList>* accounts,
                                                    CTarvFmt* fmt) {
  NeedAccount(accounts);
  TSTextList set = setIn;
  Need(set, kMinFields);
  AddCacheEntry<CResultTfxIOrder>(fmt, set, kMinCachedFields, [&](CResultTfxIOrder& e) {
    e.Text(5) = set[1];
    e.Text(21) = set[3];
  });
  set[kMarketField] = MarketLetter(set[kMarketField]);
  return set;
}

int CXMLParser_TfxIExe::OnRowEnd(pugi::xml_node, int, int rowIndex, IParserContext* engine) {
  Set(engine, 0, ModeOrZero(Raw(engine, 0)));
  if (CResultTfxIOrder* e = Entry<CResultTfxIOrder>(engine, rowIndex)) {
    e->Text(39) = Field(engine, 0);
    e->Text(21) = Field(engine, 1);
    e->Text(5) = Field(engine, 2);
  }
  return 1;
}

int CXMLParser_TfxIExe::ParseData(pugi::xml_node result, CTarvFmt* fmt) { return ParseTable(result, fmt, kRows); }
