#pragma once
// What a multi-order list's editable cells do to a row's order.

class COrder;
class CStockKey;
class ITSConfig;
struct TradeBarSetting;

// The trade type of a securities row changes (0 regular, 2 fixed-price session, 1 odd-share): the quantity
// follows the new unit (an odd-share quantity above 499 becomes 499 lots of 1000 shares, of the symbol's trading
// unit for an emerging stock), the order type is 0 for odd-share,
// the price type 0 in the fixed-price session (which has no price of its own), and the price is the fitting
// price of the row's side from the symbol's key (kept without a key) unless the price type leaves it at 0.
void ChangeListTradeType(COrder* order, int tradeType, CStockKey* key);

#include <functional>
#include <string>
#include <vector>

// The trade library's pool key of a symbol, null when the pool holds none.
using ListKeyOf = std::function<CStockKey*(const std::string&)>;

// The shares (contracts) one unit of a row's quantity cell stands for: 1 for odd-share, Hong Kong, futures and
// options orders, else the symbol's trading unit.
int ListQuantityUnit(const COrder& order);
// Reads a typed quantity cell: kOrderValid with *quantity = unit × the typed number, or the check result that
// tells the user why the text is refused (kOrderCheckNoQuantity for none or 0, kOrderCheckNotWholeVolume for a
// text that is not a whole number of digits, such as "2.5" or "-1", kOrderCheckBadVolume for more than an order
// holds); *quantity is left alone then.
int ReadListQuantity(const COrder& order, const std::string& text, int* quantity);
// A typed quantity cell against the most one order may carry (maxVolume shares, 0: no limit): a number whose
// whole part is above it or below 0 gives kOrderCheckAboveMaxVolume with *quantity = maxVolume; any other text
// gives kOrderValid and leaves *quantity alone, for ReadListQuantity to read.
int CapListQuantity(const COrder& order, const std::string& text, int maxVolume, int* quantity);
// Reads a typed price cell: FALSE for a text that is no price of 0 or more.
bool ReadListPrice(const std::string& text, double* price);
// Whether the row's price cell takes a typed price: not for two-leg option orders, which are priced from their
// legs, nor in the fixed-price session, which has no price of its own, nor for a Hong Kong at-auction order.
bool ListPriceEditable(const COrder& order);
// A futures or options row at market or back at a limit: market has no price; a limit takes the price of
// ListLimitPrice (kept when the keys it needs are missing). With fitCondition the condition then fits the price
// type (FitListCondition).
void SetListMarketPrice(COrder* order, bool market, const ListKeyOf& keyOf, bool fitCondition = true);
// The price a limit row takes now, by its trade type: a two-leg combination the combined price of its legs, a
// spread the fitting price of its spread product (the legs' combined id), any other the fitting price of its
// symbol; FALSE when a key it needs is missing.
bool ListLimitPrice(const COrder& order, const ListKeyOf& keyOf, double* price);
// The combined price of a two-leg combination from its legs' keys and sides (leg 1 the order's side, leg 2 its
// second side): two-leg options add the legs' fitting prices when both legs take the same side, else take leg
// 1's from leg 2's, counted in whole units of the finer leg's decimals; a futures combination takes leg 1's
// fitting price from leg 2's; 0 for any other deal type.
double ListTwoLegPrice(const COrder& order, CStockKey* leg1, CStockKey* leg2);
// The trade type a two-leg order is listed with when it comes without one: a combination for two-leg options,
// a spread for a futures combination; any other order keeps its own.
int ListTradeTypeOf(const COrder& order);
// A market order cannot rest in the book: ROD at market becomes IOC, and IOC back at a limit becomes ROD. A
// two-leg combination's condition does not follow its price type.
void FitListCondition(COrder* order);
// The broker's futures grid's rule for a row's condition once its price kind changed (not for a two-leg
// combination): at market ROD becomes IOC; at a limit, only with the service's trade-bar setting of the futures
// combinations (setting non-null), IOC becomes ROD where the setting's fifth value says so and FOK where its
// fourth does. Without the setting a limit row keeps its condition.
void FitBrokerFutOptCondition(COrder* order, const TradeBarSetting* setting);
// A Hong Kong row's order type changes: an at-auction order has no price (0) and its price cell takes none;
// any other type takes the row's current price.
void ChangeListHKOrderType(COrder* order, int orderType);
// The order types a securities row offers for its account's credit type: cash only for a cash account (0);
// cash, margin purchase and short sale for a credit account.
std::vector<int> ListOrderTypes(int creditType);
// The order types the broker's stock grid offers, whatever the account's credit: what the service's configuration
// object says. None without a configuration; cash, margin purchase, short sale and the cash and credit day trades
// (0 to 4) under the credit setting CDealMgr::kCreditSettingAllTypes; otherwise cash and the margin purchase and
// short sale under their second codes (0, 5, 6).
std::vector<int> BrokerOrderTypes(ITSConfig* config);
// A securities order type as the grids' cells and lists name it; the number itself for a type without a name.
std::string OrderTypeCaption(int orderType);
// Whether a broker grid's futures or options row shows its open/close as the day-trade check: a futures order
// (deal kind 1) of a service whose default settings ask for it. Any other row lists its market's open/close values
// (CDealMgr::GetOffSetAry).
bool BrokerOffsetIsCheck(const COrder& order);
// The picker types (CKvtVolPicker, CKvtPricePicker2) a row's quantity and price cells list from, by its market:
// whole lots or odd shares of a stock, futures and their combinations, options and their pairs, Hong Kong, emerging
// stocks. A two-leg option pair's price has no list (-1): its legs price it.
int VolPickerTypeOf(const COrder& order);
int PricePickerTypeOf(const COrder& order);
