#pragma once
// Numbers of the quote and symbol libraries: notification types, the calculator's fields and the ids and texts of
// the library's dialogs. The quote and tick field numbers are FieldNumbers.h's.

#include <cstddef>

#include "ext/symbols/FieldNumbers.h"
#include "platform/core/WinTypes.h"

// The name of an account's holdings list, followed by the account.
constexpr UINT IDS_HOLDING_LIST_NAME = 59610;

// The tick frequency of a special list's ticks.
constexpr int kSpecialListFrequency = 10;

// Symbol types and sub-types the library tells apart (CStockAttr::GetSymbolType, CStockAttr::GetSubType).
constexpr int kSymbolTypeStock = 1;
constexpr int kSymbolTypeSector = 8;
constexpr int kSymbolTypeOptionProduct = 24;
constexpr int kSubTypeCallWarrant = 3;  // of type 1
constexpr int kSubTypePutWarrant = 4;   // of type 1
// Indices: the types from kSymbolTypeIndexFirst to kSymbolTypeIndexLast and kSymbolTypeOtherIndex.
constexpr int kSymbolTypeIndexFirst = 2;
constexpr int kSymbolTypeIndexLast = 4;
constexpr int kSymbolTypeOtherIndex = 15;

// The tick series every symbol has: its trades and its minutes.
constexpr int kKeySeriesTrades = 1;
constexpr int kKeySeriesMinutes = 50;
// A key's buffers as a reload names them (bits of CStockKey::ClearBuffer and CStockKey::UpdateData): its trades,
// its minutes, every other tick series it took (broker queues, order books), its database items; all four.
constexpr int kKeyBufferTrades = 1;
constexpr int kKeyBufferMinutes = 2;
constexpr int kKeyBufferOtherSeries = 4;
constexpr int kKeyBufferDBItems = 8;
constexpr int kKeyBufferAll = kKeyBufferTrades | kKeyBufferMinutes | kKeyBufferOtherSeries | kKeyBufferDBItems;

// Data notification types the keys judge.
constexpr int kHqsSymbolTable = 1;
constexpr int kHqsQuote = 3;
constexpr int kHqsQuoteOrTick = 4;
constexpr int kHqsTick = 5;
constexpr int kHqsListQuote = 6;
// An information table changed (its 16-bit kind at 0): the tables are every key's.
constexpr int kHqsInfoTable = 11;
// A fixed page changed: the page symbol at 0, its 16-bit page id at kHqsFixPageIdOffset, the changed fields'
// "position,length" pairs from kHqsFixPageFieldsOffset.
constexpr int kHqsFixPage = 24;
constexpr int kHqsFixPageIdOffset = 20;
constexpr int kHqsFixPageFieldsOffset = 22;

// The missing double of every getter.
constexpr double kMissingDoubleValue = -2147483648.0;

// ---- the library's own dialogs: the symbol search and the three indicator searches ----

constexpr UINT kIdSymbolSearchDlg = 0x5301;
constexpr UINT kIdIndicatorSearchDlg = 0x5302;

// Controls shared by both dialogs.
constexpr int kIdSearchLabel = 0x5310;
constexpr int kIdSearchEdit = 0x5311;
constexpr int kIdSearchList = 0x5312;

// A search shows at most this many rows: typing narrows it further.
constexpr int kMaxSearchRows = 500;

// The information tables of the indicator searches (CStockKey::GetInfoArray; the finance table is kInfoTable).
constexpr int kInfoOptionIndicators = 11;
// Positions of an information entry's texts: prefix, number, code, name.
constexpr size_t kInfoPrefix = 0;
constexpr size_t kInfoNumber = 1;
constexpr size_t kInfoCode = 2;
constexpr size_t kInfoName = 3;

inline constexpr const char* kTextSymbolSearchCaption = "商品搜尋";
inline constexpr const char* kTextSymbolSearchLabel = "請輸入商品代碼或名稱：";
inline constexpr const char* kTextFinanceCaption = "財務指標";
inline constexpr const char* kTextCommodityCaption = "商品指標";
inline constexpr const char* kTextOptionCaption = "選擇權指標";
inline constexpr const char* kTextIndicatorLabel = "請輸入指標代碼或名稱：";
inline constexpr const char* kTextSearchOK = "確定";
inline constexpr const char* kTextSearchCancel = "取消";
// The name of an entry that carries none.
inline constexpr const char* kTextInfoUndefined = "Undefined";

// The option calculator's year: calendar days per year, and the years of a valuation on the expiry day itself.
constexpr double kDaysPerYear = 365.0;
constexpr double kExpiryDayYears = 1e-10;

// ---- the column-set editor ----
constexpr UINT kIdTitleEditDlg = 0x5303;
constexpr int kIdTitleSets = 0x5320;
constexpr int kIdTitleName = 0x5321;
constexpr int kIdTitleCycle = 0x5322;
constexpr int kIdTitleFields = 0x5323;
constexpr int kIdTitleColumns = 0x5324;
constexpr int kIdTitleAddColumn = 0x5325;
constexpr int kIdTitleRemoveColumn = 0x5326;
constexpr int kIdTitleColumnUp = 0x5327;
constexpr int kIdTitleColumnDown = 0x5328;
constexpr int kIdTitleNewSet = 0x5329;
constexpr int kIdTitleDeleteSet = 0x532A;
// A cycle longer than a day is taken as a day.
constexpr int kMaxTitleCycleSeconds = 86400;
inline constexpr const char* kTextTitleEditCaption = "欄位組合設定";
inline constexpr const char* kTextTitleSystemMark = "（系統）";
inline constexpr const char* kTextTitleNewName = "新欄位組合";
inline constexpr const char* kTextTitleAdd = "加入 >";
inline constexpr const char* kTextTitleRemove = "< 移除";
inline constexpr const char* kTextTitleUp = "上移";
inline constexpr const char* kTextTitleDown = "下移";
inline constexpr const char* kTextTitleNewSet = "新增組合";
inline constexpr const char* kTextTitleDeleteSet = "刪除組合";
inline constexpr const char* kTextTitleCycle = "輪播秒數";

// ---- the list editor of DoGroupListUI ----
constexpr UINT kIdGroupListDlg = 0x5304;
constexpr int kIdGroupListRows = 0x5330;
constexpr int kIdGroupListEntry = 0x5331;
constexpr int kIdGroupListAddSymbol = 0x5332;
constexpr int kIdGroupListAddHeading = 0x5333;
constexpr int kIdGroupListRemove = 0x5334;
constexpr int kIdGroupListUp = 0x5335;
constexpr int kIdGroupListDown = 0x5336;
inline constexpr const char* kTextGroupListCaption = "自選股清單編輯";
inline constexpr const char* kTextGroupListAddSymbol = "加入商品";
inline constexpr const char* kTextGroupListAddHeading = "加入標題";
inline constexpr const char* kTextGroupListRemove = "移除";

// The Hong Kong exchange's number (CStockAttr::GetExchID).
constexpr int kSymbolExchangeHongKong = 7;

// The exchanges of the symbols an account kind holds (the login service's account kinds: 1 securities, 2 futures
// and options, 3 Hong Kong), in the order a holding given by its bare code is looked for in the symbol table;
// the first is taken when the table knows none.
struct HoldingExchanges {
  int accountKind;
  const char* exchanges[2];
};
inline constexpr HoldingExchanges kHoldingExchanges[] = {{1, {"TW", "TWO"}}, {2, {"TF", nullptr}}, {3, {"HK", nullptr}}};
