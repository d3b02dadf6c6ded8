#pragma once
// The user's network settings: the proxy and the real-time connection, kept as texts in "Settings".

#include <string>

#include "platform/core/WinTypes.h"

class CNetConfig {
 public:
  virtual ~CNetConfig() = default;
  // Load (TRUE) or save (FALSE) the eight values.
  void Exchange(BOOL load);

  int autoProxy = 1;
  std::string proxyIP;
  int proxyPort = 0;
  int authProxy = 0;
  std::string authID;
  std::string authPwd;  // stored protected
  int autoRT = 1;       // 0: real time over HTTP
  int nonAutoRTOption = 1;
};
