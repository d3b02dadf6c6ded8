/*
 * Serves a page's quote and tick requests: a request text is parsed and reduced to ids, tick
 * numbers and field numbers, which go to subscribe methods shared by the JSON and the plain
 * entries, or to the code that builds an answer. Two pools hold the subscribed keys, one behind a
 * single list handle and one beside a map of tick symbols. Reads look only into these pools, so a
 * subscription has to come before a read. Failure shows in the BOOL, in the kFailedAnswer text or
 * in both, depending on the method.
 */
#include "web/HtmlPageQuotes.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>

#include <json/value.h>

#include "ext/base/BaseConstants.h"
#include "ext/base/JsonReader.h"
#include "ext/base/KVLog.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/TextTrim.h"
#include "web/JsonText.h"
#include "web/WebConstants.h"

namespace {

// Field numbers as the pages write them: each piece keeps its digits only ("F2,F3" and "2,3" are the same).
std::vector<int> DigitFields(const std::string& text) {
  // The digits of a piece are joined before the conversion, so "F1a2" gives 12 and a piece without
  // digits gives 0.
  std::vector<int> fields;
  for (const std::string& piece : SplitAll(text, ',')) {
    std::string digits;
    for (char c : piece)
      if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    fields.push_back(static_cast<int>(std::strtol(digits.c_str(), nullptr, 10)));
  }
  return fields;
}

// Plain numbers joined by ",".
std::vector<int> Numbers(const std::string& text) {
  std::vector<int> numbers;
  // An empty text gives no number at all rather than a 0; ReadTickText recognises a missing
  // tickInfo by the empty vector.
  if (text.empty()) return numbers;
  for (const std::string& piece : SplitAll(text, ','))
    numbers.push_back(static_cast<int>(std::strtol(piece.c_str(), nullptr, 10)));
  return numbers;
}

// A page's script may send any text: one that nests deeper than the limit is a refused request like any other.
bool ParseJson(const std::string& text, Json::Value& value) {
  return ReadJsonText(text, kWebJsonDepthLimit, &value, true);
}

void LogQuoteRequest(const std::string& json) {
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CHtmlViewWnd::ReadSymbolQuoteJSON: %s", json.c_str());
}

// A member read as text: a missing one (null) is empty; another type fails.
bool TextMember(const Json::Value& object, const char* name, std::string& text) {
  const Json::Value& value = object[name];
  if (value.isNull()) {
    text.clear();
    return true;
  }
  if (!value.isString()) return false;
  text = value.asString();
  return true;
}

// A member read as a number: a missing one (null) is 0; another type, or one out of range, fails.
bool NumberMember(const Json::Value& object, const char* name, int& number) {
  const Json::Value& value = object[name];
  if (value.isNull()) {
    number = 0;
    return true;
  }
  // jsoncpp's asInt throws on a value an int cannot hold, so the range is tested first. isNumeric
  // keeps out booleans, which isConvertibleTo would accept. A fraction passes and is cut: 3.7
  // becomes 3.
  if (!value.isNumeric() || !value.isConvertibleTo(Json::intValue)) return false;
  number = value.asInt();
  return true;
}

// The object that is the root's first member: the tick requests' shape.
const Json::Value* FirstMemberObject(const Json::Value& root) {
  // jsoncpp keeps the members sorted by name, so of several members the first is the one that
  // sorts lowest, not the one written first. The pointer refers into root and is valid only as
  // long as root is unchanged.
  if (!root.isObject() || root.empty()) return nullptr;
  const Json::Value& first = *root.begin();
  return first.isObject() ? &first : nullptr;
}

// Writes one tick's values, joined by commas, for both answer forms. Whether a value is missing is
// told by the return value kMissingInt, not by the text; only the JSON form passes the values
// through AppendJsonString.
void AppendTickRow(std::string& out, const CStockKey& key, int tickId, int index, const std::vector<int>& fields,
                   bool json) {
  std::string text;
  for (size_t f = 0; f < fields.size(); ++f) {
    if (f != 0) out += ',';
    const bool missing = key.GetTickFieldString(tickId, index, fields[f], text) == kMissingInt;
    if (json) {
      AppendJsonString(out, missing ? std::string(kMissingTickText) : text);
    } else {
      out += missing ? std::string(kMissingTickText) : text;
    }
  }
}

}  // namespace

CHtmlPageQuotes::~CHtmlPageQuotes() { Release(); }

BOOL CHtmlPageQuotes::SubscribeQuoteList(const std::string& ids) {
  // With a list running its symbols are changed under the same handle. The remembered text follows
  // only an accepted update, so after a refused one it still names the earlier symbols, which a
  // reload of the page uses.
  if (m_hQuoteList != 0) {
    const BOOL updated = m_quotePool.UpdateQuoteListWithData(m_hQuoteList, ids, TRUE, FALSE);
    if (updated) m_quoteListText = ids;
    return updated;
  }
  m_quoteListText = ids;
  m_hQuoteList = m_quotePool.AddQuoteListWithData(ids, TRUE, FALSE, TRUE);
  return TRUE;
}

