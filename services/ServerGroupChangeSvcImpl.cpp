#include "services/ServerGroupChangeSvcImpl.h"

#include <algorithm>

#include "ext/base/KVLog.h"
#include "ext/login/KvsProxy.h"
#include "services/MgrHq.h"

namespace {

// The login information of the server groups.
constexpr int kLoginInfoGroupId = 29;
constexpr int kLoginInfoGroupName = 30;
constexpr int kLoginInfoGroupIds = 34;
constexpr int kLoginInfoGroupNames = 35;
constexpr int kCurrentBufferSize = 128;
constexpr int kListBufferSize = 1024;
constexpr DWORD kGroupLogLevel = 64;

std::string LoginInfoText(int item, int size) {
  std::string buffer(static_cast<std::size_t>(size), '\0');
  KVSGetLoginInfo(item, buffer.data(), size - 1);
  buffer.resize(std::char_traits<char>::length(buffer.c_str()));
  return buffer;
}

}  // namespace

std::string CServerGroupChangeSvcImpl::CurrentServerGroupID() {
  const std::string text = LoginInfoText(kLoginInfoGroupId, kCurrentBufferSize);
  KVLogLine(KVLOG_MAIN, kGroupLogLevel, "CServerGroupChangeSvcImpl::CurrentServerGroupID(): %s", text.c_str());
  return text;
}

std::string CServerGroupChangeSvcImpl::CurrentServerGroupName() {
  const std::string text = LoginInfoText(kLoginInfoGroupName, kCurrentBufferSize);
  KVLogLine(KVLOG_MAIN, kGroupLogLevel, "CServerGroupChangeSvcImpl::CurrentServerGroupName(): %s", text.c_str());
  return text;
}

std::vector<std::string> CServerGroupChangeSvcImpl::OtherGroups(const std::string& list, const std::string& current) {
  std::vector<std::string> groups;
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    if (comma > start) groups.push_back(list.substr(start, comma - start));
    start = comma + 1;
  }
  auto it = std::find(groups.begin(), groups.end(), current);
  if (it != groups.end()) groups.erase(it);
  return groups;
}

std::vector<std::string> CServerGroupChangeSvcImpl::GetServerGroupIDs() {
  return OtherGroups(LoginInfoText(kLoginInfoGroupIds, kListBufferSize), CurrentServerGroupID());
}

std::vector<std::string> CServerGroupChangeSvcImpl::GetServerGroupNames() {
  return OtherGroups(LoginInfoText(kLoginInfoGroupNames, kListBufferSize), CurrentServerGroupName());
}

bool CServerGroupChangeSvcImpl::HandleChangeServerGroup(const std::string& groupId) {
  if (dataService_ == nullptr) return false;
  KVLogLine(KVLOG_MAIN, kGroupLogLevel, "CServerGroupChangeSvcImpl::HandleChangeServerGroup()");
  dataService_->SwapServer(FALSE, groupId.c_str());
  return true;
}
