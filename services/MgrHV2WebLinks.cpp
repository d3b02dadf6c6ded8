// The trade-server bridge's address of the broker's web login: the configured web-login page of server 0 with the
// login's ids appended, in the program's page-link scheme.
#include <cstring>
#include <string>

#include "config/TradeLoginSettings.h"
#include "config/UserSettings.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "ext/trade/ActReportConfig.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/UrlReplace.h"
#include "frame/MenuCustomHandler.h"
#include "platform/core/StrFormat.h"
#include "services/MgrHV2.h"
#include "services/ProxyRef.h"
#include "services/RecordField.h"
#include "services/SecretWipe.h"

namespace {

// The query the login's ids are appended with: "%s" the login id, then "%s" the account's trade id.
constexpr UINT IDS_HV_WEB_LOGIN_QUERY = 47450;
inline constexpr const char* kWebLoginPathName = "WebLoginPath";
inline constexpr const char* kWebLoginPathOpen = "<WebLoginPath>";
inline constexpr const char* kWebLoginPathClose = "</WebLoginPath>";
// The web schemes and the page-link schemes that stand for them.
inline constexpr const char* kHttpsScheme = "https://";
inline constexpr const char* kHttpScheme = "http://";
inline constexpr const char* kHttpsLink = "ohttps/cappac://";
inline constexpr const char* kHttpLink = "ohttp/cappac://";

constexpr int kExtraValueBufferSize = 1024;

// The view settings of an account's web page (the alternative one first) and their numbered texts: the address
// and the replacement data. The page opens through the plain handler with the ordinary one's id.
constexpr int kAccountPageAlternativeView = 10014;
constexpr int kAccountPageView = 10003;
constexpr int kViewSettingAddress = 2;
constexpr int kViewSettingData = 4;
constexpr const char* kAccountPageHandler = "CMenuCustomHandler";

void RemoveAll(std::string& text, const std::string& piece) {
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at)) text.erase(at, piece.size());
}

}  // namespace

std::string CMgrHV2::StripKeyTags(const std::string& value, const std::string& key) {
  std::string text = value;
  for (const std::string& tag : {"<" + key + ">", "</" + key + ">", "<" + key + "/>"}) RemoveAll(text, tag);
  return text;
}

int CMgrHV2::GetExtraValueText(const std::string& key, std::string& text) {
  char buffer[kExtraValueBufferSize] = {};
  if (!KVSGetUserExtraValue("", key.c_str(), buffer, sizeof buffer) || buffer[0] == '\0') return 0;
  text = StripKeyTags(buffer, key);
  return 1;
}

std::string CMgrHV2::ComposeWebLoginURL(const std::string& configured, const std::string& loginId,
                                        const std::string& tradeId) {
  std::string url = configured;
  RemoveAll(url, kWebLoginPathOpen);
  RemoveAll(url, kWebLoginPathClose);
  url += FormatResource(LoadString(IDS_HV_WEB_LOGIN_QUERY), {loginId, tradeId});
  if (url.rfind(kHttpsScheme, 0) == 0) return kHttpsLink + url.substr(std::strlen(kHttpsScheme));
  if (url.rfind(kHttpScheme, 0) == 0) return kHttpLink + url.substr(std::strlen(kHttpScheme));
  return url;
}

int CMgrHV2::BuildWebLoginURL(std::string& url) {
  ITSObject* object = GetServerTSObject(0);
  if (object == nullptr) return 0;
  CProxyRef<ITSConfig> config;
  if (!object->GetConfig(config.Out()) || !config || object->GetAccountCount() <= 0) return 0;
  AccInfo account;
  std::memset(&account, 0, sizeof account);
  if (!object->GetAccount(0, &account)) return 0;
  const std::string tradeId = RecordFieldText(account.tradeId, sizeof account.tradeId);
  WipeBytes(&account, sizeof account);
  std::string configured;
  if (!config->GetValue(kWebLoginPathName, &configured)) configured.clear();
  url = ComposeWebLoginURL(configured, GetUserSettings().TradeLogin().MethodLoginID(), tradeId);
  return 1;
}

bool CMgrHV2::GetWebEntryLink(std::string& link) {
  // Only a configured web-login page is an entry: the ids alone lead nowhere.
  std::string configured;
  ITSObject* object = GetServerTSObject(0);
  CProxyRef<ITSConfig> config;
  if (object == nullptr || !object->GetConfig(config.Out()) || !config || !config->GetValue(kWebLoginPathName, &configured) ||
      configured.empty())
    return false;
  std::string url;
  if (!BuildWebLoginURL(url)) return false;
  link = url;
  return true;
}

int CMgrHV2::OpenAccountWebPage(const AccInfo& account, BOOL alternative) {
  const std::string tsid = DealMgr() != nullptr ? DealMgr()->GetActServiceTSID() : std::string();
  CActReportConfig* config = GetActReportConfig(tsid);
  const int view = alternative ? kAccountPageAlternativeView : kAccountPageView;
  std::string address, data;
  if (config != nullptr) {
    config->GetViewSettingText(&address, view, kViewSettingAddress);
    config->GetViewSettingText(&data, view, kViewSettingData);
  }
  std::string url;
  CUrlReplace::UrlReplace(account, address, data, url);
  if (url.empty()) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CMgrHV2::OpenAccountWebPage(%d) service %s names no page", view, tsid.c_str());
    return 1;
  }
  OpenUrlByClass(url, kAccountPageHandler, kAccountPageView);
  return 1;
}
