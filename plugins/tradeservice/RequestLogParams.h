#pragma once
// The parameter text of a request's log lines.

#include <string>

class CXMLParser;

// The decoded parameter text of log lines, in UTF-8.
std::string DecodeForLog(const std::string& params);

// The parameters as a log line shows them: decoded field by field from the wire form (raw), the password
// cipher, the signature, the certificate fields and the request's own secret parameters (none without a
// request) masked whole; the decoded text as it is when there is no wire form.
std::string LogParams(const CXMLParser* request, const std::string& decoded, const std::string& raw);
