#pragma once
// The bracketed macros of page files, menus, tool bars and web panes ("[VESKA.HTMLSERVER]", "[KV.UID]" ...):
// expanded into folders, servers, the user and the current symbol before use, and folded back before a page or
// link is saved, so that saved pages work for any user, folder and server.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/TextReplace.h"
#include "platform/core/WebAddress.h"
#include "platform/core/WinTypes.h"

class CColorSet;
class CFontSize;

// What the deployment decides: the broker id and the check-number contract agreed with the broker's web
// pages, the partner host, and the hosts besides the HTML and login servers that may receive identity values.
struct UrlMacroSettings {
  std::string brokerId;
  long long keyMultiplier = 0;
  long long keyAddend = 0;
  long long keyModulus = 0;
  std::string partnerHost;
  std::vector<std::string> trustedHosts;
  // The server page whose addresses are never redirected through the page map.
  std::string excludedServerPage;
};

// Reads the settings from the [Web] section of kv.ini (BrokerId, KeyMultiplier, KeyAddend, KeyModulus,
// PartnerHost, TrustedHosts as a comma-separated list, ExcludedServerPage). Missing keys leave the defaults above.
UrlMacroSettings ReadUrlMacroSettings(const std::string& iniPath);

// Where the values come from; each is asked when a text needs it. An unset source gives an empty text.
struct UrlMacroSources {
  std::function<std::string()> htmlServer;        // the HTML server of the login's site configuration
  std::function<std::string()> installFolder;     // the installation folder
  std::function<std::string()> systemPageFolder;  // the installation folder followed by \System\Page
  std::function<std::string()> userFolderName;    // the current user's folder name (empty: no user folder)
  std::function<std::string()> dataKey;           // the user's data key
  std::function<std::string()> appName;           // display name of the version record
  std::function<std::string()> editionCode;
  std::function<std::string()> userId;            // the login user id
  std::function<std::string()> loginServer;       // the login server text ("[VESKA.KVS]")
  std::function<std::string()> tradeUserId;       // the trade user id of the user settings
  std::function<std::string()> appVersion;        // the full version text
  std::function<std::string()> appLang;           // language text of the version record
  std::function<std::string()> userPath;          // the user folder
  std::function<std::string()> userDataPath;      // the user data folder
  std::function<std::string()> ddeServerName;     // string 47300
  // String 47271 + index (index 0 to 5) of the default symbols.
  std::function<std::string(int)> defaultSymbolText;
  // The demo broker's loopback "host:port" while it runs (empty otherwise): the demo's broker pages name it by
  // its marker.
  std::function<std::string()> demoBroker;
  // Replaces the trade account macros of a text with the current account (the trade library's rules).
  std::function<std::string(const std::string&)> replaceAccountMacros;
};

class CUrlMacros {
 public:
  CUrlMacros(UrlMacroSources sources, UrlMacroSettings settings);

  // Expands every macro of the text; the symbol macros only when a symbol is given. Identity values (the data
  // key, user ids, account macros, the broker id and its check number) are filled in only for local texts and
  // for addresses on a trusted host; for any other address they become empty.
  std::string ExpandUrlMacros(std::string text, const char* symbol = nullptr) const;
  // Turns the HTML server, the installation folder and the user's folder back into their macros.
  std::string CollapseUrlMacros(std::string text) const;
  // For a text that starts with "[VESKA.RCFILE]", the text without "[VESKA.RCFILE]\"; empty for any other.
  static std::string StripRcFileMacro(const std::string& text);
  // The style sheet HTML pages take from a colour set: the colour set's style text with the font-size macros
  // filled in around the pane's size when a pane font is given, else around currentSize (the program's current
  // size). FALSE, and out untouched, without a colour set.
  static BOOL ExpandStyleMacros(std::string& out, const CFontSize* paneFont, const CColorSet* colours,
                                int currentSize);
  // The link of a page file: a "Page" document gives its page link (expanded unless it lies in the
  // configuration folder), a "Link" document the link it holds, expanded. FALSE with the error recorded
  // (35052 bad XML, 35053 no link, 35056 another root, the file error when it cannot be read).
  BOOL ResolvePageFile(const std::string& path, std::string& link, const std::string& configFolder) const;
  // Application information by name (case-sensitive); empty for an unknown or empty name.
  std::string GetAppInfo(const std::string& name) const;

  // Whether identity values may go to this address: a text that is not a web address (a file, a page of the
  // program), or a web address whose host is the HTML server's, the login server's or a configured one.
  bool IsTrustedAddress(const std::string& address) const;
  // The check number of "[KV.KEY]" over the text (characters as signed 8-bit values, remainders of signed
  // division, so bytes of 128 or more can give a negative number).
  static long long CheckNumber(const std::string& text, long long multiplier, long long addend, long long modulus);
  // The host of a web address (lower-cased, without user information and port); empty when the text has none.
  static std::string AddressHost(const std::string& address);

  const UrlMacroSettings& Settings() const { return settings_; }

 private:
  static std::string Ask(const std::function<std::string()>& source);
  std::string UserFolderText() const;
  // The demo broker's marker replaced by its loopback address while it runs.
  void ReplaceDemoBroker(std::string& text) const;

  UrlMacroSources sources_;
  UrlMacroSettings settings_;
};

