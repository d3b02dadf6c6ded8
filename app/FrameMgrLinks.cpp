// How the frame manager opens links: in the desktop's browser, in the active main frame (a shell command of a
// second instance or a link kept until the pages exist), and through the page map of the broker's HTML server.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppConstants.h"
#include "app/AppLogs.h"
#include "app/FrameMgr.h"
#include "app/ProgramFacts.h"
#include "app/ShellConstants.h"
#include "app/UrlMacros.h"
#include "app/WebCookies.h"
#include "app/WebLaunchOption.h"
#include "config/ConfigXmlMgr.h"
#include "config/UserSettings.h"
#include "ext/login/KvsProxy.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StaticKey.h"
#include "ext/symbols/StockKey.h"
#include "frame/MainFrame.h"
#include "platform/core/WebAddress.h"
#include "platform/ui/DesktopBrowser.h"
#include "util/PageURL.h"
#include "web/HtmlViewServices.h"
#include "web/LinkAddress.h"
#include "web/LinkCommand.h"
#include "web/RedirectUrlWnd.h"
#include "web/WebConstants.h"

namespace {

// What the desktop's browser is handed instead of the frames' outside-browser schemes.
constexpr const char* kWebScheme = "http";
constexpr const char* kSecureWebScheme = "https";
constexpr const char* kSchemeSeparator = "://";

}  // namespace

BOOL CFrameMgr::OpenExternalLink(const std::string& link) {
  // The frames mark links for the outside browser with schemes of their own; the browser gets the web scheme
  // and the rest of the link exactly as it came.
  std::string address = link;
  CPageURL parsed;
  if (parsed.Parse(link)) {
    const int scheme = parsed.GetSchemeIndex();
    if (scheme == kSchemeOHttp || scheme == kSchemeOHttps)
      address = (scheme == kSchemeOHttp ? kWebScheme : kSecureWebScheme) + link.substr(link.find(kSchemeSeparator));
  }
  switch (OpenInDesktopBrowser(address)) {
    case DesktopBrowserResult::kOpened:
      return TRUE;
    case DesktopBrowserResult::kRefused: {
      // Only the scheme: an expanded link can carry the user's keys in its query.
      const size_t separator = link.find(kSchemeSeparator);
      const std::string scheme = separator == std::string::npos ? std::string("(none)") : link.substr(0, separator);
      MainLog()(kLogFailure).Write("CFrameMgr external link refused, not a web address (scheme %s)", scheme.c_str());
      return FALSE;
    }
    case DesktopBrowserResult::kNotOpened:
      break;
  }
  MainLog()(kLogFailure).Write("CFrameMgr external link to %s not opened by the desktop",
                               CUrlMacros::AddressHost(address).c_str());
  return FALSE;
}

void CFrameMgr::AskPageMap(const std::string& function, const std::vector<std::string>& values,
                           const std::string& url, std::function<void(const std::string&)> answer) {
  if (!answer) return;
  // Without a login there is no HTML server and so no map: the address stays.
  char host[kHtmlHostSize] = {};
  if (GetSafeHwnd() == nullptr || !KVSGetHtmlHost(host, sizeof host)) {
    answer(url);
    return;
  }
  if (redirectWnd_ == nullptr) {
    auto window = std::make_unique<CRedirectUrlWnd>();
    if (window->CreateRedirectWnd(this)) redirectWnd_ = std::move(window);
  }
  if (redirectWnd_ == nullptr) {
    answer(url);
    return;
  }
  LoadRedirectPage();
  redirectWnd_->AskPageMap(function, values, url, std::move(answer));
}

void CFrameMgr::LoadRedirectPage() {
  if (redirectWnd_ == nullptr) return;
  const HtmlViewServices& services = GetHtmlViewServices();
  std::string address = services.expandUrlMacros ? services.expandUrlMacros(kPageMapAddress, std::string())
                                                 : std::string(kPageMapAddress);
  auto fill = [&address](const std::string& name, const std::string& value) {
    const std::size_t at = address.find(name);
    if (at != std::string::npos) address.replace(at, name.size(), UrlEncode(value));
  };
  CWebCookies* cookies = program_.GetWebCookies();
  fill("{Appid}", GetUserSettings().AppID());
  fill("{filter}", program_.GetUserValue("DATASET"));
  fill("{features}", cookies != nullptr ? cookies->GetFeatures(true) : std::string());
  redirectWnd_->NavigateRedirectPage(address);
}

LRESULT CFrameMgr::OnShellCommand(WPARAM wParam) {
  if (wParam == 0) return 0;
  std::unique_ptr<std::string> text(reinterpret_cast<std::string*>(wParam));
  MainLog()(kLogInfo).Write("CFrameMgr shell command %s", MaskWebLaunchArguments(*text).c_str());
  std::string command = text->substr(std::char_traits<char>::length(kShellCmdPrefix));
  LinkRecord link;
  if (!ParseLinkCommand(command, link) || link.category != kLinkCategoryView) return 1;
  if (KVSIsLogin()) {
    OpenLinkInActiveFrame(&link);
  } else {
    StorePendingLink(link);
  }
  return 1;
}

void CFrameMgr::OpenLinkInActiveFrame(const LinkRecord* link) {
  if (link == nullptr) return;
  CMainFrame* frame = GetActiveMainFrame();
  // Without a frame that shows pages the link waits in the store, for the first frame that hears of the login.
  if (frame == nullptr || frame->GetWorkspaceWindow(0) == nullptr) {
    StorePendingLink(*link);
    return;
  }
  if (link->symbol.empty()) return;
  switch (link->view) {
    case kLinkViewTick:
      frame->OpenLink(link->symbol, TRUE, 0);
      return;
    case kLinkViewK:
      frame->OpenLink(link->symbol, FALSE, 0);
      return;
    case kLinkViewBaseInfo: {
      // The page names the symbol's market area: a symbol the quote library does not know opens nothing.
      std::string area;
      if (CStaticKey(link->symbol).GetFieldString(kFieldMarketArea, area) == kMissingInt) {
        MainLog()(kLogNotice).Write("CFrameMgr link: %s has no market area; no page", link->symbol.c_str());
        return;
      }
      std::string item;
      ConfigXmlMgr().GetUrlItem(kUrlItemBaseInfo, item);
      const std::string address = BaseInfoLinkAddress(item, area, link->symbol);
      if (!address.empty()) frame->OpenPageURL(frame->ExpandUrlMacros(address), 0);
      return;
    }
    case kLinkViewIndustry: {
      std::string item;
      ConfigXmlMgr().GetUrlItem(kUrlItemIndustry, item);
      const std::string address = IndustryLinkAddress(item, link->symbol);
      if (!address.empty()) frame->OpenPageURL(frame->ExpandUrlMacros(address), 0);
      return;
    }
    default:
      return;
  }
}

void CFrameMgr::OpenPendingLink() {
  if (std::optional<LinkRecord> link = TakePendingLink()) OpenLinkInActiveFrame(&*link);
}
