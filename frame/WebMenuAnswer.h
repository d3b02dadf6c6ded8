#pragma once
// The answer of a web-menu query of the trade library: the broker's XML names the page to open for the menu
// entry (the text of the first node under /Info/Data). The answer is the broker's text, so anything else in it
// (not XML, no such node, an empty text) names no page.

#include <string>

// What the trade library hands a main frame with WM_ORDER_STATE_NOTIFY code 6; the frame reads the query's
// API name and the answer, the first two fields are the library's own.
struct WebMenuReply {
  std::string serviceId;
  std::string requestId;
  std::string apiName;
  std::string answer;
};

// The page address of an answer, trimmed; empty when it names none.
std::string WebMenuAnswerAddress(const std::string& xml);
