// The main frame's special command links, its add-on plug-in links and the broker links of the active trade
// service's view settings.

#include <cstdlib>
#include <string>

#include "config/IStrategyStoreURLMgr.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/trade/ActReportConfig.h"
#include "config/UserSettings.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/UrlReplace.h"
#include "frame/CommandLink.h"
#include "frame/FrameAddressServices.h"
#include "frame/FrameManagerServices.h"
#include "frame/FrameTradeServices.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/MenuCustomHandler.h"
#include "frame/TradeWorkspaceIds.h"
#include "frame/WebMenuAnswer.h"
#include "platform/core/WebAddress.h"
#include "ext/ui/IEBrowserWnd.h"

namespace {

constexpr const char* kStrategyStoreLink = "sz_StrategyStore";
// The question before the strategy store opens, and the title of its page in the program's browser window.
constexpr UINT IDS_STRATEGY_STORE_ASK = 6627;
constexpr UINT IDS_STRATEGY_STORE_TITLE = 37093;
constexpr const char* kStrategyStoreMacro = "[VESKA.STRATEGYSTORE]";
constexpr const char* kTrustLink = "sz_TrustLink";
constexpr const char* kOpenTradePage = "sz_OpenTradePage";
constexpr const char* kInvokeCaWeb = "sz_InvokeCaWeb";
// The trade page's group number a link names counts from this message base.
constexpr int kTradeGroupBase = 500;
// The numbered texts of a view setting: its address and its handler class.
constexpr int kViewSettingAddress = 2;
constexpr int kViewSettingClass = 4;
// The custom menu pages' replacement data stands where the broker links keep their handler class.
constexpr int kViewSettingData = 4;
// The custom menu pages by command and their view settings, opened through the plain handler; the broker page
// (its view setting 6000) opens as a page of the frame.
struct BrokerPage {
  UINT command;
  int view;
};
constexpr BrokerPage kCustomMenuPages[] = {{9615, 10019}, {9616, 10020}, {9617, 10021}};
constexpr UINT kCmdBrokerPage = 6499;
constexpr int kBrokerPageView = 6000;
constexpr const char* kCustomPageHandler = "CMenuCustomHandler";
constexpr UINT kCmdReportSite = 26095;
// The partner's trust-entrance page of the links that have no view setting, on the partner host of the settings
// (the address macro), and its queries by id.
constexpr const char* kPartnerTrustPage = "https://[LORN.HTMLSERVER]/TrustEntrance.aspx?";
constexpr const char* kPartnerHandlerClass = "CTrustIE";
// The broker link that shows the LINE partner's QR dialog when the service names no page for it.
constexpr int kLineQRLink = 11102;
// The broker link that opens the broker's social page (a setting) when the service names no page for it.
constexpr int kSocialLink = 11103;
constexpr const char* kSocialPageHandler = "CMenuPurchaseHandler";
struct PartnerLink {
  int id;
  const char* query;
};
constexpr PartnerLink kPartnerLinks[] = {
    {7015, "[MD5ENC]&[UIDENC]&SRC=1"}, {7016, "[MD5ENC]&[UIDENC]&SRC=2"}, {7017, "[MD5ENC]&[UIDENC]&SRC=5"},
    {7018, "[MD5ENC]&[UIDENC]&SRC=4"}, {7019, "[MD5ENC]&[UIDENC]&SRC=3"},
};

bool StartsWith(const std::string& text, const char* prefix) {
  return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

std::string ViewSettingText(int id, int field) {
  if (DealMgr() == nullptr) return std::string();
  CActReportConfig* config = GetActReportConfig(DealMgr()->GetActServiceTSID());
  std::string text;
  if (config != nullptr) config->GetViewSettingText(&text, id, field);
  return text;
}

int BrokerPageView(UINT id) {
  if (id == kCmdBrokerPage) return kBrokerPageView;
  for (const BrokerPage& page : kCustomMenuPages)
    if (page.command == id) return page.view;
  return 0;
}

}  // namespace

bool CMainFrame::IsBrokerPageCommand(UINT id) {
  return id == kCmdReportSite || id == kCmdWebCASign || BrokerPageView(id) != 0;
}

bool CMainFrame::HasBrokerPage(UINT id) const {
  if (id == kCmdReportSite) {
    const FrameManagerServices& manager = GetFrameManagerServices();
    return manager.hasReportSite && manager.openReportSite && manager.hasReportSite();
  }
  if (id == kCmdWebCASign)
    return GetFrameTradeServices().openWebCASign && !ViewSettingText(kCmdWebCASign, kViewSettingAddress).empty();
  const int view = BrokerPageView(id);
  return view != 0 && !ViewSettingText(view, kViewSettingAddress).empty();
}

BOOL CMainFrame::OnBrokerPageCommand(UINT id) {
  if (id == kCmdReportSite) {
    const FrameManagerServices& manager = GetFrameManagerServices();
    if (manager.openReportSite) manager.openReportSite();
    return TRUE;
  }
  if (id == kCmdWebCASign) {
    OpenWebCASign();
    return TRUE;
  }
  const int view = BrokerPageView(id);
  if (view == 0) return FALSE;
  const std::string address = ViewSettingText(view, kViewSettingAddress);
  if (address.empty()) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CMainFrame::OnBrokerPageCommand(%u) the trade service names no page", id);
    return TRUE;
  }
  const std::string data = id == kCmdBrokerPage ? std::string() : ViewSettingText(view, kViewSettingData);
  std::string url;
  CUrlReplace::ReplaceForService(std::string(), GetUserSettings().LoginName(), address, data, url);
  // The frame's web pages load http only; a broker page on https (the account's identity should not travel in
  // the clear) opens in the program's browser window instead of failing as a page link.
  if (id == kCmdBrokerPage && !IsHttpsAddress(url)) {
    OpenPageURL(url, 0);
    return TRUE;
  }
  OpenUrlByClass(url, kCustomPageHandler, view);
  return TRUE;
}

