#pragma once
// Small rules shared by the Hong Kong request classes: the side conversion of one parameter position and the
// mode and row-status fields of order answers.

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "plugins/interface/ITSObj.h"
#include "plugins/tradeservice/ParserEngine.h"
#include "plugins/tradeservice/TextEncodings.h"
#include "plugins/tradeservice/XMLParser.h"

namespace hk {

// The set with position pos turned from a side number into side letters; a shorter set is the caller's error.
inline TSTextList ConvertSideAt(const TSTextList& set, size_t pos) {
  if (set.size() <= pos) throw std::invalid_argument("parameter set too short for its side position");
  TSTextList out = set;
  out[pos] = CXMLParser::SideToText(out[pos]);
  return out;
}

// Field n := value 0 (the "Mode" attribute), "0" when it is empty.
inline void WriteMode(IParserContext* engine, int n) {
  const char* mode = engine->GetValue(0);
  engine->SetField(n, *mode ? mode : "0");
}

// F0 := "8200" when the row carries an error code or message (F1, F2), else "0".
inline void WriteRowStatus(IParserContext* engine) {
  bool error = *engine->GetField(1) || *engine->GetField(2);
  engine->SetField(0, error ? "8200" : "0");
}

inline bool IsYes(std::string_view s) { return s.size() == 1 && (s[0] == 'Y' || s[0] == 'y'); }
// As atoi reads the text.
inline int ToInt(std::string_view s) { return static_cast<int>(LeadingDecimal(s)); }

}  // namespace hk
