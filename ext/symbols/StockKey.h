#pragma once
// A symbol's live key of the quote library: its field values (integer and text), its attributes and the
// library's information lists. Values come from a feed (the stock-data layer, or a test) through the setters.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "ext/symbols/HistDailyStore.h"
#include "ext/symbols/HistStore.h"
#include "ext/symbols/KBarRecord.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockAttr.h"
#include "platform/core/FrequencyTable.h"
#include "platform/core/WinTypes.h"

// The missing integer value of every quote field.
constexpr int kMissingInt = static_cast<int>(0x80000000u);
// Whether a field's value shows as nothing: missing, or a zero that the windows show as missing too.
constexpr bool IsMissingOrZero(int value) { return value == 0 || value == kMissingInt; }

// Information lists of CStockKey::GetInfoArray.
constexpr int kInfoSymbolCategories = 6;  // text 0 the category code in decimal, text 1 its name
constexpr int kInfoTable = 8;             // text 0 prefix, text 2 code, text 3 name
// The option products: text 0 market code, 1 group, 2 category, 3 display name, 4 product symbol, 5 hidden flag.
constexpr int kInfoOptionProducts = 17;
// The contracts' multipliers: text 0 the contract code, 1 its points value, 2 its name.
constexpr int kInfoMultipliers = 12;
// Per option product: text 0 its symbol, then lines of comma-separated reference underlyings.
constexpr int kInfoReferenceUnderlyings = 21;

// One record of the exchange table (GetExchInfo): the exchange's number (its market kind), code and name, and
// whether it is one the terminal lists among its markets.
struct CExchInfo {
  int kind = 0;
  std::string code;
  std::string name;
  int listed = 0;
};

// One entry of an information list: its texts.
using CInfoEntry = std::vector<std::string>;
using CInfoArray = std::vector<CInfoEntry>;

class CStockKey {
 public:
  CStockKey() = default;
  explicit CStockKey(const CStockAttr& attr) : m_attr(attr) {}
  virtual ~CStockKey() = default;

  // The field's integer value; kMissingInt when the key has none.
  int GetField(int field) const;
  // The integer value and its text (the text set with the value, else the decimal number; empty when missing).
  int GetFieldString(int field, std::string& text, int mode) const;
  void SetField(int field, int value);
  void SetField(int field, int value, const std::string& text);
  void ClearField(int field) { m_fields.erase(field); }

  BOOL IsQuoteValid() const { return m_quoteValid; }
  void SetQuoteValid(BOOL valid) { m_quoteValid = valid; }
  double GetStockValue() const { return m_stockValue; }
  void SetStockValue(double value) { m_stockValue = value; }
  // Indices and sectors show their value as a traded amount.
  static BOOL IsShowStockValueFieldAsVol(int symbolType);
  // A K-bar frequency code's bar length in minutes (code 2 is one minute); 0 for a code that is no minute code.
  static int TransformToMin(int freq) { return FrequencyMinutes(freq); }

  // Session index 0 to 3 as HHMMhhmm; kMissingInt when there is no such session.
  int GetTradeTime(int index) const;
  void SetTradeTime(int index, int hhmmhhmm);
  std::string GetExtAttrField() const { return m_extAttr; }
  void SetExtAttrField(const std::string& text) { m_extAttr = text; }
  std::string GetEMGStockTitleUnit() const { return m_attr.GetEMGStockTitleUnit(); }
  void SetEMGStockTitleUnit(const std::string& text) { m_attr.SetEMGStockTitleUnit(text); }

