#include "plugins/tradeservice/hk/HKRtPosition.h"

#include <memory>

#include "plugins/tradeservice/TarvFmt.h"
#include "plugins/tradeservice/XmlDoc.h"
#include "plugins/tradeservice/hk/ResultHKHolding.h"

namespace {
const ParseField kFullRows[] = {
    {"StockID", 1, 0, -1},  {"QtyInfo1", 1, 1, -1},       {"QtyInfo2", 1, 3, -1}, {"QtyInfo4", 1, 4, -1},
    {"QtyInfo3", 1, 5, -1}, {"QtyInfo5", 1, 6, -1},       {"Currency", 1, 7, -1}, {"TT", 1, 9, -1},
    {"StopQty", 1, 10, -1}, {"SettleCurrency", 1, 11, -1}, {"Cost", 1, 12, -1},   {"UseQty", 1, 13, -1},
    {"QtyInfo1", 1, -1, 0}, {"QtyInfo4", 1, -1, 3},       {"QtyInfo5", 1, -1, 4}, {"StockName", 1, -1, 5},
    {"", 0, 0, 0}};

const ParseField kShortRows[] = {
    {"TT", 1, 0, -1},       {"StockID", 1, 1, -1},  {"StockName", 1, 2, -1},
    {"QtyInfo1", 1, -1, 0}, {"QtyInfo2", 1, -1, 1}, {"QtyInfo3", 1, -1, 2},       {"QtyInfo4", 1, -1, 3},
    {"QtyInfo5", 1, -1, 4}, {"Currency", 1, -1, 6}, {"StopQty", 1, -1, 7},        {"SettleCurrency", 1, -1, 8},
    {"Cost", 1, -1, 9},     {"UseQty", 1, -1, 10},
    {"", 0, 0, 0}};

void Append(std::unique_ptr<CResultHKHolding> row, IParserContext* engine) {
  engine->GetFormatter()->GetResultData()->rows.push_back(std::move(row));
}
}  // namespace

int CHKRtPosition::OnRowEnd(pugi::xml_node, int, int, IParserContext* engine) {
  if (m_full) {
    engine->SetField(2, NetQty(engine->GetValue(0), engine->GetValue(3), engine->GetValue(4)).c_str());
    // The stock name goes in as received: the result document escapes it once when it writes the row.
    engine->SetField(8, engine->GetValue(5));
    AddResultRow(engine);
  } else {
    AddShortResultRow(engine);
  }
  return 1;
}

void CHKRtPosition::AddResultRow(IParserContext* engine) {
  CTarvFmt* fmt = engine->GetFormatter();
  if (!fmt || !fmt->GetResultData()) return;
  auto row = std::make_unique<CResultHKHolding>();
  const int fields[] = {0, 1, 2, 3, 4, 5, 6, -1, 7, 8, 9, 10, 11, 12, 13};
  int n = CResultCache::kBaseTexts + 1;
  for (int f : fields) row->Text(n++) = f < 0 ? "" : engine->GetField(f);
  Append(std::move(row), engine);
}

void CHKRtPosition::AddShortResultRow(IParserContext* engine) {
  CTarvFmt* fmt = engine->GetFormatter();
  if (!fmt || !fmt->GetResultData()) return;
  auto row = std::make_unique<CResultHKHolding>();
  int n = CResultCache::kBaseTexts + 1;
  row->Text(n++) = engine->GetField(1);
  row->Text(n++) = engine->GetValue(0);
  row->Text(n++) = NetQty(engine->GetValue(0), engine->GetValue(3), engine->GetValue(4));
  row->Text(n++) = engine->GetValue(1);
  row->Text(n++) = engine->GetValue(3);
  row->Text(n++) = engine->GetValue(2);
  row->Text(n++) = engine->GetValue(4);
  row->Text(n++) = "";
  row->Text(n++) = engine->GetValue(6);
  row->Text(n++) = engine->GetField(2);
  row->Text(n++) = engine->GetField(0);
  for (int v : {7, 8, 9, 10}) row->Text(n++) = engine->GetValue(v);
  Append(std::move(row), engine);
}

int CHKRtPosition::Compare(const int*, pugi::xml_node a, pugi::xml_node b) {
  return XmlAttrView(a, "StockID").compare(XmlAttrView(b, "StockID"));
}

int CHKRtPosition::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  return ParseTable(result, fmt, m_full ? kFullRows : kShortRows, 1);
}
