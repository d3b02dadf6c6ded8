#include "plugins/tradeservice/futures/TfxModifyOrder.h"

#include "plugins/tradeservice/futures/TfxOrderEntry.h"

using namespace future;

namespace {
enum Slot { kMode, kUpdate, kCommId, kCommName, kCommId2, kCommName2, kPriceType, kPrice, kCreate, kCond,
            kQcurrent, kCode, kCodeMsg, kOrgPrice };
const ParseField kRows[] = {
    {"OrderNo", 1, 1, -1},         {"TDate", 1, 2, -1},         {"OID", 1, 3, -1},
    {"Mode", 1, -1, kMode},        {"UpdateTime", 1, -1, kUpdate}, {"CommID", 1, -1, kCommId},
    {"CommName", 1, -1, kCommName}, {"CommID2", 1, -1, kCommId2}, {"CommName2", 1, -1, kCommName2},
    {"PriceType", 1, -1, kPriceType}, {"Price", 1, -1, kPrice},  {"CreateTime", 1, -1, kCreate},
    {"Cond", 1, -1, kCond},        {"Qcurrent", 1, -1, kQcurrent}, {"Code", 1, -1, kCode},
    {"CodeMsg", 1, -1, kCodeMsg},  {"OrgPrice", 1, -1, kOrgPrice}, {"", 1, -1, -1}};
constexpr size_t kMinFields = 18;
constexpr size_t kCondField = 13;
constexpr size_t kSideField = 15;
constexpr size_t kSide2Field = 17;
constexpr size_t kAccountIdField = 1;
}  // namespace

TSTextList CXMLParser_TfxModifyOrder::BuildParameterRecord(const TSTextList& setIn,
                                                           const std::vector<TSTextList>* accounts, CTarvFmt* fmt) {
  NeedAccount(accounts);
  TSTextList set = setIn;
  Need(set, kMinFields);
  AddCacheEntry<CResultTfxOrder>(fmt, [&](CResultTfxOrder& e) {
    e.Text(1) = accounts->front().at(kAccountIdField);
    const int echo[][2] = {{5, 1}, {28, 2}, {19, 3}, {12, 4}, {6, 5}, {32, 6}, {20, 7}, {18, 8}};
    EchoSet(e, set, echo);
    // A price change carries the new price type, price and condition.
    if (set[0] == "2") {
      e.Text(10) = set[11];
      e.Text(11) = set[12];
      e.Text(14) = set[13];
    }
    if (const TSTextList* extra = GetOrderRecord(-1); extra && extra->size() >= 2) {
      e.Text(7) = (*extra)[0];
      e.Text(15) = (*extra)[1];
    }
  });
  WireOrderLetters(set, kSideField, kCondField, kSide2Field);
  return set;
}

int CXMLParser_TfxModifyOrder::OnRowEnd(pugi::xml_node, int, int rowIndex, IParserContext* engine) {
  CResultTfxOrder* e = Entry<CResultTfxOrder>(engine, rowIndex);
  std::string kind = e && !e->Text(18).empty() ? e->Text(18) : std::string("0");
  std::string mode = Raw(engine, kMode);
  Set(engine, 0, kind);
  if (e) {
    e->Text(37) = mode;
    e->Text(18) = kind;
    SplitInto(*e, Raw(engine, kUpdate), 35, 36);
    if (IsModeOne(mode)) {
      const int fromSlot[][2] = {{7, kCommId},     {8, kCommName},   {15, kCommId2}, {16, kCommName2},
                                 {32, kQcurrent},  {10, kPriceType}, {11, kPrice},   {14, kCond},
                                 {45, kOrgPrice},  {39, kCode},      {40, kCodeMsg}};
      for (const auto& [field, slot] : fromSlot) e->Text(field) = Raw(engine, slot);
      SplitInto(*e, Raw(engine, kCreate), 23, 24);
    }
  }
  SetSingleResultColumns(engine, mode, Raw(engine, kCode), Raw(engine, kCodeMsg));
  return 1;
}

int CXMLParser_TfxModifyOrder::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  return ParseTable(result, fmt, kRows);
}