  // ---- binding to the quote store ----
  // Binds the key to a symbol of the store (the attribute record, edition and flags are the library's and go
  // unused here): takes its attributes and current quote. FALSE when the store does not know the ID.
  BOOL Setup(const std::string& id, int kind, const void* attrRecord, const std::string& edition, int flag1,
             int flag2);
  const std::string& GetSymbolID() const { return m_symbolId; }
  // Copies the symbol's current fields from the store; FALSE for a key that is not bound.
  BOOL UpdateQuote();
  // Takes one field of the symbol's current quote from the store and leaves the others as they are (a sort
  // reads one field of every row of a long list); FALSE when the store holds no such field of the symbol.
  BOOL UpdateQuoteField(int field);
  // Brings the key's ticks of a frequency up to the store's, sharing the store's full blocks of them (no day of
  // ticks is copied); FALSE for a key that is not bound.
  BOOL UpdateTick(int frequency, int from, int flag);
  // A series the feed sends whole each time (a Hong Kong broker queue, brokers' information ticks): the key takes
  // it as the store holds it, which UpdateTick does for a series started again.
  BOOL UpdateNotsequenceTick(int frequency) { return UpdateTick(frequency, 0, 0); }
  // The number a Hong Kong symbol's series is kept under in the quote library: its own number here; a symbol of
  // another exchange has none (-1).
  int ModifyHKTickID(int series) const;
  // A reload's two steps over the buffers a mask names (kKeyBuffer*, SymbolConstants.h): ClearBuffer drops what
  // the key holds of them, so that nothing of the old data survives; UpdateData takes every series and database
  // item of them the key took before again, whole (a series the key takes again counts as new). UpdateData is
  // FALSE for a key that is not bound.
  void ClearBuffer(int mask);
  BOOL UpdateData(int mask);
  // The store's revision of the series the key's ticks of a frequency hold (0 when they are not the store's):
  // while it stays the same, the series has only grown.
  std::uint64_t GetTickRevision(int frequency) const {
    auto it = m_tickRevisions.find(frequency);
    return it == m_tickRevisions.end() ? 0 : it->second;
  }
  // Whether the key's last UpdateQuote brought a quote that differs from the one it held (a field or the
  // validity changed), and whether its last UpdateTick of a frequency brought new ticks (more of them, or a series
  // the store started again): a window that refreshes on every data notification repaints only then.
  BOOL IsQuoteUpdated() const { return m_quoteUpdated ? TRUE : FALSE; }
  BOOL IsTickUpdated(int frequency) const { return m_tickUpdated.count(frequency) != 0 ? TRUE : FALSE; }
  // The number of ticks of a frequency the key holds.
  int GetTickCurrentIndex(int frequency) const;
  // The field of tick index at a frequency, as GetFieldString; kMissingInt and "" outside.
  int GetTickFieldString(int frequency, int index, int field, std::string& text) const;
  // The integer value alone (kMissingInt outside or when the tick lacks the field): loops over a day of ticks
  // read it without formatting a text for every value.
  int GetTickField(int frequency, int index, int field) const;
  // The fund-flow value that goes with trade tick index (series 1); kMissingInt outside.
  int GetFundFlowTickField(int index) const;
  void AddFundFlowTick(int value) { m_fundFlowTicks.push_back(value); }
  // The inner-value series of the key (an index's value worked out from its members during the day): the number
  // of its ticks, one tick's field (47 time in seconds of the day, 48 value) and the value at the previous close.
  int GetInnerValueCurrentIndex() const { return static_cast<int>(m_innerValueTicks.size()); }
  int GetInnerValueTickField(int index, int field) const;
  double GetInnerValueByPreClose() const { return m_innerValueByPreClose; }
  void AddInnerValueTick(const QuoteFields& tick) { m_innerValueTicks.push_back(tick); }
  void SetInnerValueByPreClose(double value) { m_innerValueByPreClose = value; }
  // The key linked to this one (a futures contract's underlying series, for example); null when none. The key
  // does not own it.
  const CStockKey* GetLinkedKey() const { return m_linkedKey; }
  void SetLinkedKey(const CStockKey* key) { m_linkedKey = key; }
  // The feed's side for a key not bound to the store.
  void AddTick(int frequency, const QuoteFields& tick) {
    m_ticks[frequency].push_back(tick);
    m_tickRevisions.erase(frequency);  // no longer the store's: the next UpdateTick copies it whole
  }
  // Whether a data notification concerns the key: quote and tick types (3 to 6) carry the symbol ID text, the
  // symbol-table type (1) the 16-bit exchange id; a changed information table (11) concerns every key. Non-zero
  // when it does.
  int OnHQSDataNotify(int type, const void* payload) const;
  // One value of an extended-attribute text "K=v;K=v": the value of the tag, the whole text for an empty tag or
  // a text without tags, "--" when the tag is absent.
  static std::string ParseExtAttr(const std::string& text, const std::string& tag);
  // A field's text read as a number; -2147483648.0 (and text "--") when the field is missing.
  double GetDoubleFieldString(int field, std::string& text) const;
  // A text the server keeps for the symbol under an information number (a year's high and low, the dividend and
  // its date of a Hong Kong stock); FALSE and an empty text when it keeps none.
  BOOL GetServerStockInfoString(int number, std::string& text) const;

