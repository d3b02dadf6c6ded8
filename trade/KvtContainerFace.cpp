#include "trade/KvtContainerFace.h"

#include <memory>
#include <utility>

#include "config/Config.h"
#include "config/UserSettings.h"
#include "data/SymbolUtil.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/trade/ActReportConfig.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/Order.h"
#include "ext/trade/KvtAppProp.h"
#include "ext/trade/StrategyPackVector.h"
#include "ext/ui/KvtMainTab.h"
#include "ext/ui/TradeServiceInterface.h"
#include "ext/trade/TimePwdBlock.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/MenuCustomHandler.h"
#include "frame/TradeWorkspaceIds.h"
#include "pages/modules/ChildFrame.h"
#include "trade/KvtViewConstants.h"
#include "trade/KvtViewTabs.h"
#include "trade/StrategyLegTaker.h"
#include "platform/core/StrFormat.h"

namespace {
void LogNotOffered(const char* operation, const std::string& what) {
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKvtViewInterface::%s() not available: %s", operation, what.c_str());
}

KvtContainerServices& ContainerServices() {
  static KvtContainerServices services;
  return services;
}
}  // namespace

void CKvtContainerFace::SetServices(KvtContainerServices services) { ContainerServices() = std::move(services); }
const KvtContainerServices& CKvtContainerFace::Services() { return ContainerServices(); }

CFrameMgr* CKvtContainerFace::GetFrameMgr() {
  return Services().frameMgr ? Services().frameMgr() : nullptr;
}

std::string CKvtContainerFace::GetMainUID() {
  return Services().mainUID ? Services().mainUID() : std::string();
}

CMainFrame* CKvtContainerFace::FrameOf(CWnd* wnd) {
  for (CWnd* at = wnd; at != nullptr; at = at->GetParent()) {
    if (auto* frame = dynamic_cast<CMainFrame*>(at)) return frame;
    if (auto* child = dynamic_cast<CChildFrame*>(at)) {
      if (auto* frame = dynamic_cast<CMainFrame*>(child->GetHost())) return frame;
    }
  }
  return nullptr;
}

CWnd* CKvtContainerFace::GetOwnerMainFrame(CWnd* wnd) { return FrameOf(wnd); }

CKvtMainTab* CKvtContainerFace::GetMainTab() { return &Tabs().Tab(); }

void CKvtContainerFace::TakeStrategyPacks(int tab, CStrategyPackVector* packs) {
  // The container owns the list from here on, whatever becomes of it.
  std::unique_ptr<CStrategyPackVector> owned(packs);
  IStrategyLegTaker* taker = ShowLegTaker(tab);
  if (taker == nullptr) return;
  taker->AddStrategyPacks(owned.get(), FALSE, TRUE);
}

void CKvtContainerFace::TakeStrategyOrders(int tab, std::vector<COrder*>* orders) {
  std::unique_ptr<std::vector<COrder*>> list(orders);
  std::vector<std::unique_ptr<COrder>> owned;
  if (list)
    for (COrder* order : *list) owned.emplace_back(order);
  IStrategyLegTaker* taker = ShowLegTaker(tab);
  if (taker != nullptr && list) taker->AddStrategyOrders(list.get(), FALSE, TRUE);
}

IStrategyLegTaker* CKvtContainerFace::ShowLegTaker(int tab) {
  CKvtMainTab& strip = Tabs().Tab();
  if (strip.GetSafeHwnd() == nullptr || tab < 0) return nullptr;
  // Selected as the user would, so the container activates (and if need be creates) the tab's view.
  if (strip.GetCurSel() != tab) strip.SelectAsUser(tab);
  auto* taker = dynamic_cast<IStrategyLegTaker*>(GetView(tab));
  if (taker == nullptr) KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CKvtContainerFace: the view of tab %d takes no strategy legs", tab);
  return taker;
}

BOOL CKvtContainerFace::HandleStrategyMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TRADEVIEW_STRATEGY_PACKS:
      TakeStrategyPacks(static_cast<int>(wParam), reinterpret_cast<CStrategyPackVector*>(lParam));
      return TRUE;
    case WM_STRATEGY_ORDERS:
      TakeStrategyOrders(static_cast<int>(wParam), reinterpret_cast<std::vector<COrder*>*>(lParam));
      return TRUE;
    case WM_STRATEGY_TRACK_RELOAD: {
      CKvtMainTab& strip = Tabs().Tab();
      if (strip.GetSafeHwnd() != nullptr && static_cast<int>(wParam) >= 0 && strip.GetCurSel() != static_cast<int>(wParam))
        strip.SelectAsUser(static_cast<int>(wParam));
      ReloadTrackViews();
      return TRUE;
    }
    case WM_STRATEGY_CHANGED:
      ReloadTrackViews();
      return TRUE;
    default:
      return FALSE;
  }
}

LRESULT CKvtContainerFace::OnTradeViewCommand(WPARAM code, LPARAM lParam) {
  CMainFrame* frame = OwnerFrame();
  return frame != nullptr ? frame->SendMessage(WM_TRADE_VIEW_COMMAND, code, lParam) : 0;
}

BOOL CKvtContainerFace::TakeTabChange(LPARAM notification) {
  if (!Tabs().TakeSelChange(notification)) return FALSE;
  ActivateSelectedView();
  return TRUE;
}

