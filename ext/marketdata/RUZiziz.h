#pragma once
// The data-service notification library: the notification window, the get-notify call, exchanges, the RT
// options, subscriptions and the symbol, quote, tick, best-five, K-line and news reads.
//
// Protocol: the library posts WM_HQ_DATA_NOTIFY (wParam the NotifyType, lParam a handle) to the window given to
// HQSInit; the receiver pulls the payload once with HQGetNotify. A handle pulled or never delivered is gone.
// A symbol's quote, tick or list-quote notification waits at most once: later trades of the symbol are taken into
// the one waiting, and the receiver reads the newest state after pulling it, so queues stay bounded at any rate.

#include <cstdint>
#include <string>
#include <vector>

#include "ext/marketdata/HQRecords.h"
#include "platform/core/WinTypes.h"

// hwnd receives WM_HQ_DATA_NOTIFY. version, edition and identity text as the manager passes them.
BOOL HQSInit(HWND hwnd, int version, const std::string& edition, const std::string& identity, int mode);
void HQSFini();
// Fills buffer (HQ_NOTIFY_SIZE bytes, zeroed first) with the payload of handle and *type with its type. FALSE for
// an unknown or already pulled handle. expectedType is the message's wParam (a mismatch is still returned).
BOOL HQGetNotify(LPARAM handle, void* buffer, int* type, WPARAM expectedType);

// Message events (system messages, pushes, symbol alerts), called on the library's thread.
using HQMsgEventProc = void (*)(int kind, const void* data, int length);
BOOL HQAddMsgEvent(HQMsgEventProc proc);
BOOL HQRemoveMsgEvent(HQMsgEventProc proc);
// Symbol-alert events (the strategy engine's triggers), same form.
BOOL HQAddAlertEvent(HQMsgEventProc proc);
BOOL HQRemoveAlertEvent(HQMsgEventProc proc);

// Tick alert records (ext/marketdata/AlertRecord.h) of a symbol handle of HQGetSymbol: while any subscription
// stands, every trade of the symbol reaches the alert-event callbacks as one record of kind recordKind (only
// kAlertRecordKindTick, 2, is written; mode 1 the real-time records). Each add is ended by one remove; FALSE for
// an unknown handle, another kind or mode, or a remove without an add.
constexpr int HQ_TICK_ALERT_REALTIME = 1;
BOOL HQSymbolAddTick(LPARAM symbol, int mode, int recordKind);
BOOL HQSymbolRemoveTick(LPARAM symbol, int mode, int recordKind);

// Exchanges whose quotes are pushed. Adding posts the exchange's symbol table notification (type 1).
BOOL HQAddExchange(int exchange);
BOOL HQRemoveExchange(int exchange);
// The exchange records (new[]; the caller frees them with delete[]).
BOOL HQGetExch(HQExchange** records, int* count, int flag);

// RT options.
void HQRTSetEcho(int echo);
void HQRTSetNoDelay(int noDelay);
void HQRTSetEchoPeriod(int period);
void HQRTSetMonitorSymbol(const std::string& symbols);
// "code:number;code:number" of the real-time exchange rights.
void HQRTSetExch(const std::string& exchanges);
// Refreshes the comma-separated symbols at once: each gets a type-3 notification.
BOOL HQUpdateData(const std::string& symbols, int mode, const std::string& text);

// Subscriptions: a comma-separated symbol text and HQ_SUB_* kinds. HQAddQuote returns a handle (0 on failure).
int HQAddQuote(const std::string& symbols, int kind, int flag);
BOOL HQUpdateQuote(int handle, const std::string& symbols, int kind, int flag);
BOOL HQRemoveQuote(int handle, int kind, int flag);

// Symbols. Every array is new[] and freed by the caller with delete[]; FALSE with no records.
// The symbols whose id or name contains text (case-insensitive), at most max (-1: all), over every exchange.
BOOL HQFindSymbol(const std::string& text, SymbolInfo** records, int* count, int flag, int searchValue, int max);
// The same within one exchange (its number as decimal text).
BOOL HQFindSymbol2(const std::string& text, const std::string& exchange, SymbolInfo** records, int* count, int flag,
                   int searchValue, int max);
