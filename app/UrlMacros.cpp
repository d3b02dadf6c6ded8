#include "app/UrlMacros.h"

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <utility>

#include <pugixml.hpp>

#include "app/ShellConstants.h"
#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "config/FontSize.h"
#include "ext/base/ErrorSlot.h"
#include "ext/trade/DemoBroker.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Profile.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/core/TextTrim.h"
#include "util/PageURL.h"

namespace {

const char* const kWebSection = "Web";
// The installation's user folder as the installation's own files name it.
const char* const kInstallUserFolder = "[VESKA.INSTALLFOLDER]/User/";

long long ReadNumber(const std::string& file, const char* key, long long fallback) {
  std::string text = GetPrivateProfileStringA(kWebSection, key, std::string(), file);
  if (text.empty()) return fallback;
  try {
    return std::stoll(text);
  } catch (...) {
    return fallback;
  }
}

}  // namespace

UrlMacroSettings ReadUrlMacroSettings(const std::string& iniPath) {
  UrlMacroSettings settings;
  settings.brokerId = GetPrivateProfileStringA(kWebSection, "BrokerId", std::string(), iniPath);
  settings.keyMultiplier = ReadNumber(iniPath, "KeyMultiplier", 0);
  settings.keyAddend = ReadNumber(iniPath, "KeyAddend", 0);
  settings.keyModulus = ReadNumber(iniPath, "KeyModulus", 0);
  settings.partnerHost = GetPrivateProfileStringA(kWebSection, "PartnerHost", std::string(), iniPath);
  settings.excludedServerPage = GetPrivateProfileStringA(kWebSection, "ExcludedServerPage", std::string(), iniPath);
  std::string hosts = GetPrivateProfileStringA(kWebSection, "TrustedHosts", std::string(), iniPath);
  size_t start = 0;
  while (start <= hosts.size()) {
    size_t comma = hosts.find(',', start);
    if (comma == std::string::npos) comma = hosts.size();
    std::string host = TrimWhitespace(hosts.substr(start, comma - start));
    if (!host.empty()) settings.trustedHosts.push_back(host);
    start = comma + 1;
  }
  return settings;
}

CUrlMacros::CUrlMacros(UrlMacroSources sources, UrlMacroSettings settings)
    : sources_(std::move(sources)), settings_(std::move(settings)) {}

std::string CUrlMacros::Ask(const std::function<std::string()>& source) { return source ? source() : std::string(); }

std::string CUrlMacros::UserFolderText() const {
  std::string name = Ask(sources_.userFolderName);
  return name.empty() ? std::string("\\User") : "\\User\\" + name;
}

std::string CUrlMacros::AddressHost(const std::string& address) { return WebAddressHost(address); }

bool CUrlMacros::IsTrustedAddress(const std::string& address) const {
  size_t sep = address.find("://");
  if (sep == std::string::npos) return true;  // a file or a plain text stays on this machine
  std::string scheme = Lower(address.substr(0, sep));
  if (scheme.find("http") == std::string::npos) return true;  // page:// and module:// links open inside
  std::vector<std::string> trusted = settings_.trustedHosts;
  trusted.push_back(Ask(sources_.htmlServer));
  trusted.push_back(Ask(sources_.loginServer));
  return IsHostInList(AddressHost(address), trusted);
}

long long CUrlMacros::CheckNumber(const std::string& text, long long multiplier, long long addend, long long modulus) {
  if (modulus == 0) return 0;
  long long value = 0;
  for (char c : text) {
    value = (value * multiplier) % modulus + static_cast<signed char>(c) + addend;
  }
  return value % modulus;
}

void CUrlMacros::ReplaceDemoBroker(std::string& text) const {
  // Left standing while no demo broker runs: the address then opens nothing.
  if (text.find(HVP_DEMO_BROKER_MARKER) == std::string::npos) return;
  const std::string address = Ask(sources_.demoBroker);
  if (!address.empty()) ReplaceAll(text, HVP_DEMO_BROKER_MARKER, address);
}