  // ---- the warrant and option calculator (see the .cpp for the fields and inputs) ----
  // A calculated field of the key as a warrant against its underlying key; -2147483648.0 and text "--" when
  // it cannot be calculated. inputs: [0] volatility in %, [1] interest rate in %, [2] years left to expiry; a
  // missing or absent entry leaves the volatility to be implied from the price, the rate at 0 and the years
  // to the key's expiry.
  double GetWarrantFieldString(int field, const CStockKey* underlying, const std::vector<double>& inputs,
                               std::string& text, int mode, bool validUnderlying) const;
  // The same for an option (the key is the option, underlying its underlying).
  double GetOptFieldString(int field, const CStockKey* underlying, const std::vector<double>& inputs,
                           std::string& text, int mode, bool validUnderlying) const;
  // An option's intrinsic value against its spot's price (the spot's field, its last price by default): the call
  // flag's side of spot less strike, not below 0; kMissingDoubleValue and "--" without a spot price.
  double GetOptInnerValueFieldString(int field, BOOL call, const CStockKey* spot, std::string& text,
                                     double strike) const;
  // Its time value: its last price less the intrinsic value, at the decimals given; kMissingDoubleValue and "--"
  // without a price or an intrinsic value.
  double GetOptTimeValueFieldString(std::string& text, double intrinsic, int decimals) const;

  // ---- texts of the calculated series the charts draw ----
  // The basis at a time of the day (seconds): the underlying's value less this key's trade price, in this key's
  // price units, at its last trade at or before the time (the trade at exactly that time when there is one).
  // The trade's field 66 when the feed gives it, else worked out from the linked key's trade at that time;
  // kMissingInt without either.
  int GetBaseDif(int time) const;
  // A basis, an inner value and a theoretical price are carried in the key's price units (1/10^decimals);
  // their texts show the key's decimals (the theoretical price `digits` decimals), "--" for the missing value
  // (-2147483648).
  std::string GetBaseDifString(double value) const;
  std::string GetInnerValueString(double value) const;
  std::string GetTheoryPriceString(double value, int digits) const;
  // A value of the option calculator's series (sensitivities, volatilities), carried in 1/10000: four decimals,
  // or as a percentage (the figure times 100, without the sign: the unit adds it) with two; rounded half away from
  // zero. "--" for the missing value.
  std::string GetOPTVolatilityString(double value, BOOL percent) const;
  // The step of the inner value at a value: the tick size of the key's spread table there (price units); 0 for a
  // missing value.
  int FindInnerValueSpread(int value) const;

