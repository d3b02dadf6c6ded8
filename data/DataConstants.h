#pragma once
// Numbers of the stock data area: the messages the stock manager handles and relays, the notification types it
// looks into, its control ids, time limits and string ids. The data and login services' messages are their
// libraries' (WM_HQ_DATA_NOTIFY, WM_KVS_NOTIFY), and so are the trade-message channel's (WM_TRADE_MSG_NOTIFY),
// the message service's (WM_MSG_SERVICE_NOTIFY) and the order-return service's (WM_NEB_NOTIFY).

#include <cstddef>

#include "ext/login/KvsConstants.h"       // WM_KVS_NOTIFY
#include "ext/marketdata/HQConstants.h"   // WM_HQ_DATA_NOTIFY
#include "ext/messaging/MessagingConstants.h"  // WM_MSG_SERVICE_NOTIFY
#include "ext/messaging/NEBConstants.h"        // WM_NEB_NOTIFY
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/SymbolConstants.h"  // the quote and tick types 1, 3 to 6
#include "ext/trade/TradeProxyConstants.h"  // WM_TRADE_MSG_NOTIFY
#include "platform/core/MessageBase.h"
#include "platform/core/WinTypes.h"

constexpr UINT kWmSymbolListChanged = WM_USER + 202;  // 1226
// The account source of CStockMgr::LoadSalesAccounts that asks the order-return service (0: the login record).
constexpr int kSalesSourceAuthorisation = 1;
constexpr UINT kWmQuoteBufferNotify = WM_USER + 426;

// Data notification types (wParam of the data notification).
constexpr WPARAM kHqsSystemStatus = 0;
constexpr WPARAM kHqsSymbolChange = 2;
constexpr WPARAM kHqsInfoData = 11;
constexpr WPARAM kHqsSymbolTablesRebuild = 12;
constexpr WPARAM kHqsGroupType = 13;
constexpr WPARAM kHqsGroup = 14;
constexpr WPARAM kHqsSpreadInfo = 15;
constexpr WPARAM kHqsNewsFirst = 16;
constexpr WPARAM kHqsNewsSunrise = 17;
constexpr WPARAM kHqsNewsTick = 18;
constexpr WPARAM kHqsNewsLast = 19;
constexpr WPARAM kHqsNews23 = 23;
constexpr WPARAM kHqsTradeInfoChange = 31;
constexpr WPARAM kHqsTradeData32 = HQ_NOTIFY_TRADE_DATA_32;
constexpr WPARAM kHqsTradeData33 = 33;
constexpr WPARAM kHqsTradeData34 = HQ_NOTIFY_TRADE_DATA_34;
constexpr WPARAM kHqsServerTime = 38;
// A background process's progress: four 32-bit integers (total, done, process id, finished flag).
constexpr WPARAM kHqsBackProcProgress = 26;

// Texts of the language resource's progress dialog 358: its caption, the progress text and the cancel button.
constexpr UINT kStrProgressCaption = 358;
constexpr UINT kStrProgressText = 1151;
constexpr UINT kStrProgressCancel = 1152;

// System-status codes of type 0.
constexpr int kStatusConnected[] = {100, 106, 108};
constexpr int kStatusDisconnected[] = {101, 107, 109};

// The symbol-list change message: wParam 3 with these kinds.
constexpr WPARAM kListChangeWParam = 3;
constexpr LPARAM kListKindUpdate = 4;
constexpr LPARAM kListKindUpdate39 = 39;
constexpr LPARAM kListKindSounds = 38;
// The login-service payload the change is relayed as: 512 bytes, the kind at byte 72, the text at byte 76.
constexpr int kKvsPayloadSize = 512;
constexpr int kKvsPayloadKindOffset = 72;
constexpr int kKvsPayloadTextOffset = 76;
constexpr const char* kListCountChangeText = "ListCntChange";

// The stock manager's window and the cloud service's window.
constexpr UINT kStockMgrCtrlId = 1001;
constexpr UINT kCloudSvcCtrlId = 9701;
// A relay slower than this is logged.
constexpr DWORD kRelayLogThresholdMs = 200;
// Timers the shut-down kills although nothing starts them.
constexpr UINT_PTR kStockMgrTimer1 = 171;
constexpr UINT_PTR kStockMgrTimer2 = 172;

// Symbol lookups.
constexpr int kLookupExchangeCode = 112;
// A futures contract's month ("V1" year, "V2" month of its expiry) and an option contract's ("V1" year, "V2" month,
// "V3" strike, "V4" C or P): what a list's derivatives are written to the broker's cloud by.
constexpr int kExtAttrFuturesMonth = 2;
constexpr int kExtAttrOptionContract = 3;
// A stock's extended attribute that names its warrant group ("V1=group.sub").
constexpr int kExtAttrWarrantGroup = 16;
// An option product's extended attributes: its underlying (17, "V1") and the further products whose contracts join
// its chain (19, "V1").
constexpr int kExtAttrOptionUnderlying = 17;
constexpr int kExtAttrFurtherProducts = 19;
// The pre-market simulation's periods of a futures exchange symbol ("V1" and "V2", HHMMhhmm each).
constexpr int kExtAttrPreMarketPeriods = 23;
// A stock that has related futures ("V1", their number); its database items of kind 50 name them.
constexpr int kExtAttrRelatedFutures = 21;
// A stock's average daily volume of the recent days, in lots ("V1"), which the signal filters compare.
constexpr int kExtAttrAverageVolume = 4;
// The symbol the program falls back to when no list gives one.
constexpr const char* kFallbackSymbol = "TSE.TW";
// The name of the all-symbols list (string 46003).
constexpr UINT kStrAllSymbols = 46003;
// The word in front of the default list's name where a list stands for it (string 40039).
constexpr UINT kStrDefaultList = 40039;
// The information table whose rows the services search.
constexpr int kInfoTableKind17 = 17;

