#pragma once
// The futures and options order history (page "efQueryHisOrder.aspx"), newest order first.

#include "plugins/tradeservice/XMLParser.h"

class CXMLParser_TfxQueryHisOrder : public CXMLParser {
 public:
  int OnRowEnd(pugi::xml_node element, int context, int rowIndex, IParserContext* engine) override;
  int Compare(const int* context, pugi::xml_node a, pugi::xml_node b) override;
  std::string GetPageName() const override { return "efQueryHisOrder.aspx"; }
  int UsesStandardParser() const override { return 1; }
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;

  // Hidden slots both history pages read.
  enum Slot { kBS, kBS2, kCond, kQcurrent, kCreate, kState, kConfirm, kOrgCond };
};

// The columns both history pages list first, in the order the caller's records carry them, and the hidden slots
// both read (the second page lists its own columns between the two).
#define TFX_HIS_ORDER_COLUMNS                                                                                   \
  {"TDate", 1, 0, -1}, {"ProductType", 1, 1, -1}, {"CommID", 1, 2, -1}, {"CommName", 1, 3, -1},                \
      {"PriceType", 1, 5, -1}, {"Price", 1, 6, -1}, {"Qoriginal", 1, 7, -1}, {"Offset", 1, 8, -1},             \
      {"CommID2", 1, 10, -1}, {"CommName2", 1, 11, -1}, {"OrderNo", 1, 13, -1}, {"Qmatched", 1, 14, -1},       \
      {"Source", 1, 16, -1}, {"StateMsg", 1, 20, -1}, {"MatchPrice", 1, 21, -1}, {"Code", 1, 22, -1},          \
      {"CodeMsg", 1, 23, -1}, {"OID", 1, 24, -1}
#define TFX_HIS_ORDER_SLOTS                                                                                     \
  {"BS", 1, -1, CXMLParser_TfxQueryHisOrder::kBS}, {"BS2", 1, -1, CXMLParser_TfxQueryHisOrder::kBS2},           \
      {"Cond", 1, -1, CXMLParser_TfxQueryHisOrder::kCond},                                                      \
      {"Qcurrent", 1, -1, CXMLParser_TfxQueryHisOrder::kQcurrent},                                              \
      {"CreateTime", 1, -1, CXMLParser_TfxQueryHisOrder::kCreate},                                              \
      {"State", 1, -1, CXMLParser_TfxQueryHisOrder::kState}
