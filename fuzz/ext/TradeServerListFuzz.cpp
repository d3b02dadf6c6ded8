// The trade-server list (TradeServers.xml) from arbitrary bytes: a listed server always has a TSID of at most 31
// bytes that no other listed server has, and a name of at most 255 bytes.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "ext/trade/TradeServerList.h"
#include "fuzz/FuzzFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = FuzzFolder::Write("TradeServers.xml", data, size).string();
  CTradeServerList list;
  std::string error;
  if (!list.Load(path, &error)) return 0;
  std::set<std::string> ids;
  for (const TradeServerConfig& server : list.GetServers()) {
    if (server.tsid.empty() || server.tsid.size() > 31 || server.name.size() > 255) std::abort();
    if (!ids.insert(server.tsid).second) std::abort();
  }
  return 0;
}
