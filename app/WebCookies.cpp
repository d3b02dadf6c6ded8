#include "app/WebCookies.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>
#include <vector>

#include "app/AppLogs.h"
#include "app/ShellConstants.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/core/TextTrim.h"
#include "util/PageURL.h"
#include "web/CookieJar.h"

namespace {


bool UserInfo(int number, std::string& out) {
  char buffer[kUserInfoBufferSize] = {};
  if (!KVSGetUserInfo(number, buffer, sizeof(buffer), "")) return false;
  out = buffer;
  return true;
}

std::string UserInfo(int number) {
  std::string out;
  UserInfo(number, out);
  return out;
}

std::string Extra(const char* name) {
  char buffer[kUserInfoBufferSize] = {};
  if (!KVSGetUserExtraValue("", name, buffer, sizeof(buffer))) return std::string();
  return buffer;
}

// Renamed feature codes: the old code and its successor.
const std::pair<const char*, const char*> kFeatureRenames[] = {{"WN09", "WN10"}};

}  // namespace

CWebCookies::CWebCookies(const CUrlMacros& macros, WebCookieSources sources)
    : macros_(macros), sources_(std::move(sources)) {
  if (!sources_.loadString) sources_.loadString = [](UINT id) { return LoadString(id); };
}

std::string CWebCookies::Text(UINT id) const { return sources_.loadString(id); }

std::string CWebCookies::FeatureList(const std::string& features) {
  std::string list = "@";
  for (std::string code : SplitAll(features, ';')) {
    for (const auto& [from, to] : kFeatureRenames)
      if (code == from) code = to;
    list += code + "@";
  }
  return list;
}

std::string CWebCookies::GroupOf(const std::string& url) {
  std::string upper = Upper(url);
  if (upper.find("A=") == std::string::npos) return std::string();
  std::string group;
  for (const std::string& part : SplitAll(upper, '&')) {
    size_t at = part.find("A=");
    if (at != std::string::npos) group = part.substr(at + 2);
  }
  return group;
}

std::string CWebCookies::CookieAddress(const std::string& url) const {
  std::string server = sources_.htmlServer ? sources_.htmlServer() : std::string();
  if (!server.empty()) {
    size_t at = url.find(server);
    if (at != std::string::npos) return url.substr(0, at + server.size());
  }
  CPageURL link;
  if (link.Parse(url)) {
    int kind = link.GetSchemeIndex();
    if (kind == kSchemeHttp || kind == kSchemeOHttp || kind == kSchemeOHttps) {
      const std::string& target = link.GetTarget();
      size_t slash = target.rfind('/');
      size_t targetAt = url.find("://");
      if (slash == std::string::npos || targetAt == std::string::npos) return url;
      return url.substr(0, targetAt + 3 + slash);
    }
  }
  return url;
}

BOOL CWebCookies::SetWebCookies(const std::string& url, std::string& headers) const {
  std::string cookie, webUser;
  if (!UserInfo(kInfoDataKey, cookie) || !UserInfo(kInfoWebUser, webUser)) return FALSE;
  std::string address = macros_.ExpandUrlMacros(CookieAddress(url));
  // Both the page and the cookie address must be on a trusted host: an address that merely contains the HTML
  // server's name ("http://<server>@other/...") would otherwise get a cookie address that looks trusted.
  if (!macros_.IsTrustedAddress(address) || !macros_.IsTrustedAddress(macros_.ExpandUrlMacros(url))) {
    // The data key and the user ids go only to the broker's and the program's own hosts.
    MainLog()(kShellLogInfo).Write("SetWebCookies: %s is not a trusted host; no cookies set",
                                   CUrlMacros::AddressHost(address).c_str());
    return FALSE;
  }
  std::string group = GroupOf(url);
  std::string block;
  if (group.empty()) {
    block = StrFormat("HELPTREE: 1\r\nHQ-COOKIE: %s\r\nVESKAUser: %s\r\n", cookie.c_str(), webUser.c_str());
  } else {
    block = StrFormat("VeskaGroup: %s\r\nHELPTREE: 1\r\nHQ-COOKIE: %s\r\nVESKAUser: %s\r\n", group.c_str(),
                      cookie.c_str(), webUser.c_str());
  }
  InternetSetCookieA(address, "HELPTREE", "1");
  InternetSetCookieA(address, "HQ_COOKIE", cookie);
  if (!group.empty()) InternetSetCookieA(address, "VeskaGroup", group);
  InternetSetCookieA(address, "VESKAUser", webUser);

  std::string fullId = UserInfo(kInfoUserIdFull);
  if (!fullId.empty()) {
    block += StrFormat("VESKAUser2: %s\r\n", fullId.c_str());
    InternetSetCookieA(address, "VESKAUser", fullId);
  }
  std::string version = sources_.fullVersion ? sources_.fullVersion() : std::string();
  block += StrFormat("FullAppVersion: %s\r\n", version.c_str());
  std::string versionCookie = StrFormat("%s,%s", version.c_str(), GetHtmlKey(true).c_str());
  std::replace(versionCookie.begin(), versionCookie.end(), ';', ':');
  InternetSetCookieA(address, "FullAppVersion", versionCookie);

  std::string init = Extra("HQInitString");
  if (!init.empty()) {
    block += StrFormat("HQInitString: %s\r\n", init.c_str());
    InternetSetCookieA(address, "HQInitString", init);
  }
  std::string features = GetFeatures(true);
  if (features.empty()) features = kNoFeatures;
  block += StrFormat("Features: %s\r\n", features.c_str());
  InternetSetCookieA(address, "Features", features);

  std::string dataSet = sources_.dataSetSetting ? sources_.dataSetSetting() : std::string();
  if (dataSet.empty()) dataSet = Text(IDS_DEFAULT_DATA_SET);
  block += StrFormat("DataSet: %s\r\n", dataSet.c_str());
  InternetSetCookieA(address, "DataSet", dataSet);
  headers = block;
  return TRUE;
}