void CMainFrame::OpenWebCASign() {
  std::string address = ViewSettingText(kCmdWebCASign, kViewSettingAddress);
  const FrameTradeServices& trade = GetFrameTradeServices();
  if (address.empty() || !trade.openWebCASign) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CMainFrame::OpenWebCASign the trade service names no signing page");
    return;
  }
  const FrameAddressServices& addresses = GetFrameAddressServices();
  if (addresses.expandUrlMacros) address = addresses.expandUrlMacros(address, nullptr);
  trade.openWebCASign(this, address);
}

BOOL CMainFrame::RunSpecialCommand(const std::string& text) {
  if (text.find(kStrategyStoreLink) != std::string::npos) {
    if (kvShowMessageStr(GetSafeHwnd(), LoadText(IDS_STRATEGY_STORE_ASK), MB_YESNO) == IDYES) OpenStrategyStore();
    return TRUE;
  }
  int first = 0, second = 0;
  QueryNumbers(text, &first, &second);
  if (StartsWith(text, kTrustLink)) {
    OnBrokerLink(first);
    return TRUE;
  }
  if (StartsWith(text, kOpenTradePage)) {
    const int group = first;
    const int view = second;
    SendMessage(WM_COMMAND, kCmdSelectTradeWorkspace, 0);
    SendMessage(WM_TRADE_SELECT_GROUP, static_cast<WPARAM>(group + kTradeGroupBase), static_cast<LPARAM>(view));
    return TRUE;
  }
  if (StartsWith(text, kInvokeCaWeb)) {
    // The broker's certificate page asks who the user is itself: no account goes into its address.
    if (DealMgr() != nullptr) DealMgr()->InvokeCaWeb(std::string(), std::string(), first);
    return TRUE;
  }
  return FALSE;
}

