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

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The bytes of a hex text; false for an odd length or a character that is no hex digit.
bool FromHex(const char* hex, std::string* out) {
  out->clear();
  const std::size_t n = std::strlen(hex);
  if (n % 2 != 0) return false;
  for (std::size_t i = 0; i < n; i += 2) {
    const int high = HexDigit(hex[i]), low = HexDigit(hex[i + 1]);
    if (high < 0 || low < 0) return false;
    out->push_back(static_cast<char>(high * 16 + low));
  }
  return true;
}

bool KeyFits(const std::string& key) {
  return !key.empty() && key.size() <= static_cast<std::size_t>(HVM_MAX_KEY) && key.find(',') == std::string::npos;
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
    const bool keyOk = KeyFits(record.key);
    if (!keyOk || record.index == 0 || record.data.size() != static_cast<std::size_t>(HVM_RECORD_LENGTH)) {
      ++out->dropped;
      KVLogLine(kMsgReaderLog, KVLOG_FAILURE, "HVM %s: a record dropped (key of %zu bytes, row %s, %zu bytes)",
                msgId.c_str(), record.key.size(), rec.attribute("Index").as_string(), record.data.size());
      continue;
    }
    out->records.push_back(std::move(record));
  }
  for (const pugi::xml_node dyn : msgs.children("Dyn")) {
    TradeMsgReport report;
    report.key = dyn.attribute("Key").as_string();
    const char* hex = dyn.attribute("Hex").as_string();
    if (!KeyFits(report.key) || std::strlen(hex) > 2 * HVM_MAX_DYNAMIC || !FromHex(hex, &report.text) ||
        report.text.empty()) {
      ++out->dropped;
      KVLogLine(kMsgReaderLog, KVLOG_FAILURE, "HVM %s: a report dropped (key of %zu bytes, %zu hex characters)",
                msgId.c_str(), report.key.size(), std::strlen(hex));
      continue;
    }
    out->reports.push_back(std::move(report));
  }
  return true;
}
