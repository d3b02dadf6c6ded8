#pragma once
// The trade servers the proxy offers, read from System/TradeServers.xml of the program folder:
//
// <TradeServers>
//   <Server TSID="VESKA" Name="display name" Server="127.0.0.1:18080" Path="trade">
//     <Value Name="WebLoginPath">https://host/path</Value>      named configuration texts
//     <Text Kind="5">...</Text>                                  configuration texts by kind (3: the name)
//     <Value Name="StartMessage">HTML</Value>                    an HTML message of the broker by name, with
//     <Value Name="StartMessage.Url">https://...</Value>         its page address and the size it is shown at
//     <Value Name="StartMessage.Size">400,300</Value>            (CDealMgr::GetHtmlTextMessage)
//     <Branch Code="9A95" Name="branch name" Market="S"/>       the broker's branches (S securities, F futures)
//   </Server>
// </TradeServers>
//
// A TSID is cut to 31 bytes and a name to 255 (never inside a character); a later server with a TSID already
// listed, or one without a TSID, is left out.

#include <map>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

struct TradeServerBranch {
  std::string code;    // at most 31 bytes
  std::string name;    // at most 255 bytes
  std::string market;  // at most 8 bytes
};

struct TradeServerConfig {
  std::string tsid;
  std::string name;
  std::string server;
  std::string path;
  std::map<std::string, std::string> values;
  std::map<int, std::string> texts;
  std::vector<TradeServerBranch> branches;
};

class CTradeServerList {
 public:
  // A missing file is an empty list (TRUE); a malformed one is FALSE with the reason.
  BOOL Load(const std::string& path, std::string* error);
  const std::vector<TradeServerConfig>& GetServers() const { return servers_; }

 private:
  std::vector<TradeServerConfig> servers_;
};
