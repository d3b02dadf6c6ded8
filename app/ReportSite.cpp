#include "app/ReportSite.h"

#include <openssl/crypto.h>

#include "app/UrlMacros.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/trade/ActReportConfig.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/TradeUtility.h"
#include "ext/ui/IEBrowserWnd.h"
#include "platform/core/Profile.h"
#include "platform/core/WebAddress.h"
#include "services/TradeSvcAccountVector.h"

namespace {

// What the site signs the user in by.
constexpr const char* kReportSiteIdentity = "Broker=[KV.BID]&User=[KV.UID]&Key=[KV.KEY]";
constexpr int kReportSiteView = 26095;
constexpr int kViewSettingAddress = 2;
constexpr const char* kReportSiteSection = "Web";
constexpr const char* kReportSiteKey = "ReportSite";
constexpr UINT kProgramTitleId = 57344;

std::string ActiveTSID() { return DealMgr() != nullptr ? DealMgr()->GetActServiceTSID() : std::string(); }

void Wipe(std::string& text) {
  if (!text.empty()) OPENSSL_cleanse(text.data(), text.size());
  text.clear();
}

}  // namespace

std::string ReportSiteAddress(const std::string& iniPath) {
  const std::string tsid = ActiveTSID();
  if (tsid.empty() || g_pTradeSvcAccounts == nullptr || g_pTradeSvcAccounts->Find(tsid) == nullptr) return std::string();
  std::string address;
  if (CActReportConfig* config = GetActReportConfig(tsid))
    config->GetViewSettingText(&address, kReportSiteView, kViewSettingAddress);
  if (address.empty()) address = GetPrivateProfileStringA(kReportSiteSection, kReportSiteKey, std::string(), iniPath);
  return address;
}

BOOL OpenReportSite(const CUrlMacros& macros, const std::string& iniPath) {
  const std::string address = ReportSiteAddress(iniPath);
  if (address.empty()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "OpenReportSite: no trade service record or no report site address");
    return FALSE;
  }
  if (!IsHttpsAddress(address) || !IsHostInList(WebAddressHost(address), macros.Settings().trustedHosts)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "OpenReportSite: the user's key goes to trusted https addresses only, not to %s",
              address.c_str());
    return FALSE;
  }
  std::string plain = macros.ExpandUrlMacros(kReportSiteIdentity);
  std::string headers;
  std::string block;
  int length = 0;
  const BOOL sealed = CTradeUtility::EncryptData(plain, headers, block, length);
  Wipe(plain);
  if (!sealed) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "OpenReportSite: the sign-in block cannot be sealed (no web keys)");
    return FALSE;
  }
  const BOOL opened = CIEBrowserWnd::Open(address, headers, LoadString(kProgramTitleId), block) != nullptr;
  Wipe(block);
  if (!opened) KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "OpenReportSite: the page did not open");
  return opened;
}
