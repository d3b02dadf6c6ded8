#include "ext/trade/TradeMsgReader.h"

#include <cstdlib>
#include <cstring>

#include <pugixml.hpp>

#include "ext/base/KVLog.h"
#include "ext/trade/TradeProxyConstants.h"
#include "platform/core/CodePage.h"

namespace {

constexpr const char* kMsgReaderLog = "TS";

// A decimal row number without sign or trailing text, 0 when it is none or out of the channel's rows.
int RowOf(const char* text) {
  if (text == nullptr || *text < '0' || *text > '9') return 0;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == nullptr || *end != '\0' || value < 1 || value > HVM_MAX_ROWS) return 0;
  return static_cast<int>(value);
}

}  // namespace

bool CTradeMsgReader::Read(const std::string& msgId, const std::string& answer, TradeMsgAnswer* out) {
  *out = TradeMsgAnswer();
  const std::string text = ToUtf8(answer, CodePage::Big5);
  pugi::xml_document doc;
  if (!doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) return false;
  const pugi::xml_node result = doc.child("Result");
  if (const pugi::xml_node error = result.child("Error")) {
    out->error = error.attribute("Code").as_string();
    if (out->error.empty()) out->error = "?";
    return false;
  }
  const pugi::xml_node msgs = result.child("Msgs");
  if (!msgs || !msgs.attribute("Last")) return false;
  out->last = msgs.attribute("Last").as_llong(-1);
  if (out->last < 0) {
    out->last = -1;
    return false;
  }
  for (const pugi::xml_node conn : msgs.children("Conn")) {
    if (msgId == conn.attribute("ID").as_string()) out->state = conn.attribute("State").as_int();
  }
  for (const pugi::xml_node rec : msgs.children("Rec")) {
    TradeMsgRecord record;
    record.key = rec.attribute("Key").as_string();
    record.index = RowOf(rec.attribute("Index").as_string(nullptr));
    // The record's bytes as the channel sent them (its code page), so its length is the channel's.
    record.data = FromUtf8(rec.attribute("Data").as_string(), CodePage::Big5);
    const bool keyOk = !record.key.empty() && record.key.size() <= static_cast<std::size_t>(HVM_MAX_KEY) &&
                       record.key.find(',') == std::string::npos;
    if (!keyOk || record.index == 0 || record.data.size() != static_cast<std::size_t>(HVM_RECORD_LENGTH)) {
      ++out->dropped;
      KVLogLine(kMsgReaderLog, KVLOG_FAILURE, "HVM %s: a record dropped (key of %zu bytes, row %s, %zu bytes)",
                msgId.c_str(), record.key.size(), rec.attribute("Index").as_string(), record.data.size());
      continue;
    }
    out->records.push_back(std::move(record));
  }
  return true;
}
