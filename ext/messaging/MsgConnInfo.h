#pragma once
// A connection of the trade-message channel (an account's message id, opened through the trade proxy) or of
// the message service (a message server the login service lists), under its connection key.

#include <string>

// Connection modes: the data modes of an account's connection, and a message server of the login service.
constexpr int CONN_PUSH = 0;
constexpr int CONN_HTTP = 1;
constexpr int CONN_HTTPASYNC = 2;
constexpr int CONN_MSG_SERVER = 3;

struct CMsgConnInfo {
  std::string tradeServiceId;  // empty for a message server
  std::string key;
  std::string server;
  int port = 0;
  std::string serverName;
  int accountKind = -1;
  int mode = CONN_PUSH;
  int connected = 0;
  int state = 0;

  // A negative code resets the state; 100 and 101 are connected, 200 to 202 disconnected, other codes keep
  // the connected flag.
  void SetState(int code);
};