// Order-return account ids are written with seven digits.
constexpr int kAccountIdDigits = 7;

// Alert symbols' ticks: the series they come on (second-board stocks on the second); their fields are
// FieldNumbers.h's alert-tick block.
constexpr int kAlertTickSeriesMain = 24;
constexpr int kAlertTickSeriesSecondBoard = 25;

// Tick series the feed keeps in the store for the single-symbol windows: trades, sided trades, trial-match marks,
// a market's bid and ask statistics (the whole and its four parts), the index's second view, the Hong Kong
// broker queue, the pre-market and simulated matches and a stock's whole book (read whole each time), the market
// breadth's index series (appended) and its breadth symbol's newest entry (read whole each time); the text of a
// trial-match mark and the information kind of the broker names.
constexpr int kFeedTickSeries[] = {1, 5, 28, 33, 34, 35, 36, 37, 44, 45, 9, 48, 49, 3,
                                   4, 6, 7, 8, 19, 20, 26, 11, 12, 13, 14, 15, 16, 17, 18, 23, 39, 40, 42, 43, 53};
constexpr int kFeedAppendOnlySeries[] = {1, 5, 33, 34, 35, 36, 37, 49, 4, 6, 7, 8, 19, 20, 26, 39, 40, 42};
constexpr unsigned kFeedStrTrialMatch = 39146;
constexpr int kFeedTrialMatchCode = 1;
// The names of the notes a mark code stands for (field 197): the two marks' strings, then a note of its own.
constexpr int kFeedNoteMarkBCode = 2;
constexpr unsigned kFeedStrNoteMarkB = 39147;
constexpr int kFeedNotePCode = 3;
constexpr const char* kFeedNotePName = "P";
constexpr int kFeedBrokerNameKind = 7;
constexpr int kFeedHongKongExchange = 7;

// The day series the feed keeps besides: the order book's totals after each trade (appended as they come) and
// the minutes (the newest minute replaced while it forms); the kind of the price levels among the database items
// and the information tables.
constexpr int kFeedOrderTotalSeries = 2;
// The symbol lists' group of the markets with bid and ask statistics (group type 4): one sub-group per market.
constexpr int kFeedStatisticsGroupType = 4;
// The alert groups (group type 21, and 102 for the second family): per market a group named by the market's
// alert text (strings 47343 to 47345, which the settings pages read the market from), its alert ids in a
// sub-group of price alerts and one of volume alerts.
constexpr UINT IDS_FEED_ALERT_GROUP_TW = 47343;
constexpr UINT IDS_FEED_ALERT_GROUP_HK = 47344;
constexpr UINT IDS_FEED_ALERT_GROUP_SH = 47345;
constexpr UINT IDS_FEED_ALERT_PRICE = 36840;
constexpr UINT IDS_FEED_ALERT_VOLUME = 36841;
constexpr UINT IDS_FEED_ALERT_SIGNALS = 36842;
constexpr const char* kFeedStatisticsGroupName = "STAT";
constexpr const char* kFeedStatisticsMarkets[] = {"TSE.TW", "OTC.TW", "WNEI.TE"};
// The texts of an option product's row of the information table that make its group (type 5): category,
// display name and the product's symbol.
constexpr size_t kFeedProductCategory = 2;
constexpr size_t kFeedProductName = 3;
constexpr size_t kFeedProductSymbol = 4;
// The texts of a row of the market-groups table (kind 30): the group, its title, the sub-group, its title and
// the symbols, comma-separated. The product lists of the trade windows find the futures market and its options there.
constexpr int kFeedMarketGroupsKind = 30;
constexpr size_t kFeedGroupName = 0;
constexpr size_t kFeedGroupTitle = 1;
constexpr size_t kFeedSubGroupName = 2;
constexpr size_t kFeedSubGroupTitle = 3;
constexpr size_t kFeedGroupSymbols = 4;
constexpr int kFeedMinuteSeries = 50;
constexpr int kFeedPriceLevelKind = 2;
// The series of a trading day, started again when the symbol's trading date changes.
constexpr int kFeedDaySeries[] = {1, 5, kFeedOrderTotalSeries, kFeedMinuteSeries, 33, 34, 35, 36, 37};

// A trade-message row opening with this kind is a ready notice of the order-return service: the 16 characters
// after it name what is ready.
inline constexpr const char* kReadyNoticePrefix = "12";

// The user function (a token of the login's "UIFUNC" value) that turns real-time sorting on.
inline constexpr const char* kRealTimeSortFunction = "RTSORT";