BOOL CMainFrame::OpenStrategyStore() {
  const FrameManagerServices& manager = GetFrameManagerServices();
  IStrategyStoreURLMgr* store = manager.strategyStore ? manager.strategyStore() : nullptr;
  if (store == nullptr || !store->IsReady()) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CMainFrame::OpenStrategyStore the strategy store is not available");
    return FALSE;
  }
  // A fresh token for the user: the home page's address carries it. Without one the former token serves.
  if (!manager.renewStrategyStoreToken || !manager.renewStrategyStoreToken())
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CMainFrame::OpenStrategyStore no fresh token was asked");
  std::string address = store->GetHomeURL();
  const size_t macro = address.find(kStrategyStoreMacro);
  if (macro == std::string::npos) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CMainFrame::OpenStrategyStore the home page names no store");
    return FALSE;
  }
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "DoStrategyStore OK");
  address.replace(macro, std::char_traits<char>::length(kStrategyStoreMacro), store->GetStoreAddress());
  // The store's address may name a server by its macro (the demo's broker among them).
  const FrameAddressServices& addresses = GetFrameAddressServices();
  if (addresses.expandUrlMacros) address = addresses.expandUrlMacros(address, nullptr);
  // The desktop's browser gets the address as one argument of its own; without one, the program's window.
  if (addresses.openExternalLink && addresses.openExternalLink(address)) return TRUE;
  if (CIEBrowserWnd::Open(address, std::string(), LoadText(IDS_STRATEGY_STORE_TITLE), std::string()) == nullptr)
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CMainFrame::OpenStrategyStore the store's page did not open");
  return TRUE;
}

BOOL CMainFrame::OpenAddOnPlugin(const std::string& query, BOOL show) {
  if (query.empty()) return FALSE;
  const FrameManagerServices& manager = GetFrameManagerServices();
  if (!manager.openAddOnPlugin) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CMainFrame::OpenAddOnPlugin %s: no plug-in registry", query.c_str());
    return TRUE;
  }
  return manager.openAddOnPlugin(this, query, show) != 0 ? TRUE : FALSE;
}

void CMainFrame::OnBrokerLink(int id) {
  std::string address = ViewSettingText(id, kViewSettingAddress);
  std::string handler = ViewSettingText(id, kViewSettingClass);
  if (address.empty()) {
    for (const PartnerLink& link : kPartnerLinks) {
      if (link.id != id) continue;
      address = std::string(kPartnerTrustPage) + link.query;
      handler = kPartnerHandlerClass;
    }
  }
  const FrameAddressServices& addresses = GetFrameAddressServices();
  if (address.empty() && id == kSocialLink) {
    const std::string social = addresses.socialPageAddress ? addresses.socialPageAddress() : std::string();
    if (!social.empty()) {
      OpenUrlByClass(social, kSocialPageHandler, id);
      return;
    }
  }
  if (address.empty() && id == kLineQRLink) {
    const FrameManagerServices& manager = GetFrameManagerServices();
    if (manager.showLineQR) {
      manager.showLineQR(this);
      return;
    }
  }
  if (address.empty()) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CMainFrame::OnBrokerLink %d: the trade service names no page", id);
    return;
  }
  if (addresses.expandUrlMacros) address = addresses.expandUrlMacros(address, nullptr);
  OpenUrlByClass(address, handler, id);
}

LRESULT CMainFrame::OnOrderStateNotify(WPARAM code, LPARAM payload) {
  if (code != kOrderStateWebMenu) return 0;
  const auto* reply = reinterpret_cast<const WebMenuReply*>(payload);
  if (reply == nullptr) return 0;
  const std::string address = WebMenuAnswerAddress(reply->answer);
  if (address.empty()) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CMainFrame::OnOrderStateNotify the answer of %s names no page",
              reply->apiName.c_str());
    return 0;
  }
  // Every answer's page opens alike, the broker's password change and certificate centre too: the program's
  // browser window has one form.
  if (CIEBrowserWnd::Open(address, std::string(), std::string(), std::string()) == nullptr)
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CMainFrame::OnOrderStateNotify the page of %s did not open",
              reply->apiName.c_str());
  return 1;
}
