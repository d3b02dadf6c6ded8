/*
 * Builds the parameter records of mixed-market order and cancel posts and reads their answers,
 * with m_cancel choosing the record layouts and column tables. BuildParameterRecord first stores a
 * typed row from the caller's raw codes, then converts the side and condition codes to the text
 * that is sent. ParseData later walks the answer's Data elements, one block each, and passes this
 * object as the row hook. OnRowEnd then computes the status fields, records them and completes the
 * typed row found at the same block and row position. Requests and answers are therefore paired by
 * position, not by an id.
 */
#include "plugins/tradeservice/mix/MixOrderBase.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <strings.h>

#include "platform/core/StrFormat.h"
#include "plugins/tradeservice/ResultOrder.h"
#include "plugins/tradeservice/ResultTfxOrder.h"
#include "plugins/tradeservice/TarvFmt.h"
#include "plugins/tradeservice/TextEncodings.h"
#include "plugins/tradeservice/XmlDoc.h"
#include "plugins/tradeservice/hk/ResultHKOrder.h"
#include "plugins/tradeservice/stock/MultiOrderRows.h"

namespace {
// The third member numbers the field a column fills and the fourth the value it fills, with -1 for
// none: OrderNo goes to field 4, while Type in the futures list goes to value 0. Fields 0 and 3
// have no column here because SetRowFields computes them.
#define MIX_HEAD {"ErrCode", 1, 1, -1}, {"ErrMsg", 1, 2, -1}, {"OrderNo", 1, 4, -1}
// SetRowFields and CompleteTypedRow read these columns by value number, so moving one means
// changing both: V(20) is Code, and V(16) to V(18) are the three quantities.
#define MIX_FUTURE_VALUES                                                                                       \
  {"TDate", 1, 5, -1}, {"OID", 1, 6, -1}, {"Type", 1, -1, 0}, {"Mode", 1, -1, 1}, {"IsPreOrder", 1, -1, 2},    \
      {"UpdateTime", 1, -1, 3}, {"ProductType", 1, -1, 4}, {"CommID", 1, -1, 5}, {"CommName", 1, -1, 6},       \
      {"BS", 1, -1, 7}, {"CommID2", 1, -1, 8}, {"CommName2", 1, -1, 9}, {"BS2", 1, -1, 10},                    \
      {"PriceType", 1, -1, 11}, {"Price", 1, -1, 12}, {"CreateTime", 1, -1, 13}, {"Cond", 1, -1, 14},          \
      {"Offset", 1, -1, 15}, {"Qoriginal", 1, -1, 16}, {"Qcurrent", 1, -1, 17}, {"Qmatched", 1, -1, 18},       \
      {"ConfirmTime", 1, -1, 19}, {"Code", 1, -1, 20}, {"CodeMsg", 1, -1, 21}, {"CanCancel", 1, -1, 22},       \
      {"CanModify", 1, -1, 23}, {"Source", 1, -1, 24}, {"OrgID", 1, -1, 25}, {"AvgPrice", 1, -1, 26},          \
      {"State", 1, -1, 27}, {"StateMsg", 1, -1, 28}
#define MIX_END {"", 0, 0, 0}

// A stock order's row begins as the securities list pages' rows do, column for column.
const ParseField kDelStock[] = {LIST_ORDER_COLUMNS, {"CID", 1, -1, 26}, MIX_END};
// PromoteBroker takes value 26 here, which moves CID to 27, whereas kDelStock has CID at 26.
// CompleteTypedRow reads V(27) for a new stock order.
const ParseField kNewStock[] = {LIST_ORDER_COLUMNS, {"PromoteBroker", 1, -1, 26}, {"CID", 1, -1, 27},
                                {"Cond", 1, -1, 28}, MIX_END};
// ODID takes value 29 and pushes CID to 30. In kNewFuture CID is value 29, the one copied into
// text 31.
const ParseField kDelFuture[] = {MIX_HEAD, MIX_FUTURE_VALUES, {"ODID", 1, -1, 29}, {"CID", 1, -1, 30}, MIX_END};
const ParseField kNewFuture[] = {MIX_HEAD, MIX_FUTURE_VALUES, {"CID", 1, -1, 29}, MIX_END};
const ParseField kDelHK[] = {MIX_HEAD, {"TDate", 1, 5, -1}, {"OID", 1, 6, -1}, {"ODID", 1, 8, -1},
                             {"Type", 1, -1, 0}, {"Mode", 1, -1, 1}, MIX_END};
// Fields 5 and 6 are swapped against kDelHK: a new order has OID in 5 and TDate in 6, a
// cancellation the reverse.
const ParseField kNewHK[] = {MIX_HEAD, {"OID", 1, 5, -1}, {"TDate", 1, 6, -1}, {"Type", 1, -1, 0},
                             {"Mode", 1, -1, 1}, MIX_END};

// Empty or non-numeric text gives 0, so an empty kind counts as kind 0 and its quantity is taken
// as lots.
int Num(const std::string& s) { return std::atoi(s.c_str()); }
std::string Dec(long v) { return DecimalText(v); }
bool IsY(const std::string& s) { return s.size() == 1 && (s[0] == 'Y' || s[0] == 'y'); }
std::string Or(const std::string& a, const std::string& b) { return a.empty() ? b : a; }

// Callers pass the highest index they read without a further size test, plus one: reading set[8]
// needs 9.
void Need(const TSTextList& set, size_t count) {
  if (set.size() < count) throw std::invalid_argument("parameter set too short");
}

// Text that does not split leaves all three row texts as they were. The short text is the first
// six characters of the time, so a time of "093015123" is stored whole in timeText and as "093015"
// in shortText.
void SplitMs(const std::string& text, CResultCache* row, int dateText, int timeText, int shortText) {
  std::string date, time;
  if (!CXMLParser::SplitDateTimeMs(text, date, time)) return;
  row->Text(dateText) = date;
  row->Text(timeText) = time;
  row->Text(shortText) = time.substr(0, 6);
}

void SplitDateAndTime(const std::string& text, CResultCache* row, int dateText, int timeText) {
  std::string date, time;
  if (!CXMLParser::SplitDateTime(text, date, time)) return;
  row->Text(dateText) = date;
  row->Text(timeText) = time;
}
}  // namespace

