#include "services/EncryptedTimePwd.h"

#include "config/UserSettings.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/TimePwdBlock.h"
#include "platform/core/WebAddress.h"
#include "services/TradeSvcAccountVector.h"

std::optional<std::string> BuildEncryptedTimePwd(const std::string& url, const std::vector<std::string>& trustedHosts,
                                                 std::string& headers, const std::string& stockId) {
  CDealMgr* deals = DealMgr();
  CTradeSvcAccount* service =
      deals != nullptr && g_pTradeSvcAccounts != nullptr ? g_pTradeSvcAccounts->Find(deals->GetActServiceTSID()) : nullptr;
  if (service == nullptr) return std::nullopt;
  if (!IsHttpsAddress(url) || !IsHostInList(WebAddressHost(url), trustedHosts)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE,
              "BuildEncryptedTimePwd: the signed-in block goes to trusted https addresses only, not to %s",
              url.c_str());
    return std::nullopt;
  }
  std::string header = service->GetHttpHeaders(std::string(), stockId);
  std::string block;
  if (!SealTimePwdBlock(GetUserSettings().LoginName(), header, block)) return std::nullopt;
  headers = header;
  return block;
}
