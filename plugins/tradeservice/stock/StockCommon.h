#pragma once
// Rules shared by the securities and account request classes: reading numbers, checking record lengths,
// finding the caller's result-cache entry of a row, the date-time splits and the fill-time forms.

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/StrFormat.h"
#include "plugins/interface/ITSObj.h"
#include "plugins/tradeservice/ParserEngine.h"
#include "plugins/tradeservice/TarvFmt.h"
#include "plugins/tradeservice/XMLParser.h"
#include "plugins/tradeservice/TextEncodings.h"

namespace stock {

// Integers are read by their leading decimal number (0 when none), as the broker's pages write them.
inline long Num(std::string_view s) { return LeadingDecimal(s); }
inline std::string Dec(long v) { return DecimalText(v); }
inline bool IsY(std::string_view s) { return s.size() == 1 && (s[0] == 'Y' || s[0] == 'y'); }
inline std::string Or(const std::string& a, const char* b) { return a.empty() ? std::string(b) : a; }

// A record shorter than its page needs is the caller's error; the request flow reports it as 8001.
inline void Need(const TSTextList& set, size_t count) {
  if (set.size() < count) throw std::invalid_argument("request record too short");
}
inline void NeedAccount(const TSAccountList* accounts) {
  if (!accounts || accounts->empty()) throw std::invalid_argument("no account");
}

// The caller's result-cache list, or null when the caller handed none.
inline TSResultData* Cache(CTarvFmt* fmt) { return fmt ? fmt->GetResultData() : nullptr; }
inline TSResultData* Cache(IParserContext* engine) { return engine ? Cache(engine->GetFormatter()) : nullptr; }

// A new cache entry of kind T, filled by fill and then appended to the caller's list; nothing when the caller handed
// no list. A fill that throws (a record too short for what it echoes) leaves the list as it was.
template <typename T, typename Fill>
void AddCacheEntry(CTarvFmt* fmt, Fill&& fill) {
  TSResultData* cache = Cache(fmt);
  if (!cache) return;
  auto e = std::make_unique<T>();
  fill(*e);
  cache->rows.push_back(std::move(e));
}
// The same for a request whose entry echoes more of the record than the request itself needs: the record must hold
// minCachedFields when the caller keeps the entry.
template <typename T, typename Fill>
void AddCacheEntry(CTarvFmt* fmt, const TSTextList& set, size_t minCachedFields, Fill&& fill) {
  AddCacheEntry<T>(fmt, [&](T& e) {
    Need(set, minCachedFields);
    fill(e);
  });
}

// The request's texts a new cache entry echoes: each pair is (the entry's field, the index in the set).
template <typename T, size_t N>
void EchoSet(T& entry, const TSTextList& set, const int (&echo)[N][2]) {
  for (const int* pair : echo) entry.Text(pair[0]) = set[static_cast<size_t>(pair[1])];
}

// Entry i of the caller's list when it exists and is of the kind the request made.
template <typename T>
T* Entry(IParserContext* engine, int i) {
  TSResultData* data = Cache(engine);
  if (!data || i < 0 || static_cast<size_t>(i) >= data->rows.size()) return nullptr;
  return dynamic_cast<T*>(data->rows[static_cast<size_t>(i)].get());
}

inline std::string Raw(IParserContext* engine, int n) { return engine->GetValue(n); }
inline std::string Field(IParserContext* engine, int n) { return engine->GetField(n); }
inline void Set(IParserContext* engine, int n, const std::string& v) { engine->SetField(n, v.c_str()); }
inline std::string DetailRaw(IParserContext* engine, int n) { return engine->GetDetailValue(n); }
inline void SetDetail(IParserContext* engine, int n, const std::string& v) { engine->SetDetailField(n, v.c_str()); }

// A date-time text split into date yyyymmdd, time hhmmss and (for the split with fraction) hhmmss.fff.
constexpr size_t kFractionLength = 10;  // "hhmmss.fff"
struct TimeParts {
  bool ok = false;
  std::string date, time, fraction;
};
// 15 characters get "000"; 18 with a blank at position 8 split. The parts are cut straight from the text: a
// split makes no copy of it (every row of a large answer has several).
inline TimeParts SplitMs(std::string_view text) {
  if ((text.size() != 15 && text.size() != 18) || text[8] != ' ') return TimeParts();
  // Every part is made whole at once (a split runs a few times for each row of a large answer).
  char fraction[kFractionLength];
  std::memcpy(fraction, text.data() + 9, 6);
  fraction[6] = '.';
  std::memcpy(fraction + 7, text.size() == 18 ? text.data() + 15 : "000", 3);
  return TimeParts{true, std::string(text.substr(0, 8)), std::string(text.substr(9, 6)),
                   std::string(fraction, sizeof fraction)};
}
// 18 characters cut to 15; 15 with a blank at position 8 split (no fraction).
inline TimeParts SplitShort(std::string_view text) {
  if ((text.size() != 15 && text.size() != 18) || text[8] != ' ') return TimeParts();
  return TimeParts{true, std::string(text.substr(0, 8)), std::string(text.substr(9, 6)), std::string()};
}

// The fill time of "MatchTime": the text itself when shorter than 7 characters, else its first six.
inline std::string FillTime(std::string_view t) { return std::string(t.size() < 7 ? t : t.substr(0, 6)); }
// With fraction: 6 characters get ".000", 9 characters a "." before the seventh, any other length nothing.
inline std::string FillTimeMs(std::string_view t) {
  if (t.size() != 6 && t.size() != 9) return std::string();
  char out[kFractionLength];
  std::memcpy(out, t.data(), 6);
  out[6] = '.';
  std::memcpy(out + 7, t.size() == 9 ? t.data() + 6 : "000", 3);
  return std::string(out, sizeof out);
}
// Row error of a list answer: "8200" when the row carries ErrCode or ErrMsg (fields 1 and 2), else "0".
inline void SetRowStatus(IParserContext* engine) {
  Set(engine, 0, (Field(engine, 1).empty() && Field(engine, 2).empty()) ? "0" : "8200");
}
// Order kinds whose quantities the caller gives in lots.
inline bool IsLotKind(long kind) { return kind == 0 || kind == 2; }

// Lot size of a symbol asked of the host for the caller's order record (1000 without either).
int LotSize(const CXMLParser& request, const std::string& symbol, int orderIndex = -1);

// Chronological order of two rows by their CreateTime split (0, 0 when it cannot be split).
int CompareCreateTime(pugi::xml_node a, pugi::xml_node b);

// Fields a and b := date and time of the split when it succeeds; with always, written empty when it fails.
inline void SetSplit(IParserContext* engine, const TimeParts& t, int a, int b, bool always = false) {
  if (!t.ok && !always) return;
  Set(engine, a, t.date);
  Set(engine, b, t.time);
}
inline void SetDetailSplit(IParserContext* engine, const TimeParts& t, int a, int b, bool always = false) {
  if (!t.ok && !always) return;
  SetDetail(engine, a, t.date);
  SetDetail(engine, b, t.time);
}
// Rows and sub-rows walked into the result document, sorted newest creation first.
int ParseNewestFirst(CXMLParser* request, pugi::xml_node result, CTarvFmt* fmt, const ParseField* rows,
                     const ParseField* details);
}  // namespace stock