// Null stands for an unknown market; ParseData skips such blocks before it asks for a table.
const ParseField* CXMLParser_MixOrderBase::Table(int market) const {
  switch (market) {
    case kStock: return m_cancel ? kDelStock : kNewStock;
    case kFuture: return m_cancel ? kDelFuture : kNewFuture;
    case kHK: return m_cancel ? kDelHK : kNewHK;
    default: return nullptr;
  }
}

int CXMLParser_MixOrderBase::LotSize(const std::string& symbol) const {
  // The caller's order record is the context its lot-size callback answers for.
  return GetLotSize(symbol, const_cast<TSTextList*>(GetOrderRecord(-1)));
}

// The market comes from text 1 of the first block-info entry, and further entries are not read
// here. Works on a copy, so the caller's record keeps its codes.
TSTextList CXMLParser_MixOrderBase::BuildParameterRecord(const TSTextList& setIn,
                                                         const std::vector<TSTextList>* blockInfo, CTarvFmt* fmt) {
  if (!blockInfo || blockInfo->empty() || blockInfo->front().size() < 2) {
    throw std::invalid_argument("block info missing");
  }
  int market = Num(blockInfo->front()[1]);
  TSTextList set = setIn;
  // Must run before the conversions below, since the typed row keeps the caller's codes. It also
  // throws for an unknown market, which is why the branches below have no final else.
  MakeTypedRow(set, market, fmt);
  if (m_cancel) {
    if (market == kStock) {
      Need(set, 9);
      set[8] = SideToText(set[8]);
      // The condition is optional in this layout: only a record of 17 or more fields has one to
      // convert.
      if (set.size() > 16) set[16] = CondToText(set[16]);
    } else if (market == kFuture) {
      Need(set, 17);
      set[14] = CondToText(set[14]);
      set[16] = SideToText(set[16]);
      if (set.size() > 18 && !set[18].empty()) set[18] = SideToText(set[18]);
    } else if (market == kHK) {
      Need(set, 9);
      set[8] = SideToText(set[8]);
    }
  } else {
    if (market == kStock) {
      Need(set, 5);
      set[4] = SideToText(set[4]);
      if (set.size() > 13) set[13] = CondToText(set[13]);
    } else if (market == kFuture) {
      Need(set, 12);
      set[4] = SideToText(set[4]);
      set[9] = CondToText(set[9]);
      // An empty second side stays empty instead of being converted; the field itself must still
      // be present.
      if (!set[11].empty()) set[11] = SideToText(set[11]);
    } else if (market == kHK) {
      Need(set, 5);
      set[4] = SideToText(set[4]);
    }
  }
  return set;
}