std::string CWebCookies::GetFeatures(bool asList) const {
  std::string features = TrimRightIsSpace(Extra("Features"));
  if (asList && !features.empty()) return FeatureList(features);
  return features;
}

std::string CWebCookies::GetHtmlKey(bool raw) const {
  std::string key = Extra("HtmlKey");
  if (!raw) ReplaceAll(key, "CN", "SZ;SH");
  return key;
}

void CWebCookies::CacheUserExtraValue(const std::string& key) {
  if (key == "UIFUNC") extraCache_["UIFUNC"] = Extra("UIFunc");
}

std::string CWebCookies::GetUserExtraValue(const std::string& key) const {
  if (key.empty()) return std::string();
  auto it = extraCache_.find(Upper(key));
  return it == extraCache_.end() ? std::string() : it->second;
}

std::string CWebCookies::GetUserValue(const std::string& key) const {
  std::string value;
  if (key == "USERIDFULL") {
    value = UserInfo(kInfoUserIdFull);
  } else if (key == "HQKEY") {
    value = UserInfo(kInfoDataKey);
  } else if (key == "FULLMENUKEY") {
    value = Extra("FullMenuKey");
  } else if (key == "HQINITSTRING") {
    value = Extra("HQInitString");
  } else if (key == "HTMLKEY") {
    value = GetHtmlKey(true);
  } else if (key == "NEWSAUTH") {
    value = UserInfo(kInfoNewsAuth);
  } else if (key == "FEATURES") {
    value = GetFeatures(false);
  } else if (key == "DATASET") {
    value = Extra("DataSet");
  } else if (key == "RMENUEXCHAUTH") {
    std::string names;
    if (sources_.exchangeNames && sources_.exchangeNames(UserInfo(kInfoExchAuth), names)) value = names;
  } else if (key == "EXCHAUTH") {
    value = UserInfo(kInfoExchAuth);
  } else if (key == "RTEXCHAUTH" || key == "REALTIMEEXCHAUTH") {
    const bool filtered = key == "REALTIMEEXCHAUTH";
    std::vector<std::string> out;
    std::string ids = TrimRightIsSpace(UserInfo(kInfoExchAuth));
    if (!ids.empty()) {
      for (const std::string& id : SplitAll(ids, ',')) {
        int realTime = sources_.realTimeId ? sources_.realTimeId(id) : 0;
        if (!filtered) {
          out.push_back(realTime != 0 ? std::to_string(realTime) : id);
          continue;
        }
        int number = std::atoi(id.c_str());
        bool special = number == 10 || number == 11 || number == 12;
        if (special && realTime != 0) out.push_back(std::to_string(realTime));
        if (!special && realTime == 0) out.push_back(id);
      }
    }
    for (size_t i = 0; i < out.size(); ++i) value += (i > 0 ? "," : "") + out[i];
  } else if (key == "KEYTIME") {
    value = UserInfo(kInfoKeyTime);
  } else if (key == "NewsEmbedAPI") {
    value = Extra("NewsEmbedAPI");
  }
  return TrimRightIsSpace(value);
}

BOOL CWebCookies::HasFunc(std::string& link, bool withFeatures) const {
  static const std::string kMark = ";FUNC:";
  size_t at = link.find(kMark);
  if (at == std::string::npos) return FALSE;
  std::string name = link.substr(at + kMark.size());
  link.erase(at);
  std::vector<std::string> allowed = SplitAll(GetUserExtraValue("UIFUNC"), ';');
  if (withFeatures) {
    std::vector<std::string> features = SplitAll(Extra("Features"), ';');
    allowed.insert(allowed.end(), features.begin(), features.end());
  }
  return std::find(allowed.begin(), allowed.end(), name) != allowed.end() && !name.empty() ? TRUE : FALSE;
}

BOOL CWebCookies::HasUIFunc(std::string& link) const { return HasFunc(link, false); }
BOOL CWebCookies::HasLinkFunc(std::string& link) const { return HasFunc(link, true); }
