#include "plugins/tradeservice/futures/TfxMultiOrder.h"

#include "plugins/tradeservice/futures/TfxOrderEntry.h"

using namespace future;

namespace {
const ParseField kRows[] = {{"ErrCode", 1, 1, -1}, {"ErrMsg", 1, 2, -1}, {"OrderNo", 1, 4, -1},
                            {"TDate", 1, 5, -1},   {"OID", 1, 6, -1},    TFX_ORDER_HIDDEN_HEAD,
                            TFX_ORDER_HIDDEN_TAIL, {"", 1, -1, -1}};
constexpr size_t kMinFields = 12;
constexpr size_t kSideField = 4;
constexpr size_t kCondField = 9;
constexpr size_t kSide2Field = 11;
}  // namespace

TSTextList CXMLParser_TfxMultiOrder::BuildParameterRecord(const TSTextList& setIn, const std::vector<TSTextList>*,
                                                          CTarvFmt* fmt) {
  TSTextList set = setIn;
  Need(set, kMinFields);
  AddCacheEntry<CResultTfxOrder>(fmt, [&](CResultTfxOrder& e) {
    const int echo[][2] = {{1, 0},  {6, 2},  {7, 3},   {9, 4},   {10, 5}, {11, 6},
                           {12, 7}, {13, 8}, {14, 9}, {15, 10}, {17, 11}};
    EchoSet(e, set, echo);
  });
  WireOrderLetters(set, kSideField, kCondField, kSide2Field);
  return set;
}

int CXMLParser_TfxMultiOrder::OnRowEnd(pugi::xml_node, int, int rowIndex, IParserContext* engine) {
  std::string status = ListRowStatus(engine);
  std::string mode = Raw(engine, kOMode);
  Set(engine, 0, status);
  if (status == "0") Set(engine, 3, OrderKind(engine));
  SetListResultColumns(engine, mode, Raw(engine, kOCode), Raw(engine, kOCodeMsg));
  CResultTfxOrder* e = Entry<CResultTfxOrder>(engine, rowIndex);
  if (!e) return 1;
  e->Text(2) = Field(engine, 1);
  e->Text(3) = Field(engine, 2);
  if (Num(status) != 0) return 1;
  e->Text(37) = mode;
  e->Text(18) = Field(engine, 3);
  e->Text(19) = Field(engine, 4);
  e->Text(5) = Field(engine, 5);
  e->Text(28) = Field(engine, 6);
  if (IsModeOne(mode)) FillPlacedOrder(*e, engine, false);
  return 1;
}

int CXMLParser_TfxMultiOrder::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  return ParseTable(result, fmt, kRows);
}