void CKvtContainerFace::SelectTabAndActivate(int tab) {
  if (Tabs().SelectTab(tab)) ActivateSelectedView();
}

BOOL CKvtContainerFace::TakeContainerMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_TRADE_VIEW_COMMAND) {
    *result = OnTradeViewCommand(wParam, lParam);
    return TRUE;
  }
  if (message == WM_TRADEVIEW_ACTIVATE) {
    ActivateSelectedView();
  } else if (!HandleStrategyMessage(message, wParam, lParam)) {
    return FALSE;
  }
  *result = 0;
  return TRUE;
}

void CKvtContainerFace::ReloadTrackViews() {
  if (Services().reloadTrackViews) Services().reloadTrackViews();
}

TradeViewLocation CKvtContainerFace::GetViewLocation(int kind) { return Tabs().GetLocation(kind); }
HWND CKvtContainerFace::GetActiveViewWnd() { return Tabs().GetActiveViewWnd(); }
bool CKvtContainerFace::AddCacheItem(CKvtCacheItem* item) { return Tabs().AddCacheItem(item); }
std::vector<CKvtCacheItem*> CKvtContainerFace::FindCacheItems(const std::string& name) {
  return Tabs().FindCacheItems(name);
}
CKvtCacheItem* CKvtContainerFace::FindCacheItem(const std::string& name, int key1, int key2) {
  return Tabs().FindCacheItem(name, key1, key2);
}
std::string CKvtContainerFace::GetTabCaption(int tab) { return Tabs().GetTabCaption(tab); }
CViewBase* CKvtContainerFace::GetView(int tab) { return Tabs().GetView(tab); }

BOOL CKvtContainerFace::PostLocationRequest(WPARAM wParam, LPARAM lParam) {
  CMainFrame* frame = OwnerFrame();
  return frame != nullptr ? frame->PostMessage(WM_TRADE_OPEN_ORDER, wParam, lParam) : FALSE;
}

BOOL CKvtContainerFace::IsTradeWorkspace() {
  CMainFrame* frame = OwnerFrame();
  if (frame == nullptr) return TRUE;
  return frame->GetTabKind(frame->GetCurWorkspace()) == kWorkspaceKindTrade ? TRUE : FALSE;
}

std::string CKvtContainerFace::GetUserDataPath() { return CConfig::GetUserDataPath(); }

CKvtAppProp* CKvtContainerFace::GetTradeAppProp(CWnd* wnd) {
  CMainFrame* frame = FrameOf(wnd);
  return frame != nullptr ? frame->GetTradeLayoutDocument() : nullptr;
}

std::string CKvtContainerFace::GetActiveTSID(CWnd* wnd) {
  CKvtAppProp* layout = GetTradeAppProp(wnd);
  return layout != nullptr ? layout->GetTSID() : std::string();
}

std::string CKvtContainerFace::GetSourceName(const std::string& tsid, int listId, int sourceCode) {
  // The name the service's report configuration gives the order's one-character source code.
  std::string name;
  const CActReportConfig* config = GetActReportConfig(tsid);
  if (config == nullptr || sourceCode <= 0 || sourceCode > 0xFF ||
      !config->GetSourceName(listId, static_cast<char>(sourceCode), &name)) {
    return std::string();
  }
  return name;
}

BOOL CKvtContainerFace::SearchSymbol(CWnd* edit, CWnd* owner, const std::string& text, std::string* symbolId,
                                     std::string* description) {
  const KvtContainerServices& services = Services();
  CTradeServiceInterface* picker = services.tradeService ? services.tradeService() : nullptr;
  if (picker == nullptr) return FALSE;
  std::string id;
  std::string display;
  if (!picker->PickSymbol(edit, owner, text, id, display)) return FALSE;
  if (symbolId != nullptr) *symbolId = id;
  if (description != nullptr) *description = display;
  return TRUE;
}

void CKvtContainerFace::RunMenuHandler(int value, const std::string& parameter, const std::string& handlerClass) {
  MenuHandlerRecord record;
  record.value = value;
  RunMenuHandlerByClass(handlerClass, parameter, ActiveTSID(), record);
}

BOOL CKvtContainerFace::BuildEncryptedTimePwd(std::string* block, const std::string& tsid) {
  if (block == nullptr) return FALSE;
  const std::string service = tsid.empty() ? ActiveTSID() : tsid;
  CDealMgr* deal = DealMgr();
  // Only the user logged in to that service is vouched for: no account list, no block.
  const TradeServiceData* data = service.empty() || deal == nullptr ? nullptr : deal->GetTradeService(service);
  if (data == nullptr || data->accounts.empty()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKvtViewInterface::BuildEncryptedTimePwd() no accounts of service %s",
              service.c_str());
    return FALSE;
  }
  std::string headers;
  return SealTimePwdBlock(GetUserSettings().LoginName(), headers, *block);
}

void CKvtContainerFace::SignalTradeServer(const std::string& tsid, int action) {
  if (!Services().signalTradeServer) {
    LogNotOffered("SignalTradeServer", StrFormat("%s %d", tsid.c_str(), action));
    return;
  }
  if (!Services().signalTradeServer(tsid, action))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKvtViewInterface::SignalTradeServer() no trade server %s for action %d",
              tsid.c_str(), action);
}

CBucketOrderMgr* CKvtContainerFace::GetBucketOrderMgr() {
  return Services().bucketOrderMgr ? Services().bucketOrderMgr() : nullptr;
}