// Handle 0 means no list: a repeated call removes nothing, and the next SubscribeQuoteList adds a
// new list instead of updating one.
void CHtmlPageQuotes::EndQuoteList() {
  if (m_hQuoteList != 0) m_quotePool.RemoveQuoteListWithData(m_hQuoteList);
  m_quoteListText.clear();
  m_hQuoteList = 0;
}

BOOL CHtmlPageQuotes::SubscribeTicks(const std::string& symbol, const std::vector<int>& frequencies) {
  // A symbol already in the map is refused, so reading it at other frequencies takes an
  // UnsubscribeTick first.
  if (m_tickMap.count(symbol) != 0) return FALSE;
  // The size is taken before the insertion: the first symbol gets "0", the second "1".
  const std::string serial = std::to_string(m_tickMap.size());
  CStockKey* key = m_tickPool.AddPoolStockKey(symbol, FALSE, 0, 0, 0);
  if (key == nullptr) {
    // Not kept: an entry without a key would make the symbol refuse every later request of the page.
    KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "HtmlPageQuotes: no ticks of %s: the symbol is unknown", symbol.c_str());
    return FALSE;
  }
  m_tickMap[symbol] = serial;
  // With an empty frequency list the symbol still stays in the pool and the map, but neither
  // update is asked for.
  for (int frequency : frequencies) {
    key->UpdateTick(frequency, 0, 0);
    key->UpdateQuote();
  }
  return TRUE;
}

BOOL CHtmlPageQuotes::SubscribeTick(const std::string& symbol, const std::string& tickIds) {
  return SubscribeTicks(symbol, Numbers(tickIds));
}

void CHtmlPageQuotes::UnsubscribeTick(const std::string& symbol) {
  m_tickPool.RemovePoolStockKey(symbol);
  m_tickMap.erase(symbol);
}

void CHtmlPageQuotes::Release() {
  m_tickPool.ClearPoolStockKey();
  m_tickMap.clear();
  EndQuoteList();
}

std::string CHtmlPageQuotes::FormatQuoteJson(const std::vector<std::string>& ids, const std::vector<int>& fields) const {
  std::string out;
  out.reserve(kJsonAnswerStep);
  bool written = false;
  std::string text;
  // Ids without a pool key are skipped, and the brace opens at the first id found. For ids A and B
  // with only B in the pool and two fields, the answer has the form {"B":["x","y"]}.
  for (const std::string& id : ids) {
    const CStockKey* key = m_quotePool.FindPoolStockKey(id);
    if (key == nullptr) continue;
    out += written ? ',' : '{';
    AppendJsonString(out, id);
    out += ":[";
    for (size_t f = 0; f < fields.size(); ++f) {
      if (f != 0) out += ',';
      key->GetFieldString(fields[f], text, 0);
      AppendJsonString(out, text);
    }
    out += ']';
    written = true;
  }
  if (!written) return kFailedAnswer;
  out += '}';
  return out;
}

std::string CHtmlPageQuotes::FormatTickJson(const std::string& symbol, int tickId, int start, int count,
                                            const std::vector<int>& fields) const {
  const CStockKey* key = m_tickPool.FindPoolStockKey(symbol);
  if (key == nullptr) return kFailedAnswer;
  // A page's numbers bound the loop only within the ticks the key holds.
  const std::int64_t end = std::min<std::int64_t>(static_cast<std::int64_t>(start) + std::max(count, 0),
                                                  key->GetTickCurrentIndex(tickId));
  std::string out = "[";
  out.reserve(kJsonAnswerStep);
  // A negative start begins at tick 0 but still counts in the end: start -2 with count 5 gives
  // rows 0 to 2. Start 5 with count 10 and 8 ticks held gives rows 5 to 7. The sum is made in 64
  // bits because start plus count can pass the range of an int.
  for (std::int64_t i = std::max(start, 0); i < end; ++i) {
    if (i != std::max(start, 0)) out += ',';
    out += "{\"" + std::to_string(i) + "\":[";
    AppendTickRow(out, *key, tickId, static_cast<int>(i), fields, true);
    out += "]}";
  }
  out += ']';
  return out;
}

BOOL CHtmlPageQuotes::SubscribeQuotesJson(const std::string& json) {
  Json::Value root;
  if (!ParseJson(json, root)) {
    LogQuoteRequest(json);
    return FALSE;
  }
  std::string ids;
  if (!root.isObject() || !TextMember(root, "IDS", ids)) return FALSE;
  return SubscribeQuoteList(ids);
}

BOOL CHtmlPageQuotes::SubscribeTickJson(const std::string& json) {
  Json::Value root;
  if (!ParseJson(json, root)) return FALSE;
  const Json::Value* request = FirstMemberObject(root);
  std::string symbol;
  if (request == nullptr || !TextMember(*request, "IDS", symbol)) return FALSE;
  std::vector<int> frequencies;
  const Json::Value& tid = (*request)["TID"];
  if (tid.isArray()) {
    for (const Json::Value& element : tid) {
      // One unusable element refuses the whole request, before anything is subscribed.
      if (!element.isNumeric() || !element.isConvertibleTo(Json::intValue)) return FALSE;
      frequencies.push_back(element.asInt());
    }
  } else {
    int frequency = 0;
    if (!NumberMember(*request, "TID", frequency)) return FALSE;
    // A missing TID arrives here as the single frequency 0.
    frequencies.push_back(frequency);
  }
  return SubscribeTicks(symbol, frequencies);
}

