/*
 * Turns the XML answer of a report view into rows of text laid out by a field table. ParseXml
 * first checks that the text is XML, then looks for a refusal by the broker, and only then
 * collects rows, so a failed call leaves no partial rows behind.
 */
#include "ext/trade/TradeViewParser.h"

#include <algorithm>
#include <cstdlib>

#include <pugixml.hpp>

#include "ext/base/KVLog.h"

namespace {

constexpr const char* kParserLog = "TradeView";

// The broker's refusal in the text: an Error element, or a Result whose Code is not 0.
bool Refusal(const pugi::xml_document& doc, std::vector<std::string>* errors) {
  // An Error element counts at any depth and goes before a Result, even when its Code is empty. A
  // Result is looked at only as a top-level element.
  pugi::xml_node error = doc.select_node("//Error").node();
  std::string code, message;
  if (error) {
    code = error.attribute("Code").value();
    message = error.attribute("Msg").value();
  } else {
    pugi::xml_node result = doc.child("Result");
    const char* value = result.attribute("Code").value();
    // A Code without a leading number reads as 0 and so is no refusal: "0" and "OK" pass, "12" and
    // "-5" refuse.
    if (!result || *value == '\0' || std::atoi(value) == 0) return false;
    code = value;
    message = result.child_value("Desc");
  }
  KVLogLine(kParserLog, KVLOG_FAILURE, "CTradeViewParser::ParseXml() the broker refused: %s %s", code.c_str(),
            message.c_str());
  // The code and then the message are added behind whatever the list already holds; it is not
  // cleared here.
  if (errors != nullptr) {
    errors->push_back(code);
    errors->push_back(message);
  }
  return true;
}

}  // namespace

bool CTradeViewParser::ParseXml(const std::string& text, const ViewFieldDef* fields,
                                std::vector<std::vector<std::string>>* rows, std::vector<std::string>* errors) {
  if (rows == nullptr) return false;
  rows->clear();
  if (fields == nullptr) return false;
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) {
    KVLogLine(kParserLog, KVLOG_FAILURE, "CTradeViewParser::ParseXml() not XML at %td: %s", parsed.offset,
              parsed.description());
    return false;
  }
  if (Refusal(doc, errors)) return false;
  int count = 0;
  while (fields[count].name != nullptr && fields[count].name[0] != '\0') ++count;
  for (const pugi::xpath_node& found : doc.select_nodes("//Row")) {
    const pugi::xml_node row = found.node();
    std::vector<std::string> values(static_cast<std::size_t>(count));
    // A row ends with the last field it carries: one that lacks the table's last fields is shorter, and the
    // views drop rows too short for them.
    int length = 0;
    // With fields A, B and C at places 0, 1 and 2, a row carrying A and C gives three values with
    // an empty middle one, while a row carrying only A gives one value.
    for (int i = 0; i < count; ++i) {
      const int place = fields[i].index;
      const pugi::xml_attribute value = row.attribute(fields[i].name);
      // An index outside 0 to count - 1 is skipped, since it would write past the row.
      if (place < 0 || place >= count || !value) continue;
      values[static_cast<std::size_t>(place)] = value.value();
      length = std::max(length, place + 1);
    }
    values.resize(static_cast<std::size_t>(length));
    rows->push_back(std::move(values));
  }
  return true;
}

int CTradeViewParser::ParseOT(const std::string& text) {
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  // strtol leaves end at the start when it finds no number. "2 x" gives 2 and "x" gives -1, but so
  // does the text "-1".
  if (end == text.c_str()) return -1;
  return static_cast<int>(value);
}
