#pragma once
// The quote library's shared store of the symbol universe: each known symbol's record and attributes, its
// current quote fields and its ticks by frequency, and the quote subscriptions the lists hold. The market-data
// feed (or a test) writes it; stock keys read it when they set up and update.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ext/symbols/QuoteFields.h"
#include "ext/symbols/QuoteTickSeries.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/SymbolRecord.h"
#include "platform/core/WinTypes.h"

// A symbol as the store knows it; its ticks the store keeps apart (CQuoteStore::GetTicks and the others).
struct QuoteSymbol {
  SymbolRecord info;
  CStockAttr attr;
  QuoteFields fields;
  bool quoteValid = false;
  std::string extAttr;    // the extended attribute text ("V1=id,id": the related symbols)
  double stockValue = 0;  // the units issued (0: not reported)
  std::map<int, std::string> extendAttrs;  // the extended attributes by number ("V1=5")
  std::vector<int> tradeTimes;  // the trading sections as HHMMhhmm, in the order of the trading day
  // The data service's values of the day by analysis data type (1013 the open form of type 13).
  std::map<int, std::vector<double>> instants;
  // Database items by kind and filter: rows of texts, and the rows' dates (YYYYMMDD, 0 undated) beside them.
  std::map<std::pair<int, std::string>, std::vector<std::vector<std::string>>> dbItems;
  std::map<std::pair<int, std::string>, std::vector<long>> dbDates;
};

// What the data service is asked when a key requests database items or an information table. It answers by
// writing the store (CQuoteStore::SetDBItems) or the library's information lists (CStockKey::SetInfoArray).
struct QuoteDataService {
  std::function<void(const std::string& id, int kind, const std::string& filter)> dbData;
  std::function<void(int kind)> infoData;
  // Fixed text pages by page id: start (add) or end the notifications of a page's changes; its kind and length
  // in bytes; a read of its bytes from a position (the number copied into out, -1 for an unknown page).
  std::function<bool(int pageId, bool add)> fixPage;
  std::function<bool(int pageId, int* kind, int* length)> fixPageAttr;
  std::function<int(int pageId, int position, int length, char* out)> readFixPage;
  // A page is read in records (readFixPage's position and length count them): a cell page's record is a cell's
  // text and colour flag, this long; without the function, or for a text page, a record is one byte.
  std::function<int(int pageId)> fixPageRecordLength;
};

// What a reader lacks of one tick series. A series only grows until it is cleared, replaced or cut at its bound;
// each of those (and each new symbol) gives it a revision never used before, so a reader that remembers the
// revision and how many ticks it holds knows whether the series only grew.
struct QuoteTickTail {
  std::uint64_t revision = 0;  // the series' current revision
  int from = 0;                // the ticks of the series the reader holds already: its count, or 0 to start again
  CQuoteTickSeries ticks;      // the whole series, sharing the store's full blocks
};

// The most ticks a series keeps (some 7 MB of trades): a trading day of every demo symbol at the market's default
// rate fits (the index future's day and night, the busiest, about 110,000 trades), and of every stock and index
// at ten times it. Past it the oldest let go, a block at a time.
constexpr int kQuoteSeriesTickLimit = 256 * CQuoteTickSeries::kBlockTicks;

// One index a field watch tells of, with the field's value then; held is false when the store has no value of
// the field for the symbol (an unknown symbol, or a field its quote does not hold).
struct QuoteFieldChange {
  int index = -1;
  bool held = false;
  QuoteValue value;
};

class CQuoteStore {
 public:
  // ---- the feed's side ----
  static void AddSymbol(const SymbolRecord& info, const CStockAttr& attr);
  // Sets one field and marks the quote valid.
  static void SetField(const std::string& id, int field, int value);
  static void SetField(const std::string& id, int field, int value, const std::string& text);
  // Appends a tick to the series of a frequency, which keeps at most kQuoteSeriesTickLimit of them.
  static void AddTick(const std::string& id, int frequency, const QuoteFields& tick);
  // The symbol's extended attribute text, which its keys take as their extended attribute field.
  static void SetExtAttr(const std::string& id, const std::string& text, double stockValue);
  // The symbol's extended attribute of a number, which its keys read by that number.
  static void SetExtendAttr(const std::string& id, int number, const std::string& text);
  static void ClearTicks(const std::string& id, int frequency);
  static void Clear();
  // Replaces the ticks of a frequency from index `from` on (a `from` past the end counts as the end). A series
  // that only grew keeps its revision; when a tick it held changed or went, it takes a new one.
  static void ReplaceTicksFrom(const std::string& id, int frequency, int from, const std::vector<QuoteFields>& ticks);
  static void SetTradeTimes(const std::string& id, const std::vector<int>& hhmmhhmm);
  // Replaces (or with no rows removes) the symbol's database items of a kind and filter, with the rows' dates
  // (YYYYMMDD) where the service dates them: a row without one is undated (0).
  static void SetDBItems(const std::string& id, int kind, const std::string& filter,
                         const std::vector<std::vector<std::string>>& rows, const std::vector<long>& dates = {});
  // The day's values of an analysis data type, which every key of the symbol reads as its instant values; an
  // empty list removes them (a new day before its value is known).
  static void SetInstant(const std::string& id, int dataId, const std::vector<double>& values);

