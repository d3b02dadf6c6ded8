#include "services/EncryptedTimePwd.h"

#include "config/UserSettings.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/TradeUtility.h"
#include "platform/core/StrFormat.h"
#include "platform/core/WebAddress.h"
#include "services/SecretWipe.h"
#include "services/TradeSvcAccountVector.h"

namespace {

std::string TrimBlanks(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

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
  std::string timeText;
  std::string credential;
  if (!CTradeUtility::EncryptMessage(GetUserSettings().LoginName(), timeText, credential, std::string())) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "BuildEncryptedTimePwd: no credential (no web keys or no login name)");
    return std::nullopt;
  }
  std::string plain = StrFormat("time=%s&pwd=%s", TrimBlanks(timeText).c_str(), TrimBlanks(credential).c_str());
  std::string block;
  int length = 0;
  const BOOL sealed = CTradeUtility::EncryptData(plain, header, block, length);
  WipeString(plain);
  WipeString(credential);
  if (!sealed) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "BuildEncryptedTimePwd: the block cannot be sealed");
    return std::nullopt;
  }
  headers = header;
  return block;
}
