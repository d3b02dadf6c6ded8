#pragma once
// What the proxy's own channel says to a trade server's login desk and reads back: the form of a login,
// logout or trading-date request (Big5, form-encoded), and the XML answer under /Result turned into the
// proxy's result with its typed part.

#include <string>

#include "ext/trade/TSRequest.h"

class CTSResult;

class CTSDeskWire {
 public:
  // The desk page a kind of request posts to; null for kinds the desk does not serve.
  static const char* PageOf(TSRequestKind kind);
  // The form of a request's record; false when the record is not of the kind's size. The form of a login
  // carries the password: the caller wipes it after use.
  static bool BuildForm(TSRequestKind kind, const std::string& record, std::string* form);
  // The result of an answer body (Big5 XML); null when the body is not a desk answer of that kind.
  static CTSResult* ReadAnswer(TSRequestKind kind, const std::string& body);
};
