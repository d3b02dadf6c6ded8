#pragma once
// The menu handlers' part of the program: the signed-in block and the trusted hosts, the login notice, the
// windows command links post to and the bridge's user ids (frame/MenuCustomHandler.h).

#include <functional>
#include <string>

class CFrameMgr;

// serverUserId: the user id the trade-server bridge keeps for a trade service's server.
// iniPath: the installation's kv.ini, whose [Web] values the broker's pages share.
void WireMenuHandlers(CFrameMgr& frameMgr, std::function<std::string(const std::string&)> serverUserId,
                      const std::string& iniPath);
void UnwireMenuHandlers();