  // ---- history: bars before today from the data service, the day's ticks from the key; every array handed
  // out is the caller's ----
  // The bars a frequency has (ticks, code 1: the key's ticks of the day).
  int GetHistDataCount(int frequency) const;
  // The bars from index from up to, not including, index to; the number handed over.
  int GetNewHistData(int frequency, int from, int to, CLibArray<KBar>& out) const;
  // A batch of count bars continuing from the anchor bar (date and time; date -1 with time 0: the newest bar):
  // direction 1 the bars up to and including it (time 0: the whole day), 0 the bars from it on (from the newest
  // bar: that bar alone); the number handed over.
  int GetNewHistData(int frequency, int date, int time, int count, int sequence, CLibArray<KBar>& out, int direction,
                     int flag) const;
  // count bars (0: all) next to the anchor bar (date, time, sequence; date -1: after the newest bar), oldest
  // first: direction 1 the bars before it, 0 the bars after it, the anchor itself with the inclusive flag (time
  // 0 of an inclusive anchor: the whole day). The bars backward from date -1 are the newest count.
  int GetNewKData(int frequency, int date, int time, int sequence, int count, int direction, int inclusive,
                  CLibArray<KBar>& out) const;
  // The day's ticks from index from up to, not including, index to; and a batch of count ticks continuing from
  // the anchor tick (date, time, sequence; date -1: the newest tick; time 0: the whole day; another day than the
  // key's trading day has none), direction 1 up to and including it, 0 from it on.
  int GetNewTickData(int from, int to, CLibArray<KVHistTick>& out) const;
  int GetNewTickData(int date, int time, int count, int sequence, CLibArray<KVHistTick>& out, int direction,
                     int flag) const;
  // The date of the newest history bar of a frequency; 19700101 when it has none.
  int GetHistAckDate(int frequency) const;
  // The lot size of the history volumes (shares a lot); 0 when the key has none.
  int GetDBLotSize(int frequency) const;
  // Whether the data service makes the frequency's bars itself; the library builds the other minute lengths from
  // one-minute bars and dates them by their start.
  BOOL IsServerSupport(int frequency) const;
  BOOL IsAdjustDataAvailable() const;
  // The data service's number of a frequency code; -1 for a code it keeps no history of. The service names
  // frequencies by the terminal's codes.
  static int beta_From(int frequency);

  // ---- server analysis data ----
  // Whether the service keeps the data type for the symbol at the frequency; *kind the values per record (1-4).
  BOOL IsTADataTypeSupported(int type, int frequency, int* kind) const;
  // The newest count records of the type up to endDate (8 + 8 x kind bytes each, kind reported); the number
  // handed over.
  int GetNewTAData(int type, int frequency, const std::string& text, int endDate, int count,
                   CLibArray<std::uint8_t>& out, int& kind, int flag) const;
  // Registers the key's interest in a series (fetched now) and withdraws it. FALSE when the series is not
  // supported / was not registered.
  BOOL AddTADataType(int type, int frequency, const std::string& text);
  BOOL RemoveTADataType(int type, int frequency, const std::string& text);
  // Withdraws the key's interest in the bars of a frequency; FALSE when it never asked for them.
  BOOL RemoveHistDataType(int frequency);

  // ---- dates of the day ----
  // The symbol's trading date; kMissingInt when the service does not know it.
  int GetTradingDate() const;
  // The date of the quote's last trade: the trading date once the key holds a trade of the day, else kMissingInt.
  int GetEndDate() const;
  // The kind of a tick series the key holds: 7 when its ticks carry their trading date (field 535: symbols that
  // trade over midnight), 0 for plain ticks and without ticks.
  int GetTickType(int frequency) const;
  // The trading date and the number of trading sections; FALSE without a trading date.
  BOOL GetSegDataParam(int& tradingDate, int& sections) const;

  const CStockAttr& GetAttr() const { return m_attr; }
  CStockAttr& GetAttr() { return m_attr; }

  // The library's information list of a type (the same for every key); empty when the feed gave none.
  CInfoArray GetInfoArray(int type) const;
  // The feed's side: replaces (or with an empty list removes) the list of a type.
  static void SetInfoArray(int type, const CInfoArray& entries);
  // The exchange table in the feed's order; empty before the feed gave one.
  static std::vector<CExchInfo> GetExchInfo();
  static void SetExchInfo(const std::vector<CExchInfo>& table);

