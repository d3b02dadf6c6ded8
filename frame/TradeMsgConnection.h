#pragma once
// One trade-message connection of the message manager, as the status bar's connections indicator lists it.

#include <string>

struct TradeMsgConnection {
  std::string name;
  std::string host;
  int port = 0;
  bool connected = false;
};
