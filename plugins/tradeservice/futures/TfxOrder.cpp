#include "plugins/tradeservice/futures/TfxOrder.h"

#include "plugins/tradeservice/futures/TfxOrderEntry.h"

using namespace future;

namespace {
const ParseField kRows[] = {{"OrderNo", 1, 1, -1}, {"TDate", 1, 2, -1}, {"OID", 1, 3, -1}, {"ROID", 1, 8, -1},
                            TFX_ORDER_HIDDEN_HEAD, {"Offset", 1, -1, kOOffset}, TFX_ORDER_HIDDEN_TAIL,
                            {"", 1, -1, -1}};
constexpr size_t kMinFields = 11;
constexpr size_t kMinCachedFields = 13;
constexpr size_t kSideField = 3;
constexpr size_t kCondField = 8;
constexpr size_t kSide2Field = 10;
constexpr size_t kAccountIdField = 1;
}  // namespace

TSTextList CXMLParser_TfxOrder::BuildParameterRecord(const TSTextList& setIn, const std::vector<TSTextList>* accounts,
                                                     CTarvFmt* fmt) {
  NeedAccount(accounts);
  TSTextList set = setIn;
  Need(set, kMinFields);
  AddCacheEntry<CResultTfxOrder>(fmt, set, kMinCachedFields, [&](CResultTfxOrder& e) {
    e.Text(1) = accounts->front().at(kAccountIdField);
    const int echo[][2] = {{6, 1},  {7, 2},  {9, 3},  {10, 4}, {11, 5}, {12, 6},
                           {13, 7}, {14, 8}, {15, 9}, {17, 10}, {31, 12}};
    EchoSet(e, set, echo);
  });
  WireOrderLetters(set, kSideField, kCondField, kSide2Field);
  return set;
}

int CXMLParser_TfxOrder::OnRowEnd(pugi::xml_node, int, int rowIndex, IParserContext* engine) {
  std::string kind = OrderKind(engine);
  std::string mode = Raw(engine, kOMode);
  Set(engine, 0, kind);
  SetSingleResultColumns(engine, mode, Raw(engine, kOCode), Raw(engine, kOCodeMsg));
  CResultTfxOrder* e = Entry<CResultTfxOrder>(engine, rowIndex);
  if (!e) return 1;
  e->Text(37) = mode;
  e->Text(18) = kind;
  e->Text(19) = Field(engine, 1);
  e->Text(5) = Field(engine, 2);
  e->Text(28) = Field(engine, 3);
  e->Text(29) = Field(engine, 8);
  SplitInto(*e, Raw(engine, kOCreate), 23, 24);
  if (IsModeOne(mode)) FillPlacedOrder(*e, engine, true);
  return 1;
}

int CXMLParser_TfxOrder::ParseData(pugi::xml_node result, CTarvFmt* fmt) { return ParseTable(result, fmt, kRows); }
