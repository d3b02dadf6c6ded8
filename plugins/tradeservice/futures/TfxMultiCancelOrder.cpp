#include "plugins/tradeservice/futures/TfxMultiCancelOrder.h"

#include "plugins/tradeservice/futures/TfxOrderEntry.h"

using namespace future;

namespace {
enum Slot { kType, kMode, kUpdate, kCommId, kCommName, kCommId2, kCommName2, kCreate, kQcurrent, kCode,
            kCodeMsg };
const ParseField kRows[] = {
    {"ErrCode", 1, 1, -1},           {"ErrMsg", 1, 2, -1},            {"OrderNo", 1, 4, -1},
    {"TDate", 1, 5, -1},             {"OID", 1, 6, -1},               {"Type", 1, -1, kType},
    {"Mode", 1, -1, kMode},          {"UpdateTime", 1, -1, kUpdate},  {"CommID", 1, -1, kCommId},
    {"CommName", 1, -1, kCommName},  {"CommID2", 1, -1, kCommId2},    {"CommName2", 1, -1, kCommName2},
    {"CreateTime", 1, -1, kCreate},  {"Qcurrent", 1, -1, kQcurrent},  {"Code", 1, -1, kCode},
    {"CodeMsg", 1, -1, kCodeMsg},    {"", 1, -1, -1}};
constexpr size_t kMinCachedFields = 7;
}  // namespace

TSTextList CXMLParser_TfxMultiCancelOrder::BuildParameterRecord(const TSTextList& set,
                                                                const std::vector<TSTextList>*, CTarvFmt* fmt) {
  AddCacheEntry<CResultTfxOrder>(fmt, set, kMinCachedFields, [&](CResultTfxOrder& e) {
    const int echo[][2] = {{1, 0}, {5, 1}, {28, 2}, {19, 3}, {18, 5}, {6, 6}};
    EchoSet(e, set, echo);
  });
  return set;
}

int CXMLParser_TfxMultiCancelOrder::OnRowEnd(pugi::xml_node, int, int rowIndex, IParserContext* engine) {
  CResultTfxOrder* e = Entry<CResultTfxOrder>(engine, rowIndex);
  std::string status = ListRowStatus(engine);
  std::string mode = Raw(engine, kMode);
  Set(engine, 0, status);
  if (status == "0") {
    std::string type = Raw(engine, kType);
    if (type.empty() && e) type = e->Text(18);
    Set(engine, 3, type);
  }
  SetListResultColumns(engine, mode, Raw(engine, kCode), Raw(engine, kCodeMsg));
  if (!e) return 1;
  e->Text(2) = Field(engine, 1);
  e->Text(3) = Field(engine, 2);
  if (Num(status) != 0) return 1;
  e->Text(37) = mode;
  SplitInto(*e, Raw(engine, kUpdate), 35, 36);
  if (!IsModeOne(mode)) return 1;
  const int fromSlot[][2] = {{7, kCommId},    {8, kCommName}, {15, kCommId2}, {16, kCommName2},
                             {32, kQcurrent}, {39, kCode},    {40, kCodeMsg}};
  for (const auto& [field, slot] : fromSlot) e->Text(field) = Raw(engine, slot);
  SplitInto(*e, Raw(engine, kCreate), 23, 24);
  return 1;
}

int CXMLParser_TfxMultiCancelOrder::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  return ParseTable(result, fmt, kRows);
}
