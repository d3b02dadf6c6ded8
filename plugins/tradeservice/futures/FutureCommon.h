#pragma once
// Rules shared by the futures and options request classes: the code conversions of their pages on top of the
// securities helpers (numbers, record lengths, result-cache entries, date-time splits).

#include <string>
#include <string_view>

#include "plugins/tradeservice/stock/StockCommon.h"

namespace future {
using namespace stock;

inline std::string YesFlag(std::string_view s) { return IsY(s) ? "1" : "0"; }
// Side letters of the answer to the caller's side code ("B" 1 ... "OS" 6, case matters, else empty).
inline std::string SideCode(std::string_view s) { return CXMLParser::SideToCode(s); }
// The caller's side code to the letters the pages want ("1" B ... "6" OS, anything else empty).
inline std::string SideLetters(std::string_view s) { return CXMLParser::SideToText(s); }
// The caller's condition code to letters: "0" or empty R, "1" F, "2" I, anything else empty.
inline std::string CondLetters(std::string_view s) { return CXMLParser::CondToText(s); }
// A futures order's codes in the letters the pages want: its side and condition, and its second side (a
// spread's) when the set carries one.
inline void WireOrderLetters(TSTextList& set, size_t side, size_t cond, size_t side2) {
  set[side] = SideLetters(set[side]);
  set[cond] = CondLetters(set[cond]);
  if (!set[side2].empty()) set[side2] = SideLetters(set[side2]);
}
// The caller's market code to the letter of the pages shared with the securities market: "0" or empty S,
// "1" F, anything else empty.
inline std::string MarketLetter(std::string_view s) { return CXMLParser::KindToText(s); }
// Condition letters of the answer to a code: F 1, I 2, R 0, anything else 99.
inline std::string CondCode(std::string_view s) { return CXMLParser::CondToCode(s); }
// Trading session: "0" 0, "1" 1, anything else 999.
inline std::string SessionCode(std::string_view s) { return CXMLParser::FlagToCode(s); }
// "1" for an order the service refused (state above 90 but 97 to 99), "0" otherwise.
inline std::string FailedFlag(std::string_view state) { return CXMLParser::IsErrorState(state); }
// Original minus current quantity, 0 once the order failed.
inline std::string Cancelled(std::string_view original, std::string_view current, std::string_view state) {
  return CXMLParser::RemainByStatus(original, current, state);
}
// The state of a withdrawal application that is done.
constexpr long kWithdrawDone = 4;
// Position order: futures and their spreads (product types 0 and 3) first, then options (1 and 2), each by
// contract; rows of any other product type compare equal to everything.
int ComparePositions(pugi::xml_node a, pugi::xml_node b);
inline std::string Difference(std::string_view a, std::string_view b) { return Dec(Num(a) - Num(b)); }
}  // namespace future
