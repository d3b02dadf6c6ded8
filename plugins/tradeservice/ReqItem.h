#pragma once
// One request as the request manager handles it: page URL and form, the answer, the time it took and the
// transport's error code and message.

#include <string>
#include <vector>

class CXMLParser;

struct CReqItem {
  std::string url;            // full page URL (for a prepared request: the API name)
  std::string params;         // form-encoded parameter text (wire form)
  std::string decodedParams;  // URL-decoded, UTF-8, for log lines
  int timeout = 0;            // seconds
  int canEncrypt = 0;
  // A query, which changes nothing at the broker: the transport may send it again on a new connection when the
  // kept one turns out closed. Never set for an order or anything else the broker may act on twice.
  bool mayResend = false;
  std::string answer;         // the decoded answer text (UTF-8)
  const char* data = nullptr; // answer bytes handed in by the caller (FinishRequest only)
  int dataLength = 0;
  int timeCost = 0;           // milliseconds
  int errorCode = 0;          // 0, or 8200 after a transport failure
  std::string message;
  CXMLParser* request = nullptr;  // not owned
};