// Picks the row type and the mapping from record fields to row texts by market and direction. The
// row is appended only at the end, so a record that is too short throws here before the block
// changes. Without a formatter or block the finished row is dropped, but the length checks still
// apply.
void CXMLParser_MixOrderBase::MakeTypedRow(const TSTextList& e, int market, CTarvFmt* fmt) {
  TSResultBlock* block = fmt ? fmt->GetResultBlock(-1) : nullptr;
  std::unique_ptr<CResultCache> row;
  if (m_cancel && market == kStock) {
    Need(e, 13);
    row = std::make_unique<CResultOrder>();
    row->Text(1) = e[0];
    row->Text(5) = e[2];
    row->Text(6) = e[3];
    row->Text(9) = e[4];
    row->Text(23) = e[5];
    row->Text(13) = e[6];
    row->Text(7) = e[7];
    row->Text(8) = e[8];
    row->Text(14) = e[12];
    int kind = Num(row->Text(6));
    // Kinds 0 and 2 give quantities in lots, and the row stores units: "3" with a lot size of 1000
    // becomes "3000". Other kinds are copied as they are. The cast makes the product a long before
    // it is multiplied.
    if (kind == 0 || kind == 2) {
      int lot = LotSize(row->Text(7));
      row->Text(12) = Dec(static_cast<long>(Num(e[9])) * lot);
      row->Text(29) = Dec(static_cast<long>(Num(e[10])) * lot);
      row->Text(15) = Dec(static_cast<long>(Num(e[11])) * lot);
    } else {
      row->Text(12) = e[9];
      row->Text(29) = e[10];
      row->Text(15) = e[11];
    }
  } else if (m_cancel && market == kFuture) {
    Need(e, 10);
    row = std::make_unique<CResultTfxOrder>();
    row->Text(1) = e[0];
    row->Text(5) = e[2];
    row->Text(28) = e[3];
    row->Text(19) = e[4];
    row->Text(6) = e[6];
    row->Text(18) = e[9];
    // The caller's order record may be absent or short, and then texts 7 and 15 stay unset here.
    // An accepted answer with Mode "1" overwrites both in CompleteTypedRow.
    if (const TSTextList* order = GetOrderRecord(-1); order && order->size() > 2) {
      row->Text(7) = (*order)[1];
      row->Text(15) = (*order)[2];
    }
  } else if (m_cancel && market == kHK) {
    Need(e, 12);
    row = std::make_unique<CResultHKOrder>();
    row->Text(1) = e[0];
    row->Text(5) = e[2];
    row->Text(6) = e[3];
    row->Text(22) = e[5];
    row->Text(29) = e[11];
  } else if (!m_cancel && market == kStock) {
    // Kind "5" also reads e[11] and e[12], so it needs 13 fields instead of 11. The size test
    // comes first so that e[2] is not read from a shorter record.
    Need(e, e.size() > 2 && e[2] == "5" ? 13 : 11);
    row = std::make_unique<CResultOrder>();
    row->Text(1) = e[0];
    row->Text(6) = e[2];
    row->Text(9) = e[3];
    row->Text(8) = e[4];
    row->Text(7) = e[5];
    int kind = Num(row->Text(6));
    if (kind == 0 || kind == 2) {
      row->Text(12) = Dec(static_cast<long>(Num(e[6])) * LotSize(row->Text(7)));
    } else if (kind == 5) {
      // Going through a number tidies the text: "0050" is stored as "50".
      row->Text(12) = Dec(Num(e[6]));
    } else {
      row->Text(12) = e[6];
    }
    row->Text(10) = e[7];
    row->Text(11) = e[8];
    row->Text(26) = e[10];
    if (e[2] == "5") {
      row->Text(37) = e[11];
      row->Text(31) = e[12];
    }
  } else if (!m_cancel && market == kFuture) {
    Need(e, 14);
    row = std::make_unique<CResultTfxOrder>();
    // Position k holds the row text that record field k fills, and -1 skips the field: e[4] goes
    // to text 9, while e[1] and e[12] are not stored.
    const int texts[] = {1, -1, 6, 7, 9, 10, 11, 12, 13, 14, 15, 17, -1, 31};
    for (int k = 0; k < 14; ++k) {
      if (texts[k] > 0) row->Text(texts[k]) = e[static_cast<size_t>(k)];
    }
  } else if (!m_cancel && market == kHK) {
    Need(e, 3);
    row = std::make_unique<CResultHKOrder>();
    row->Text(1) = e[0];
    row->Text(5) = e[1];
    row->Text(6) = e[2];
  } else {
    throw std::invalid_argument("unknown block market");
  }
  if (block) block->rows.push_back(std::move(row));
}

