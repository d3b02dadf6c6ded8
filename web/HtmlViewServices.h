#pragma once
// What the HTML views need of the running program, handed down at start-up: the URL macros, the cookies and
// request headers of an address, the pages' style sheet, application and user values, the HTML data store
// and the page map that redirects old server links. Each has a neutral default, so a view works (with
// nothing of the program) before start-up wired it.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CColorSet;
class CFontSize;

struct HtmlViewServices {
  // The text with the program's macros expanded; symbol is the macro symbol (empty: the program's own).
  std::function<std::string(const std::string& text, const std::string& symbol)> expandUrlMacros;
  // Sets the program's cookies for an address and answers its request-header block.
  std::function<std::string(const std::string& url)> webCookieHeaders;
  // The style sheet of a colour set at a font size; empty without a colour set.
  std::function<std::string(const CFontSize& size, const CColorSet* colours)> styleSheet;
  std::function<std::string()> appVersion;
  // The application's id, which names the program to the data service's HTML data calls.
  std::function<std::string()> appId;
  // The holdings of the active trade service's logged-in user (comma-separated symbols); empty without one.
  std::function<std::string()> activeHoldings;
  // The user's features, as a list ("@A@B@").
  std::function<std::string()> features;
  // A value of the logged-in user ("FEATURES", "DATASET" ...); empty when unknown.
  std::function<std::string(const std::string& key)> userValue;
  std::function<std::string()> language;
  // The partner site's host and the server page never redirected ([Web] PartnerHost, ExcludedServerPage).
  std::function<std::string()> partnerHost;
  std::function<std::string()> excludedServerPage;
  // The frame manager's HTML data store.
  std::function<BOOL(const std::string& key, std::string& out)> readHtmlData;
  std::function<BOOL(const std::string& key, const std::string& value)> writeHtmlData;
  // Asks the loaded page map's script function (getPageJSON or getPageUrl) with the values; answer gets the
  // script's text, or the default when the map cannot answer. It may answer later, or never.
  std::function<void(const std::string& function, const std::vector<std::string>& values,
                     const std::string& defaultAnswer, std::function<void(const std::string&)> answer)>
      askPageMap;
};

void SetHtmlViewServices(HtmlViewServices services);
const HtmlViewServices& GetHtmlViewServices();