  // ---- the readers' side ----
  static std::optional<QuoteSymbol> Find(const std::string& id);
  // The current fields alone (no copy of the ticks): FALSE for an unknown symbol.
  static BOOL GetQuote(const std::string& id, QuoteFields& fields, bool& valid);
  // One field of the current quote, without a copy of the others: FALSE for an unknown symbol or a field its
  // quote does not hold.
  static BOOL GetQuoteField(const std::string& id, int field, QuoteValue& value);
  // The ticks of one frequency; FALSE for an unknown symbol (an empty list when it has none).
  static BOOL GetTicks(const std::string& id, int frequency, std::vector<QuoteFields>& ticks);
  // The series of a frequency, and how many of its ticks a reader holding knownCount of revision knownRevision
  // holds already (0 when the series has another revision or fewer ticks). FALSE for an unknown symbol.
  static BOOL GetTickTail(const std::string& id, int frequency, std::uint64_t knownRevision, int knownCount,
                          QuoteTickTail& tail);
  // The number of ticks of a frequency, without copying them; FALSE for an unknown symbol.
  static BOOL GetTickCount(const std::string& id, int frequency, int& count);
  // The symbol's attributes alone; FALSE for an unknown symbol.
  static BOOL GetAttr(const std::string& id, CStockAttr& attr);
  // The symbol's extended attribute of a number; FALSE (and an empty text) when it has none.
  static BOOL GetExtendAttr(const std::string& id, int number, std::string& text);
  static BOOL IsKnown(const std::string& id);
  // The records of the comma-separated IDs, in order; FALSE (nothing) when any of them is unknown.
  static BOOL GetSymbolInfos(const std::string& joinedIds, std::vector<SymbolRecord>& out);
  // Every record, in ID order.
  static std::vector<SymbolRecord> GetAllSymbolInfos();
  // The trading sections (empty when the feed gave none); FALSE for an unknown symbol.
  static BOOL GetTradeTimes(const std::string& id, std::vector<int>& hhmmhhmm);
  // The day's values of an analysis data type; FALSE for an unknown symbol or a type without them.
  static BOOL GetInstant(const std::string& id, int dataId, std::vector<double>& values);
  // The database items of a kind and filter (none: empty); FALSE for an unknown symbol.
  static BOOL GetDBItems(const std::string& id, int kind, const std::string& filter,
                         std::vector<std::vector<std::string>>& rows);
  // The same with one date per row (0 for an undated one).
  static BOOL GetDBItems(const std::string& id, int kind, const std::string& filter,
                         std::vector<std::vector<std::string>>& rows, std::vector<long>& dates);

  // ---- requests to the data service ----
  static void SetDataService(QuoteDataService service);
  // Ask the service (when one is set) for the symbol's database items, or for an information table; FALSE
  // without a service for the request.
  static BOOL RequestDBData(const std::string& id, int kind, const std::string& filter);
  static BOOL RequestInfoData(int kind);
  // The fixed pages of the service (QuoteDataService); FALSE (or -1) without a service for them.
  static BOOL RequestFixPage(int pageId, bool add);
  static BOOL GetFixPageAttr(int pageId, int* kind, int* length, int* recordLength = nullptr);
  static int ReadFixPage(int pageId, int position, int length, char* out);

  // ---- quote subscriptions: one handle per subscriber, holding a comma-separated ID text ----
  // The store keeps the ticks of the symbols in use: a symbol whose last subscription goes lets its ticks go
  // (its series take new revisions; the feed reads the day again when it is subscribed again).
  static int AddSubscription(const std::string& joinedIds, int kind);
  static BOOL UpdateSubscription(int handle, const std::string& joinedIds, int kind);
  static BOOL RemoveSubscription(int handle);
  // Whether any subscription holds the ID (the feed pushes quotes only for those).
  static BOOL IsSubscribed(const std::string& id);
  static int GetSubscriptionCount();

  // ---- field watches: a reader that keeps one field of many symbols (a table sorted by a column) asks which
  // of them changed instead of reading them all again ----
  // A watch over the field of the IDs (an empty ID is not watched); their order gives the indexes the changes
  // are told by. 0 for no IDs. Clearing the store ends every watch.
  static int AddFieldWatch(const std::vector<std::string>& ids, int field);
  // The indexes whose field took another value since the watch was made or last asked, each once, in no set
  // order. FALSE for a watch the store does not hold (removed, or the store was cleared).
  static BOOL TakeFieldChanges(int handle, std::vector<int>& indexes);
  // The same with each changed index's value as the store holds it now, read under the same lock from the
  // symbol the watch found when it was made: a reader of thousands of changes looks none of them up by ID.
  static BOOL TakeFieldChanges(int handle, std::vector<QuoteFieldChange>& changes);
  static BOOL RemoveFieldWatch(int handle);
};
