#pragma once
// What the embedded web pages learn of the user: the cookies and request headers they are opened with, and the
// named user values (entitlements, keys, features) that menus, panes, HTML bridges and plug-ins ask for. Read
// fresh from the login service on each call, except the cached "UIFUNC" value. Identity values go only to the
// broker's and the program's own hosts.

#include <functional>
#include <map>
#include <string>

#include "app/UrlMacros.h"
#include "platform/core/WinTypes.h"

struct WebCookieSources {
  std::function<std::string()> htmlServer;      // the HTML server of the login's site configuration
  std::function<std::string()> fullVersion;     // the full version text
  std::function<std::string()> dataSetSetting;  // "DataSet" of the program's "Settings" registry key
  std::function<std::string(UINT)> loadString;  // default: the language resource module
  // Exchange ids (comma-separated) to exchange names through the symbol table; FALSE without a symbol table.
  std::function<bool(const std::string& ids, std::string& names)> exchangeNames;
  // The real-time id of an exchange id from the login information; 0 when it has none.
  std::function<int(const std::string& id)> realTimeId;
};

class CWebCookies {
 public:
  CWebCookies(const CUrlMacros& macros, WebCookieSources sources);

  // Sets the cookies for the address and returns the header block in headers. FALSE, with nothing set and
  // headers left as passed, without login data or for an address outside the trusted hosts.
  BOOL SetWebCookies(const std::string& url, std::string& headers) const;
  // The value of a key (case-sensitive), right-trimmed; empty for an unknown key.
  std::string GetUserValue(const std::string& key) const;
  // The "Features" value, right-trimmed; with asList and a value, the list form "@A@B@".
  std::string GetFeatures(bool asList) const;
  // The "HtmlKey" value; unless raw, every "CN" becomes "SZ;SH".
  std::string GetHtmlKey(bool raw) const;
  // Caches "UIFUNC" (read as the extra value "UIFunc"); any other key is not cached.
  void CacheUserExtraValue(const std::string& key);
  std::string GetUserExtraValue(const std::string& key) const;
  // For a link ending in ";FUNC:<name>": cuts that ending off the link and tells whether the name is in the
  // user's "UIFunc" list (HasLinkFunc: or in the "Features" list). FALSE for a link without the ending.
  BOOL HasUIFunc(std::string& link) const;
  BOOL HasLinkFunc(std::string& link) const;

  // The list form of a ";"-separated feature text, old codes renamed: A1;WN09;B2 gives @A1@WN10@B2@.
  static std::string FeatureList(const std::string& features);
  // The cookie address of a page address (before macro expansion).
  std::string CookieAddress(const std::string& url) const;
  // The group of an address ("A=" value of its last "&" part that has one, upper-cased); empty when none.
  static std::string GroupOf(const std::string& url);

 private:
  BOOL HasFunc(std::string& link, bool withFeatures) const;
  std::string Text(UINT id) const;

  const CUrlMacros& macros_;
  WebCookieSources sources_;
  std::map<std::string, std::string> extraCache_;
};