std::string CUrlMacros::ExpandUrlMacros(std::string text, const char* symbol) const {
  // Identity values go only to local texts and trusted hosts: judge the address with its server macros filled in.
  std::string preview = text;
  ReplaceAll(preview, "[VESKA.HTMLSERVER]", Ask(sources_.htmlServer));
  if (preview.find("[VESKA.KVS]") != std::string::npos) ReplaceAll(preview, "[VESKA.KVS]", Ask(sources_.loginServer));
  ReplaceAll(preview, "[LORN.HTMLSERVER]", settings_.partnerHost);
  ReplaceDemoBroker(preview);
  const bool trusted = IsTrustedAddress(preview);
  auto identity = [trusted](const std::function<std::string()>& source) {
    return trusted ? Ask(source) : std::string();
  };

  // A text that already points into the user's folder, or a temporary file, keeps its user parts.
  const std::string userText = UserFolderText();
  if (text.find(userText) == std::string::npos && text.find(".tmp") == std::string::npos) {
    ReplaceAll(text, "\\User", userText);
    ReplaceAll(text, "\\[VESKA.USER]", userText);
  }
  // The installation's files name its user folder with forward slashes ([VESKA.INSTALLFOLDER]/User/Page/...):
  // those name the logged-in user's own folder by the same rule, so a page opened from them is the user's copy.
  const std::string name = Ask(sources_.userFolderName);
  if (!name.empty()) {
    const std::string shared = kInstallUserFolder;
    const std::string own = shared + name + "/";
    if (text.find(own) == std::string::npos && text.find(".tmp") == std::string::npos) ReplaceAll(text, shared, own);
  }

  ReplaceAll(text, "[VESKA.HTMLSERVER]", Ask(sources_.htmlServer));
  ReplaceAll(text, "[VESKA.INSTALLFOLDER]", Ask(sources_.installFolder));
  ReplaceAll(text, "[VESKA.SYSTEMPAGEFOLDER]", Ask(sources_.systemPageFolder));
  if (text.find("[VESKA.HQKEY]") != std::string::npos)
    ReplaceAll(text, "[VESKA.HQKEY]", UrlEncode(identity(sources_.dataKey)));

  if (symbol != nullptr) {
    std::string code = symbol;
    ReplaceAll(text, "[VESKA.SYMBOL]", code);
    code = code.substr(0, code.find('|'));
    size_t dot = code.rfind('.');
    if (dot != std::string::npos) ReplaceAll(text, "[VESKA.SYMBOLUNEXCH]", code.substr(0, dot));
  }

  ReplaceAll(text, "[KV.APPNAME]", Ask(sources_.appName));
  ReplaceAll(text, "[KV.VESKAAPPID]", Ask(sources_.editionCode));
  if (text.find("[KV.USERID]") != std::string::npos) ReplaceAll(text, "[KV.USERID]", identity(sources_.userId));
  if (text.find("[VESKA.KVS]") != std::string::npos) ReplaceAll(text, "[VESKA.KVS]", Ask(sources_.loginServer));
  ReplaceAll(text, "[LORN.HTMLSERVER]", settings_.partnerHost);
  ReplaceDemoBroker(text);

  if (sources_.replaceAccountMacros && trusted) text = sources_.replaceAccountMacros(text);

  CPageURL link;
  if (link.Parse(text) && (link.GetSchemeIndex() == kSchemeOHttp || link.GetSchemeIndex() == kSchemeOHttps)) {
    text = text.substr(0, text.find('|'));
  }

  if (text.find("[KV.UID]") != std::string::npos) ReplaceAll(text, "[KV.UID]", identity(sources_.tradeUserId));
  if (text.find("[KV.BID]") != std::string::npos) ReplaceAll(text, "[KV.BID]", trusted ? settings_.brokerId : "");
  if (text.find("[KV.KEY]") != std::string::npos) {
    std::string key;
    if (trusted) {
      key = StrFormat("%lld", CheckNumber(settings_.brokerId + Ask(sources_.tradeUserId), settings_.keyMultiplier,
                                          settings_.keyAddend, settings_.keyModulus));
    }
    ReplaceAll(text, "[KV.KEY]", key);
  }

  if (text.find("[VESKA.DEFSYMBOL") != std::string::npos && sources_.defaultSymbolText) {
    for (int i = 0; i < kDefaultSymbolCount; ++i) {
      std::string entry = sources_.defaultSymbolText(i);
      std::string first = entry.substr(0, entry.find(','));
      if (first.empty()) continue;
      std::string macro = StrFormat("[VESKA.DEFSYMBOL%d]", i);
      if (text.find(macro) == std::string::npos) continue;
      ReplaceAll(text, macro, first);
      break;
    }
  }
  return text;
}