BOOL CHtmlPageQuotes::ReadQuoteJson(const std::string& json, std::string& out) const {
  Json::Value root;
  if (!ParseJson(json, root)) {
    LogQuoteRequest(json);
    return FALSE;
  }
  if (!root.isObject() || m_hQuoteList == 0) return FALSE;
  const Json::Value& request = root["ReadQuote"];
  std::vector<std::string> ids;
  std::vector<int> fields;
  // Without a usable ReadQuote object both lists stay empty: the call still returns TRUE, and out
  // holds the failed answer.
  if (request.isObject()) {
    if (request["IDS"].isString()) {
      std::string text = request["IDS"].asString();
      // One trailing comma is dropped, so "A,B," is read as "A,B".
      if (!text.empty() && text.back() == ',') text.pop_back();
      ids = SplitAll(text, ',');
    }
    if (request["Field"].isString()) fields = DigitFields(request["Field"].asString());
  }
  out = FormatQuoteJson(ids, fields);
  return TRUE;
}

BOOL CHtmlPageQuotes::ReadTickJson(const std::string& json, std::string& out) const {
  Json::Value root;
  if (!ParseJson(json, root)) return FALSE;
  const Json::Value* request = FirstMemberObject(root);
  std::string symbol;
  int tickId = 0, start = 0, count = 0;
  if (request == nullptr || !TextMember(*request, "IDS", symbol) || !NumberMember(*request, "TID", tickId) ||
      !NumberMember(*request, "Start", start) || !NumberMember(*request, "Cnt", count))
    return FALSE;
  std::vector<int> fields;
  const Json::Value& field = (*request)["Field"];
  // An unusable field number is left out and the rest are answered, unlike a bad TID in
  // SubscribeTickJson, which refuses the request.
  if (field.isArray()) {
    for (const Json::Value& element : field)
      if (element.isNumeric() && element.isConvertibleTo(Json::intValue)) fields.push_back(element.asInt());
  } else if (field.isNumeric() && field.isConvertibleTo(Json::intValue)) {
    fields.push_back(field.asInt());
  }
  out = FormatTickJson(symbol, tickId, start, count, fields);
  return TRUE;
}

BOOL CHtmlPageQuotes::ReadQuoteText(const std::string& ids, const std::string& fields, std::string& out) const {
  // Set at the start, so each FALSE return below leaves the failed text in out.
  out = kFailedAnswer;
  if (m_hQuoteList == 0) return FALSE;
  const std::vector<int> numbers = Numbers(fields);
  std::string text, value;
  for (const std::string& id : SplitAll(ids, ',')) {
    const CStockKey* key = m_quotePool.FindPoolStockKey(id);
    if (key == nullptr) continue;
    // Each id found adds a part closed by ";", as in "A:1,2;B:3,4;", so a text still empty after
    // the loop means that no id was in the pool.
    text += id + ":";
    for (size_t f = 0; f < numbers.size(); ++f) {
      if (f != 0) text += ',';
      key->GetFieldString(numbers[f], value, 0);
      text += value;
    }
    text += ';';
  }
  if (text.empty()) return FALSE;
  out = text;
  return TRUE;
}

BOOL CHtmlPageQuotes::ReadTickText(const std::string& symbol, const std::string& fields, const std::string& tickInfo,
                                   std::string& out) const {
  out.clear();
  const CStockKey* key = m_tickPool.FindPoolStockKey(symbol);
  const std::vector<int> info = Numbers(tickInfo);
  if (key == nullptr || info.empty() || info.size() > 3) {
    out = kFailedAnswer;
    return FALSE;
  }
  const int tickId = info[0];
  const int current = key->GetTickCurrentIndex(tickId);
  std::int64_t from = 0, end = 0;
  // One number names a tick id and asks for all the ticks held; three add a start and a count, so
  // "3,5,10" with 8 ticks held gives rows 5 to 7 of tick id 3. Two numbers leave the range empty,
  // which ends in the failed answer.
  if (info.size() == 1) {
    end = current;
  } else if (info.size() == 3) {
    from = std::max(info[1], 0);
    end = std::min<std::int64_t>(static_cast<std::int64_t>(info[1]) + std::max(info[2], 0), current);
  }
  const std::vector<int> numbers = Numbers(fields);
  std::string text;
  for (std::int64_t i = from; i < end; ++i) {
    text += std::to_string(i) + ":";
    AppendTickRow(text, *key, tickId, static_cast<int>(i), numbers, false);
    text += ';';
  }
  if (text.empty()) {
    out = kFailedAnswer;
    return FALSE;
  }
  out = text;
  return TRUE;
}