// Attribute records of the comma-separated ids, one per known id, in order.
BOOL HQGetBaseAttrs(const std::string& ids, HQBaseAttr** records, int* count, int flag);
BOOL HQGetSymbolInfos(const std::string& ids, SymbolInfo** records, int* count);
// Every symbol of an exchange, in code order.
BOOL HQGetExchSymbols(int exchange, SymbolInfo** records, int* count);
BOOL HQGetExtendAttr(const std::string& ids, int kind, HQExtAttr** records, int* count);
// The fixed-page entries of the comma-separated ids: their extended attributes of codes 201 to 300 (the record's
// kind is the code), each with the place of its id in the list at the same index of owners (both new[], freed
// with delete[]). FALSE when none of the ids has one.
BOOL HQGetFixPageEntries(const std::string& ids, HQExtAttr** records, int** owners, int* count);
// A symbol handle for the relation calls (0 for an unknown id); released with HQReleaseSymbol.
LPARAM HQGetSymbol(const std::string& id);
void HQReleaseSymbol(LPARAM symbol);
// Relation kinds 1 to 9: 1 the warrants of a stock, 2 the futures and options of an underlying, 3 the stocks of
// the same sector, 4 the underlying of a derivative, 5 the codes whose headlines concern a symbol (a derivative's
// underlying: the news of a warrant's or a future's list are its underlying's); others none. An option product
// (type 24) has kind 4 its contracts, kind 3 its underlyings (the near month futures, then the spot) and kind 5
// its spot instead.
BOOL HQGetSymbolRelation(LPARAM symbol, int kind, SymbolInfo** records, int* count);
// The same as 19-byte blank-padded ids (count ids in one block of count * 19 bytes).
BOOL HQGetSymbolRelationID(const std::string& id, int kind, char** ids, int* count);
BOOL HQGetSymbolBenchmark(LPARAM symbol, HQBenchmark** items, int* count);
// The record of a symbol the trade side can trade (any known symbol but an index), by its quote id; FALSE (the
// record zeroed) for another id.
BOOL HQGetTradeSymbolInfo2(const std::string& id, SymbolInfo* info);
// The trade id of a symbol (the id the broker's order entry uses); empty for an unknown symbol.
std::string HQGetTradeID(const std::string& id);
// The other way: the id of the symbol whose trade id that is, among the futures and options (derivative) or the
// other tradable symbols; empty when none is.
std::string HQGetSymbolIDByTradeID(const std::string& tradeId, BOOL derivative);
// A trade symbol code to the id of the symbol it names, by lookup kind: 3 among the futures and options, -1
// among all tradable symbols (futures and options first); empty for an unknown code or another kind.
constexpr int kZRIDLookupAny = -1;
constexpr int kZRIDLookupDerivative = 3;
std::string HQGetZRID(int kind, const std::string& code);

// Quote reads of the current trading day.
BOOL HQGetQuoteRecord(const std::string& id, HQQuoteRecord* quote);
// A batch of quotes: per entry HQ_ID_FIELD bytes of id (zero-terminated) then entrySize - HQ_ID_FIELD bytes that
// receive an HQQuoteRecord's numbers (HQPackedQuote); entries of unknown ids are zeroed.
BOOL HQGetQuote(void* request, int totalBytes, int entryCount, const std::string& edition);
// Ticks of the day from index from (0: all), in order.
BOOL HQGetTicks(const std::string& id, int from, std::vector<HQTickRecord>* ticks);
BOOL HQGetBest5(const std::string& id, HQBest5Record* best5);
// The last count bars (count <= 0: all) of a frequency, oldest first, the forming bar of today included. A
// minute frequency is the bar length in minutes (1, 3, 5, 10 ... 240).
BOOL HQGetKLines(const std::string& id, int frequency, int count, std::vector<HQKLineRecord>* bars);
// A background process over the comma-separated items (a whole symbol list): it works while the market runs and
// reports its progress as type-26 notifications (total, done, process id, finished flag); FALSE with no items.
BOOL HQBackProcAllItems(const std::string& items, int* processId);
// Ends a background process; no notification follows. FALSE for an unknown id.
BOOL HQBackProcAbort(int processId);

// HTML data items: texts the service keeps for web pages, named by service, key and parameter (at most
// HQ_HTML_SERVICE_MAX, HQ_HTML_KEY_MAX and HQ_HTML_PARAM_MAX characters). A subscribed item raises a type-39
// notification naming it whenever its text changes (one waits per item until pulled). Each add is ended by one
// remove. FALSE for an item the service does not serve (or names too long to notify).
BOOL HQAddHtmlData(const std::string& service, const std::string& key, const std::string& param, int flag);
BOOL HQRemoveHtmlData(const std::string& service, const std::string& key, const std::string& param);
// Forgets what was last told of a subscribed item, so that its next change is told even when its text is the
// same again.
BOOL HQClearHtmlData(const std::string& service, const std::string& key, const std::string& param);
// The item's current text in a new[] buffer of *length bytes (no terminating zero; the caller frees it with
// delete[]). application names the asking program (logged). FALSE for an item the service does not serve.
BOOL HQGetHtmlData(const std::string& service, const std::string& key, const std::string& param, char** buffer,
                   int* length, const std::string& application);

// The numbers of a quote in a batch entry of HQGetQuote.
#pragma pack(push, 1)
struct HQPackedQuote {
  double prevClose, open, high, low, last, bid, ask;
  std::int64_t volume;
  std::int32_t time;
  std::int32_t date;
};
#pragma pack(pop)