std::string CUrlMacros::CollapseUrlMacros(std::string text) const {
  ReplaceAll(text, Ask(sources_.htmlServer), "[VESKA.HTMLSERVER]");
  ReplaceAll(text, Ask(sources_.installFolder), "[VESKA.INSTALLFOLDER]");
  std::string name = Ask(sources_.userFolderName);
  if (!name.empty()) ReplaceAll(text, "User\\" + name, "[VESKA.USER]");
  return text;
}

std::string CUrlMacros::StripRcFileMacro(const std::string& text) {
  static const std::string kMacro = "[VESKA.RCFILE]";
  if (text.compare(0, kMacro.size(), kMacro) != 0) return std::string();
  std::string rest = text.substr(kMacro.size());
  if (!rest.empty() && rest.front() == '\\') rest.erase(0, 1);
  return rest;
}

std::string CUrlMacros::GetAppInfo(const std::string& name) const {
  if (name == "APPVERSION") return Ask(sources_.appVersion);
  if (name == "DDESERVERNAME") return Ask(sources_.ddeServerName);
  if (name == "UserPath") return Ask(sources_.userPath);
  if (name == "UserDataPath") return Ask(sources_.userDataPath);
  if (name == "APPID") return Ask(sources_.editionCode);
  if (name == "InstallFolder") return Ask(sources_.installFolder);
  if (name == "APPLANG") return Ask(sources_.appLang);
  return std::string();
}

BOOL CUrlMacros::ExpandStyleMacros(std::string& out, const CFontSize* paneFont, const CColorSet* colours,
                                   int currentSize) {
  if (colours == nullptr) return FALSE;
  std::string text;
  colours->GetStyleText(text);
  CFontMgr2::ReplaceFontSizeMacros(text, paneFont != nullptr ? paneFont->GetSize() : currentSize);
  out = std::move(text);
  return TRUE;
}

BOOL CUrlMacros::ResolvePageFile(const std::string& path, std::string& link, const std::string& configFolder) const {
  std::string content;
  if (!ReadFileContent(path, &content)) {
    _kvSetErrException(path, errno != 0 ? errno : ENOENT);
    return FALSE;
  }
  pugi::xml_document doc;
  if (!doc.load_buffer(content.data(), content.size())) {
    _kvSetErrCode(kErrPageXml, 0, 0);
    return FALSE;
  }
  pugi::xml_node root = doc.document_element();
  const std::string name = root.name();
  if (name == "Page") {
    link = CPageURL::Format(kSchemePage, path, std::string());
    std::string plainLink = link;
    std::string plainConfig = configFolder;
    std::erase(plainLink, '~');
    std::erase(plainConfig, '~');
    if (plainConfig.empty() || plainLink.find(plainConfig) == std::string::npos) link = ExpandUrlMacros(link);
    return TRUE;
  }
  if (name == "Link") {
    // The stored link element: a "Param" child with the link in its "Url" attribute.
    std::string stored = root.child("Param").attribute("Url").value();
    if (stored.empty()) {
      _kvSetErrCode(kErrPageNoLink, 0, 0);
      return FALSE;
    }
    link = ExpandUrlMacros(stored);
    return TRUE;
  }
  _kvSetErrCode(kErrPageRoot, 0, 0);
  return FALSE;
}
