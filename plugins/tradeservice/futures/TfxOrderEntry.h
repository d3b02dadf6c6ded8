#pragma once
// What the futures order pages share: the answer's hidden values they read, and how an answer row completes
// the order entry that preparing the request appended to the caller's result cache.

#include <string>

#include "plugins/tradeservice/ResultTfxOrder.h"
#include "plugins/tradeservice/futures/FutureCommon.h"

namespace future {

// Hidden slots of the new-order and list-order answers (the list page has no Offset).
enum OrderSlot {
  kOType, kOMode, kOPre, kOUpdate, kOCommName, kOCommName2, kOPriceType, kOPrice, kOCreate, kOOffset,
  kOQoriginal, kOQcurrent, kOQmatched, kOCode, kOCodeMsg, kOCanCancel, kOCanModify, kOSource, kOAvgPrice,
  kOState, kOStateMsg, kOCid, kOSession
};
#define TFX_ORDER_HIDDEN_HEAD                                                                                   \
  {"Type", 1, -1, future::kOType}, {"Mode", 1, -1, future::kOMode}, {"IsPreOrder", 1, -1, future::kOPre},    \
      {"UpdateTime", 1, -1, future::kOUpdate}, {"CommName", 1, -1, future::kOCommName},                        \
      {"CommName2", 1, -1, future::kOCommName2}, {"PriceType", 1, -1, future::kOPriceType},                    \
      {"Price", 1, -1, future::kOPrice}, {"CreateTime", 1, -1, future::kOCreate}
#define TFX_ORDER_HIDDEN_TAIL                                                                                   \
  {"Qoriginal", 1, -1, future::kOQoriginal}, {"Qcurrent", 1, -1, future::kOQcurrent},                         \
      {"Qmatched", 1, -1, future::kOQmatched}, {"Code", 1, -1, future::kOCode},                                \
      {"CodeMsg", 1, -1, future::kOCodeMsg}, {"CanCancel", 1, -1, future::kOCanCancel},                        \
      {"CanModify", 1, -1, future::kOCanModify}, {"Source", 1, -1, future::kOSource},                          \
      {"AvgPrice", 1, -1, future::kOAvgPrice}, {"State", 1, -1, future::kOState},                              \
      {"StateMsg", 1, -1, future::kOStateMsg}, {"CID", 1, -1, future::kOCid}, {"Session", 1, -1, future::kOSession}

// The order kind of an answer row: its Type, else "1" for a pre-order and "0" otherwise.
inline std::string OrderKind(IParserContext* engine) {
  std::string type = Raw(engine, kOType);
  if (!type.empty()) return type;
  return YesFlag(Raw(engine, kOPre));
}
inline bool IsModeOne(const std::string& mode) { return Num(mode) == 1; }
inline std::string ModeOrZero(const std::string& mode) { return mode.empty() ? "0" : mode; }

// Date and time of a split into two fields; a text that does not split leaves them as they are.
inline void SplitInto(CResultTfxOrder& e, const std::string& text, int dateField, int timeField) {
  TimeParts t = SplitShort(text);
  if (!t.ok) return;
  e.Text(dateField) = t.date;
  e.Text(timeField) = t.time;
}

// The fields a "Mode" 1 answer fills in the entry of a new order (single or list). singleOrder: the cancelled
// quantity follows the state rule and the offset comes from the answer.
inline void FillPlacedOrder(CResultTfxOrder& e, IParserContext* engine, bool singleOrder) {
  e.Text(8) = Raw(engine, kOCommName);
  e.Text(16) = Raw(engine, kOCommName2);
  e.Text(20) = Raw(engine, kOQmatched);
  e.Text(21) = singleOrder ? Cancelled(Raw(engine, kOQoriginal), Raw(engine, kOQcurrent), Raw(engine, kOState))
                           : Difference(Raw(engine, kOQoriginal), Raw(engine, kOQcurrent));
  e.Text(22) = Dec((IsY(Raw(engine, kOCanCancel)) ? 1 : 0) | (IsY(Raw(engine, kOCanModify)) ? 2 : 0));
  SplitInto(e, Raw(engine, kOCreate), 23, 24);
  e.Text(26) = Raw(engine, kOState);
  e.Text(27) = Raw(engine, kOStateMsg);
  e.Text(25) = FailedFlag(Raw(engine, kOState));
  e.Text(30) = Raw(engine, kOSource);
  e.Text(32) = Raw(engine, kOQcurrent);
  e.Text(33) = Difference(e.Text(32), e.Text(20));
  e.Text(34) = Raw(engine, kOAvgPrice);
  SplitInto(e, Raw(engine, kOUpdate), 35, 36);
  if (singleOrder) e.Text(13) = Raw(engine, kOOffset);
  e.Text(10) = Raw(engine, kOPriceType);
  e.Text(11) = Raw(engine, kOPrice);
  e.Text(39) = Raw(engine, kOCode);
  e.Text(40) = Raw(engine, kOCodeMsg);
  e.Text(31) = Raw(engine, kOCid);
  e.Text(48) = SessionCode(Raw(engine, kOSession));
}

// Columns 0 to 2 of a list page's row: "8200" when the row carries its own error, else "0".
inline std::string ListRowStatus(IParserContext* engine) {
  return Field(engine, 1).empty() && Field(engine, 2).empty() ? "0" : "8200";
}
// Columns 7 to 10 of a list page's row; success there is "0" or nothing.
inline void SetListResultColumns(IParserContext* engine, const std::string& mode, const std::string& code,
                                 const std::string& msg) {
  Set(engine, 7, ModeOrZero(mode));
  Set(engine, 8, code.empty() || code == "0" ? "1" : "0");
  Set(engine, 9, code);
  Set(engine, 10, msg);
}
// Columns 4 to 7 of a single page's row; success there is "000000" or nothing.
inline void SetSingleResultColumns(IParserContext* engine, const std::string& mode, const std::string& code,
                                   const std::string& msg) {
  Set(engine, 4, ModeOrZero(mode));
  Set(engine, 5, code.empty() || code == "000000" ? "1" : "0");
  Set(engine, 6, code);
  Set(engine, 7, msg);
}
}  // namespace future
