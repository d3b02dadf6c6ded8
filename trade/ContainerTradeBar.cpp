/*
 * Makes, feeds and removes the order-entry bar at the top of a container. The layout readers look
 * into the document's group section, and the class name found there goes to the setup, which
 * configures the bar before making its window. The functions that work on a finished bar check for
 * its window first, so they do nothing on a null bar or one not yet created. The caller owns the
 * bar throughout.
 */
#include "trade/ContainerTradeBar.h"

#include "ext/trade/DealHelper.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/KvtAppProp.h"
#include "ext/trade/Order.h"
#include "ext/trade/TradeBar.h"
#include "ext/trade/TradeBarConstants.h"
#include "ext/trade/TradeBarLayout.h"
#include "ext/trade/TradeDlg.h"
#include "ext/trade/TradeProxy.h"
#include "ext/trade/TradeProxyConstants.h"
#include "platform/core/Object.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

namespace {
// The view sets' TradeBarType values of the markets other than securities.
constexpr int kSetBarFutures = 3;
constexpr int kSetBarEmerging = 4;
constexpr int kSetBarHongKong = 5;
constexpr const char* kContainerBarLayoutName = "ClassBarLayoutHandler";
constexpr const char* kContainerBarSection = "TradeBar";

// The trade-bar layout of a class name; none when the name is no registered trade-bar layout.
std::unique_ptr<CTradeBarLayout> LayoutHandlerOf(const std::string& name) {
  // An empty name skips the lookup. An object of some other class fails the cast and is freed by
  // its own pointer on return.
  std::unique_ptr<CObject> object(name.empty() ? nullptr : CRuntimeClass::CreateObject(name));
  auto* handler = dynamic_cast<CTradeBarLayout*>(object.get());
  if (handler == nullptr) return nullptr;
  // Ownership moves to the returned pointer; without the release both pointers would delete the
  // same object.
  object.release();
  return std::unique_ptr<CTradeBarLayout>(handler);
}
}  // namespace

std::string TradeBarLayoutClass(const CKvtAppProp* layout) {
  std::unique_ptr<CXTPPropExchangeXMLNode> groups = layout != nullptr ? layout->GetGroupDocs() : nullptr;
  std::string name;
  if (!groups) return name;
  groups->SetLoading(TRUE);
  PX_String(groups.get(), kContainerBarLayoutName, name);
  return name;
}

BOOL LayoutHasTradeBar(const CKvtAppProp* layout) {
  std::unique_ptr<CXTPPropExchangeXMLNode> groups = layout != nullptr ? layout->GetGroupDocs() : nullptr;
  if (!groups) return FALSE;
  groups->SetLoading(TRUE);
  std::unique_ptr<CXTPPropExchangeXMLNode> bar = groups->GetSection(kContainerBarSection);
  // A section node can be returned and still not stand for an existing section, so
  // OnBeforeExchange decides as well.
  return bar && bar->OnBeforeExchange() ? TRUE : FALSE;
}

BOOL SetupContainerTradeBar(CTradeBar* bar, const std::string& tsid, CWnd* parent, const std::string& layoutClass,
                            int ownerKind, BOOL quote) {
  CDealMgr* deals = DealMgr();
  if (bar == nullptr || deals == nullptr || !bar->SetupMarketInfo(deals, tsid)) return FALSE;
  bar->SetLayoutHandler(LayoutHandlerOf(layoutClass), tsid);
  int mask = 0;
  HVGetTSServiceType(tsid.c_str(), &mask);
  bar->SetSupportTrade(mask);
  bar->SetOwnerKind(ownerKind);
  bar->EnableQuote(quote);
  bar->EnableIndicator(FALSE);
  // A service of securities starts on stocks, one of overseas markets only on Hong Kong.
  const int start = (mask & HV_SERVICE_SECURITIES) != 0 ? kDealTypeStock
                    : (mask & HV_SERVICE_OVERSEAS) != 0 ? kDealTypeHongKong
                                                        : kDealTypeStock;
  // A mask with both bits starts on stocks, and so does a mask of 0; only overseas without
  // securities gives Hong Kong.
  bar->SetTrade(start);
  if (!bar->TradeBarCreate(parent)) return FALSE;
  bar->SetOwner(parent);
  CTradeDlg* dialog = bar->GetActiveTradeDlgInterface();
  // The window exists by now, so after a FALSE here the caller still has it to destroy.
  if (dialog == nullptr) return FALSE;
  dialog->SetMode(kTradeDlgModeContainer);
  dialog->SetCreditType(deals->GetCreditType(), 0);
  return TRUE;
}

int TradeBarKindOfSet(int tradeBarType) {
  switch (tradeBarType) {
    case kSetBarFutures: return kDealTypeFutures;
    case kSetBarEmerging: return kDealTypeEmerging;
    case kSetBarHongKong: return kDealTypeHongKong;
    default: return kDealTypeStock;
  }
}

void PutOrderIntoTradeBar(CTradeBar* bar, const COrder& order, const std::string& tsid) {
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr) return;
  // The switch comes before the dialog is fetched, so the order lands in the form active after the
  // change of market.
  bar->ChangeTrade(order.dealType, tsid);
  if (CTradeDlg* dialog = bar->GetActiveTradeDlgInterface()) dialog->SetOrder(&order, 1, 0);
}

void TellTradeBarOfLogin(CTradeBar* bar, const std::string& tsid, BOOL loggedIn, int flag) {
  CDealHelper* helper = bar != nullptr && bar->GetSafeHwnd() != nullptr ? bar->GetActiveTradeDlgDealHelper() : nullptr;
  if (helper == nullptr) return;
  // The login state is set before the refresh, which then works from the new state.
  helper->EnableDeal(tsid, loggedIn, flag);
  helper->Refresh();
}

void DestroyTradeBar(std::unique_ptr<CTradeBar>& bar) {
  // The window goes while its object is still alive; a bar that never got a window is simply
  // freed.
  if (bar && bar->GetSafeHwnd() != nullptr) bar->DestroyWindow();
  bar.reset();
}

int PlaceTradeBar(CTradeBar* bar, int width) {
  // A disabled bar is left where it stands and takes no height. For an enabled one, a width of 800
  // and a height of 60 place it at (0, 0, 800, 60) and return 60.
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr || !bar->IsWindowEnabled()) return 0;
  const int height = bar->GetMinMaxSize().cy;
  bar->MoveWindow(CRect(0, 0, width, height));
  return height;
}
