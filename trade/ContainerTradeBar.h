#pragma once
// The order-entry bar of a trade view container (the frame's trade view, a view-set window): set up for the
// container's trade service, laid out by the class the trade layout names, created across the container's top.

#include <memory>
#include <string>

#include "platform/core/WinTypes.h"

class CKvtAppProp;
class CTradeBar;
class CWnd;

class COrder;

// Sets the bar up for the service (its markets, the layout class of that name when it is a registered trade-bar
// layout, the owner kind, quotes) and makes its window as a child of parent, which becomes its owner. FALSE
// without a bar, a deal manager or a trade dialog afterwards.
BOOL SetupContainerTradeBar(CTradeBar* bar, const std::string& tsid, CWnd* parent, const std::string& layoutClass,
                            int ownerKind, BOOL quote);

// The market a view set's trade bar trades, from the set's TradeBarType: 3 futures and options, 4 emerging
// stocks, 5 Hong Kong, any other securities.
int TradeBarKindOfSet(int tradeBarType);

// Whether the layout document asks for a trade bar (its GroupDocs has a TradeBar section), and the trade-bar
// layout class it names (ClassBarLayoutHandler; empty when none).
BOOL LayoutHasTradeBar(const CKvtAppProp* layout);
std::string TradeBarLayoutClass(const CKvtAppProp* layout);

// Destroys the bar's window and frees it.
void DestroyTradeBar(std::unique_ptr<CTradeBar>& bar);
// The height an enabled bar keeps at the top of its container (0 without one), the bar placed there.
int PlaceTradeBar(CTradeBar* bar, int width);

// An order a view hands its container goes into the bar's form, on the order's market of the service.
void PutOrderIntoTradeBar(CTradeBar* bar, const COrder& order, const std::string& tsid);
// The bar's form hears of a trade login or logout of the service and shows the accounts afresh.
void TellTradeBarOfLogin(CTradeBar* bar, const std::string& tsid, BOOL loggedIn, int flag);