// The XPath is absolute, so it selects from the document root whichever node is passed in. An
// answer without Data elements still returns 1.
int CXMLParser_MixOrderBase::ParseData(pugi::xml_node result, CTarvFmt* fmt) {
  CParserEngine engine(1);
  engine.SetFormatter(fmt);
  pugi::xpath_node_set data = XmlSelectNodes(result, "/Result/Data");
  int i = 0;
  for (const pugi::xpath_node& node : data) {
    pugi::xml_node element = node.node();
    std::string id = XmlAttrText(element, "id", "");
    std::string mk = XmlAttrText(element, "mk", "");
    fmt->AddOrderBlock(id, mk);
    // Set before the rows are parsed, because OnRowEnd finds its typed rows through this index.
    fmt->SetBlockIndex(i);
    if (TSResultBlock* block = fmt->GetResultBlock(i)) {
      block->id = id;
      block->market = mk;
    }
    // Counted before the market test, so a Data element of an unknown market still takes its place
    // and later blocks keep their index.
    ++i;
    int market = strcasecmp(mk.c_str(), "S") == 0 ? kStock : strcasecmp(mk.c_str(), "F") == 0 ? kFuture
                 : strcasecmp(mk.c_str(), "HK") == 0 ? kHK : 0;
    if (!market) continue;
    // The market travels as the context number and comes back as OnRowEnd's second argument.
    engine.ParseRows(element, Table(market), this, market, kParseRecords, nullptr);
  }
  return 1;
}

// Derives the fields that no column fills directly. The row may be null, in which case its
// fallback texts count as empty.
void CXMLParser_MixOrderBase::SetRowFields(int market, IParserContext* p, CResultCache* row) {
  auto V = [p](int n) { return std::string(p->GetValue(n)); };
  auto rowText = [row](int n) { return row ? row->Text(n) : std::string(); };
  // Either a code or a message is enough to mark the row as refused, which gives status "8200" in
  // field 0.
  bool err = *p->GetField(1) || *p->GetField(2);
  if (market == kStock) {
    p->SetField(0, err ? "8200" : "0");
    // The answer's own value wins. A cancellation then falls back to text 14, stored from the
    // request, and a new order to its Y flag; "0" is the last resort.
    std::string f3 = m_cancel ? Or(Or(V(3), rowText(14)), "0") : Or(V(3), IsY(V(1)) ? "1" : "0");
    p->SetField(3, f3.c_str());
    p->SetField(7, Or(V(0), "0").c_str());
    // The text that means no code differs by direction: "000000" for a cancellation, "0" for a new
    // order. An empty code counts as none in both.
    bool noCode = V(17).empty() || V(17) == (m_cancel ? "000000" : "0");
    p->SetField(8, noCode ? "1" : "0");
    p->SetField(9, V(17).c_str());
    p->SetField(10, V(18).c_str());
  } else if (market == kFuture) {
    if (err) {
      p->SetField(0, "8200");
    } else {
      p->SetField(0, "0");
      // With an empty Type, a new order whose IsPreOrder is "Y" gets "1" and otherwise "0". A
      // cancellation uses text 18 from its request. A refused row does not set field 3.
      p->SetField(3, (m_cancel ? Or(V(0), rowText(18)) : Or(V(0), IsY(V(2)) ? "1" : "0")).c_str());
    }
    p->SetField(7, Or(V(1), "0").c_str());
    p->SetField(8, V(20).empty() || V(20) == "0" ? "1" : "0");
    p->SetField(9, V(20).c_str());
    p->SetField(10, V(21).c_str());
  } else {
    if (err) {
      p->SetField(0, "8200");
    } else {
      p->SetField(0, "0");
      if (m_cancel) {
        p->SetField(3, Or(Or(V(0), rowText(14)), "0").c_str());
      } else if (!V(0).empty()) {
        p->SetField(3, V(0).c_str());
      }
    }
    p->SetField(7, Or(V(1), "0").c_str());
  }
}