  // ---- extended attributes by number ----
  // The text of the symbol's extended attribute of that number ("V1=5;V2=..."): the number, or kMissingInt and
  // an empty text when the symbol has none.
  int GetExtendAttr(int number, std::string& text) const;
  // The feed's side for a key not bound to the store.
  void SetExtendAttr(int number, const std::string& text) { m_extendAttrs[number] = text; }
  // Splits an attribute text "K=v;K=v" into its tagged items; FALSE when it has none.
  static BOOL ParseExtAttr(const std::string& text, std::map<std::string, std::string>& items);
  // One item of the extended attribute of a number ("V1" of 17, an option product's underlying); empty when the
  // symbol has no such attribute or the attribute no such item.
  std::string GetExtAttrField(int number, const std::string& item) const;
  // ---- database items and information records ----
  // Asks the data service for the symbol's database items of a kind and takes what the store holds of them;
  // FALSE for a key that is not bound.
  BOOL UpdateDBData(int kind, const std::string& filter);
  // The rows the key holds of a kind, and one row's texts (null outside).
  int GetDBItemCount(int kind, const std::string& filter = std::string()) const;
  const std::vector<std::string>* GetDBItemStringArrayAt(int kind, int row,
                                                         const std::string& filter = std::string()) const;
  // A row's date (YYYYMMDD) where the service dates the kind's rows; 0 for an undated row or outside the rows.
  long GetDBItemDateAt(int kind, int row, const std::string& filter = std::string()) const;
  // Asks the data service for the library's information table of a kind (GetInfoArray then holds it); FALSE
  // when no service takes the request.
  static BOOL AddInfoData(int kind);
  // The information record of a kind whose first text is the name; FALSE (out emptied) when there is none.
  BOOL GetInfoStringArray(int kind, const std::string& name, std::vector<std::string>& out) const;
  // Drops what the key holds of a database item kind (every filter), so the next UpdateDBData asks again.
  void RemoveDBDataType(int kind);
  // A kind the service delivers as one text block (a page body): the rows' first texts joined in order. FALSE
  // (text emptied) when the key holds none of that kind and filter.
  BOOL GetDBBlockData(int kind, std::string& text, const std::string& filter = std::string()) const;
  // Frees what the key holds of a kind for one filter.
  void ReleaseDBData(int kind, const std::string& filter = std::string());

  // ---- a past trading day (StockKeyHistDaily.cpp) ----
  // Notes a request for a past day's series (1: its trades) of a date YYYYMMDD; UpdateHistDailyData sends it.
  // The key holds one day with all its series: the newest request names it.
  BOOL AddHistDailyDataRequest(int series, int date);
  // Asks the data service for the requested day and takes the record the store holds of it; FALSE when the key
  // holds no day afterwards.
  BOOL UpdateHistDailyData();
  // Forgets the day held and the one asked for.
  void ClearHistDailyData();
  // The date of the day the key holds; 0 when none.
  int GetHistDailyDate() const;
  // A field of the day and its text ("--" and kMissingInt when the day lacks it); flag 1 gives a change a sign.
  int GetHistDailyField(int field) const;
  int GetHistDailyFieldString(int field, std::string& text, int flag = 0) const;
  // The number of ticks of a series of the day; -1 when the key holds no day.
  int GetHistDailyTickCurrentIndex(int series) const;
  int GetHistDailyTickField(int series, int index, int field) const;
  int GetHistDailyTickFieldString(int series, int index, int field, std::string& text) const;
  // The day's time section at index (in the order of the day): the times (tick field 47) of its first and last
  // trade; FALSE past the last section or without a day.
  BOOL GetHistDailyTimeSection(int index, int& start, int& end) const;

