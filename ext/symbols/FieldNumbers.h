#pragma once
// The quote and tick field numbers the libraries, panes and windows share: each is defined here once, by one name,
// so a field reads the same everywhere; an area's constants header keeps only the numbers of its own.
// A quote and the ticks of its frequency 1 share one numbering (a tick's time is the quote's last trade time, its
// price the last price); the minute records, the order-book ticks of frequency 2, the alert ticks and the symbol
// table number their own fields, each in a block below.

// ---- a symbol's quote (and the ticks of frequency 1) ----
constexpr int kFieldSymbolID = 1;
constexpr int kFieldName = 2;
constexpr int kFieldQuoteTime = 3;  // seconds since 1970; 0 before the first quote of the day
constexpr int kFieldStatus = 5;     // the trading state, a character ('6' and '3' stop the price rules)
constexpr int kFieldReference = 6;  // the reference price (the previous close)
constexpr int kFieldOpen = 7;
constexpr int kFieldHigh = 8;
constexpr int kFieldLow = 9;
constexpr int kFieldLimitUp = 10;    // the day's highest allowed price
constexpr int kFieldLimitDown = 11;  // the day's lowest allowed price
constexpr int kFieldPhase = 12;      // the attention/disposition code beside the state of field 5
constexpr int kFieldPriceBase = 13;  // the price the decimals of a format are reckoned from, with field 128
constexpr int kTickFieldTime = 47;   // a tick's time, seconds of the day
constexpr int kFieldLast = 48;       // the last traded price (a tick's price)
constexpr int kFieldContractCode = 184;  // text: a derivative's contract code, the key of the multipliers' table
constexpr int kFieldBid = 49;        // the best bid (symbol type 17 carries its close here)
constexpr int kFieldAsk = 50;
constexpr int kTickFieldVolume = 51;       // a tick's volume, the quote's last volume
constexpr int kFieldTotalVolume = 52;      // the day's volume so far
constexpr int kTickFieldSide = 53;         // the side the trade hit, the tick's direction
constexpr int kTickFieldBasis = 66;        // the underlying's value at the trade less the trade's price
constexpr int kTickFieldBookSide = 71;     // the side of a book level or a broker's record, as a character: '0' bid
constexpr int kFieldChange = 78;
constexpr int kFieldChangeRatio = 79;
constexpr int kTickFieldMember = 105;      // the member ID of a special list's tick
constexpr int kFieldTradeUnit = 128;       // the lot size, also the multiplier of a price format
constexpr int kFieldMarketArea = 136;      // the market area code, such as "A-CN"
constexpr int kFieldSpecialTitle = 155;
constexpr int kFieldScaleBar = 160;        // the value the scale-bar column draws
constexpr int kFieldEmergingDenominator = 176;  // the unit of an emerging stock (type 12) in place of field 128
constexpr int kTickFieldMark = 197;        // the mark set a tick belongs to
constexpr int kTickFieldMarkIndex = 198;   // the number of the main tick a marked tick belongs to
constexpr int kFieldCallPut = 207;         // "C" call, "P" put
constexpr int kFieldUnderlying = 208;      // a warrant's underlying symbol ID
constexpr int kFieldExerciseRatio = 209;
constexpr int kFieldStrike = 210;          // text, the strike price
constexpr int kFieldExpiry = 211;          // yyyymmdd
constexpr int kFieldDaysToExpiry = 254;    // calendar days a contract has left
constexpr int kFieldHistVolatility = 219;   // an option target's historical volatility, a fraction a year
constexpr int kFieldImpliedVolatility = 185;  // an option target's implied volatility, in % a year
constexpr int kTickFieldVolumeFraction = 229;  // the fraction of a tick's volume below one unit
constexpr int kTickFieldTradingDate = 535;     // yyyymmdd, the trading day a tick belongs to
constexpr int kFieldExchAuth = 714;        // the exchange's state behind the trading-state rules

// ---- the order-book ticks of frequency 2 ----
constexpr int kTickFieldBidOrderVolume = 40;
constexpr int kTickFieldBidOrders = 41;
constexpr int kTickFieldAskOrderVolume = 42;
constexpr int kTickFieldAskOrders = 43;

// ---- the minute records ----
constexpr int kMinuteFieldOpen = 511;
constexpr int kMinuteFieldHigh = 512;
constexpr int kMinuteFieldLow = 513;
constexpr int kMinuteFieldClose = 514;
constexpr int kMinuteFieldVolume = 515;
constexpr int kMinuteFieldTotalVolume = 517;  // the day's volume at the minute's end
constexpr int kMinuteFieldBasis = 518;        // the minute's last tick basis (field 66)

// ---- the alert ticks: which symbol an alert fired for and the value it saw ----
constexpr int kAlertTickFieldSymbol = 108;
constexpr int kAlertTickFieldValue = 47;

// ---- the symbol table (the stock manager's look-ups) ----
constexpr int kSymbolFieldType = 110;
constexpr int kSymbolFieldSubType = 111;