// Relies on SetRowFields having run, since it reads the computed fields 0 and 3. Hong Kong rows
// keep just what the request stored.
void CXMLParser_MixOrderBase::CompleteTypedRow(int market, IParserContext* p, CResultCache* row) {
  if (!row || market == kHK) return;
  auto V = [p](int n) { return std::string(p->GetValue(n)); };
  auto F = [p](int n) { return std::string(p->GetField(n)); };
  row->Text(2) = F(1);
  row->Text(3) = F(2);
  // A refused row keeps its request texts and gains only the error code and message above.
  if (Num(F(0)) != 0) return;
  if (m_cancel && market == kStock) {
    row->Text(35) = V(0);
    SplitMs(V(2), row, 33, 45, 34);
    // Only an answer with "1" here has its order details copied; otherwise the request's texts
    // stand.
    if (row->Text(35) == "1") {
      int kind = Num(row->Text(6));
      // The kind and symbol come from the request's texts, so the answer's quantity is scaled as
      // the request's were.
      int lot = kind == 0 || kind == 2 ? LotSize(row->Text(7)) : 1;
      row->Text(29) = Dec(static_cast<long>(Num(V(13))) * lot);
      SplitMs(V(4), row, 18, 44, 19);
      row->Text(27) = V(17);
      row->Text(28) = V(18);
    }
  } else if (m_cancel && market == kFuture) {
    row->Text(37) = V(1);
    SplitDateAndTime(V(3), row, 35, 36);
    if (row->Text(37) == "1") {
      row->Text(7) = V(5);
      row->Text(8) = V(6);
      row->Text(15) = V(8);
      row->Text(16) = V(9);
      row->Text(32) = V(17);
      SplitDateAndTime(V(13), row, 23, 24);
      row->Text(39) = V(20);
      row->Text(40) = V(21);
    }
  } else if (!m_cancel && market == kStock) {
    row->Text(35) = V(0);
    row->Text(14) = F(3);
    row->Text(13) = F(4);
    row->Text(5) = F(5);
    row->Text(23) = F(6);
    SplitMs(V(4), row, 18, 44, 19);
    if (row->Text(35) == "1") {
      row->Text(15) = V(15);
      row->Text(16) = Dec(Num(V(10)) - Num(V(14)));
      row->Text(17) = FlagsToMask(V(19), V(20), "", "");
      row->Text(21) = V(24);
      row->Text(22) = V(25);
      // Reads text 21, so it must follow the line that fills it.
      row->Text(20) = IsErrorState(row->Text(21));
      row->Text(25) = V(21);
      row->Text(27) = V(17);
      row->Text(28) = V(18);
      row->Text(29) = V(13);
      // Needs texts 29 and 15 filled first: V(13) of "5000" and V(15) of "2000" give "3000".
      row->Text(30) = Dec(Num(row->Text(29)) - Num(row->Text(15)));
      row->Text(31) = V(22);
      row->Text(32) = V(23);
      SplitMs(V(2), row, 33, 45, 34);
      row->Text(10) = V(12);
      row->Text(11) = V(11);
      row->Text(26) = V(27);
    }
  } else if (!m_cancel && market == kFuture) {
    row->Text(37) = V(1);
    row->Text(18) = F(3);
    row->Text(19) = F(4);
    row->Text(5) = F(5);
    row->Text(28) = F(6);
    SplitDateAndTime(V(13), row, 23, 24);
    if (row->Text(37) == "1") {
      row->Text(8) = V(6);
      row->Text(16) = V(9);
      row->Text(20) = V(18);
      // With Qoriginal 10, Qcurrent 8 and Qmatched 3, text 21 becomes "2" and text 33 below
      // becomes "5".
      row->Text(21) = Dec(Num(V(16)) - Num(V(17)));
      row->Text(22) = FlagsToMask(V(22), V(23), "", "");
      row->Text(26) = V(27);
      row->Text(27) = V(28);
      row->Text(25) = IsErrorState(row->Text(26));
      row->Text(30) = V(24);
      row->Text(32) = V(17);
      row->Text(33) = Dec(Num(row->Text(32)) - Num(row->Text(20)));
      row->Text(34) = V(26);
      SplitDateAndTime(V(3), row, 35, 36);
      row->Text(10) = V(11);
      row->Text(11) = V(12);
      row->Text(39) = V(20);
      row->Text(40) = V(21);
      row->Text(31) = V(29);
    }
  }
}

int CXMLParser_MixOrderBase::OnRowEnd(pugi::xml_node, int market, int rowIndex, IParserContext* engine) {
  if (market != kStock && market != kFuture && market != kHK) return 0;
  CTarvFmt* fmt = engine->GetFormatter();
  CResultCache* row = nullptr;
  if (fmt && fmt->GetResultData()) {
    TSResultBlock* block = fmt->GetResultBlock(fmt->GetBlockIndex());
    // An answer row beyond the prepared rows has no typed row; its fields are still computed and
    // recorded.
    if (block && rowIndex >= 0 && static_cast<size_t>(rowIndex) < block->rows.size()) {
      row = block->rows[static_cast<size_t>(rowIndex)].get();
    }
  }
  SetRowFields(market, engine, row);
  // Copied after SetRowFields so that the record includes the computed fields.
  if (fmt) {
    TSTextList fields;
    engine->CopyFields(fields);
    fmt->GetLastBlockRecords().push_back(fields);
  }
  CompleteTypedRow(market, engine, row);
  return 1;
}
