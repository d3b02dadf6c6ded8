#include "util/MacAddress.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <map>

#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"
#include "util/UtilConstants.h"

int FormatMacAddressList(const std::vector<AdapterAddress>& adapters, bool readOk, std::vector<std::string>& list,
                         bool withIp) {
  if (!readOk) {
    list.push_back(LoadString(IDS_MAC_NO_ADAPTER_DATA));
    return 0;
  }
  int count = 0;
  for (const AdapterAddress& a : adapters) {
    if (std::all_of(a.mac.begin(), a.mac.end(), [](unsigned char b) { return b == 0; })) continue;
    std::string text = StrFormat("%03d-%03d-%03d-%03d-%03d-%03d", a.mac[0], a.mac[1], a.mac[2], a.mac[3], a.mac[4],
                                 a.mac[5]);
    if (withIp) text += ": " + a.ip;
    list.push_back(text);
    ++count;
  }
  if (count == 0) list.push_back(std::string());
  return count;
}

int GetMacAddressList(std::vector<std::string>& list, bool withIp) {
  ifaddrs* head = nullptr;
  if (getifaddrs(&head) != 0) return FormatMacAddressList({}, false, list, withIp);
  std::map<std::string, AdapterAddress> byName;
  std::vector<std::string> order;
  for (ifaddrs* it = head; it != nullptr; it = it->ifa_next) {
    if (it->ifa_addr == nullptr || it->ifa_name == nullptr) continue;
    std::string name = it->ifa_name;
    if (!byName.count(name)) order.push_back(name);
    AdapterAddress& adapter = byName[name];
    if (it->ifa_addr->sa_family == AF_PACKET) {
      const auto* ll = reinterpret_cast<const sockaddr_ll*>(it->ifa_addr);
      if (ll->sll_halen >= 6) std::copy(ll->sll_addr, ll->sll_addr + 6, adapter.mac.begin());
    } else if (it->ifa_addr->sa_family == AF_INET && adapter.ip.empty()) {
      char text[INET_ADDRSTRLEN] = {};
      inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(it->ifa_addr)->sin_addr, text, sizeof text);
      adapter.ip = text;
    }
  }
  freeifaddrs(head);
  std::vector<AdapterAddress> adapters;
  for (const std::string& name : order) adapters.push_back(byName[name]);
  return FormatMacAddressList(adapters, true, list, withIp);
}