  // ---- fixed text pages (by the page id the symbol's extended attribute names) ----
  // A page's attributes: its kind (0 a page of cells shown through a template, otherwise text), its length in
  // bytes, and its records: a text page's record is one byte, a cell page's a cell's text and its 16-bit colour
  // flag.
  struct FixPageAttr {
    int kind = 0;
    int length = 0;
    int recordLength = 1;
    int cells = 0;  // the number of records
  };
  // Asks the service to tell the page's changes (fixed-page notifications) or to stop; FALSE when it refuses.
  BOOL AddFixPage(int pageId);
  BOOL RemoveFixPage(int pageId);
  BOOL GetFixPageAttr(int pageId, FixPageAttr& attr) const;
  // The page's records from a start, at most count of them and never past the page's end (out emptied first):
  // the number of bytes read, 0 outside the page or for an unknown one. A text page's record is one byte.
  int ReadFixPageField(int pageId, int start, int count, std::string& out) const;
  // How much of a field from a position a page of that length holds: the length cut at the page's end, 0 for a
  // field outside it.
  static int CutFieldToPage(int position, int length, int pageLength);
  // The symbol's extended attributes as the service's records: a 16-bit code, then a text of up to 127 bytes
  // ending in a NUL; in code order. Codes 201 to 300 describe fixed pages.
#pragma pack(push, 1)
  struct ExtendAttrRecord {
    std::uint16_t code;
    char text[128];
  };
#pragma pack(pop)
  static constexpr int kExtendAttrRecordSize = 130;
  std::vector<ExtendAttrRecord> ReadExtendAttr() const;
  // Whether the last notification the key took (OnHQSDataNotify) was a change of that page of its symbol.
  BOOL IsFixPageUpdated(int pageId) const { return m_fixPageUpdated != 0 && m_fixPageUpdated == pageId; }

 private:
  struct Value {
    int number = kMissingInt;
    std::string text;
    bool hasText = false;
  };
  std::string PriceUnitsText(double value, int digits) const;
  double Calculate(int field, const CStockKey* underlying, const std::vector<double>& inputs, std::string& text,
                   bool option) const;

  // The bars of a frequency as the store holds them now (null when none); the key notes that it asked.
  std::shared_ptr<const std::vector<KBar>> HeldBars(int frequency) const;
  KVHistTick TickAt(int index) const;
  // The index of the anchor tick of a continuation batch: the tick of that sequence at that time, else the last
  // tick at or before the time (direction 1) or the first at or after it (0); -1 or the count when none.
  int FindTickAnchor(int time, int sequence, int direction) const;

  CStockAttr m_attr;
  std::string m_symbolId;
  mutable std::set<int> m_histFrequencies;                       // frequencies whose bars the key asked for
  std::set<std::tuple<int, int, std::string>> m_taSeries;         // registered analysis series
  std::map<int, Value> m_fields;
  std::map<int, CQuoteTickSeries> m_ticks;
  std::map<int, std::uint64_t> m_tickRevisions;  // frequency -> the store's revision m_ticks holds
  bool m_quoteUpdated = false;
  std::set<int> m_tickUpdated;  // the frequencies whose last UpdateTick brought new ticks
  std::vector<int> m_fundFlowTicks;
  std::vector<QuoteFields> m_innerValueTicks;
  double m_innerValueByPreClose = -2147483648.0;
  const CStockKey* m_linkedKey = nullptr;
  int m_tradeTimes[4] = {kMissingInt, kMissingInt, kMissingInt, kMissingInt};
  BOOL m_quoteValid = FALSE;
  double m_stockValue = 0;
  std::string m_extAttr;
  std::map<int, std::string> m_extendAttrs;  // extended attribute number -> its text
  mutable int m_fixPageUpdated = 0;  // the page id of the last fixed-page notification taken; 0 none
  std::map<std::pair<int, std::string>, std::vector<std::vector<std::string>>> m_dbItems;
  std::map<std::pair<int, std::string>, std::vector<long>> m_dbDates;
  // What the key took, also after a ClearBuffer: the series UpdateTick brought and the database items asked.
  std::set<int> m_takenSeries;
  std::set<std::pair<int, std::string>> m_askedDBItems;
  int m_histDailyDate = 0;                             // the past day last asked for (YYYYMMDD); 0 none
  std::shared_ptr<const QuoteHistDaily> m_histDaily;  // the day taken, shared with the store; null when none
};
