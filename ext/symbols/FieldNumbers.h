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
constexpr int kFieldBookBidPrice = 17;   // the book's best bid; its level k (1 to 5) is field 16 + k
constexpr int kFieldBookBidVolume = 22;  // level k: 21 + k
constexpr int kFieldBookAskPrice = 27;   // level k: 26 + k
constexpr int kFieldBookAskVolume = 32;  // level k: 31 + k
// The fifth level of each side, the last of the book's five.
constexpr int kFieldBookBidPriceLast = 21;
constexpr int kFieldBookBidVolumeLast = 26;
constexpr int kFieldBookAskPriceLast = 31;
constexpr int kFieldBookAskVolumeLast = 36;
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
constexpr int kFieldAverage = 77;          // the day's average price
constexpr int kFieldChange = 78;
constexpr int kFieldChangeRatio = 79;
constexpr int kFieldOuterShare = 80;       // the outer share of the day's volume, carried after a first trade only
constexpr int kFieldPreviousPrice = 82;    // the price before the last, which the last price's arrow compares with
constexpr int kTickFieldMember = 105;      // the member ID of a special list's tick
constexpr int kFieldFirstTradeDate = 124;  // the symbol's trading date (field 3, the quote time, is the fallback)
constexpr int kFieldSecondTradeDate = 125;  // its date after midnight, when that differs from the first
constexpr int kFieldTradeUnit = 128;       // the lot size, also the multiplier of a price format
constexpr int kFieldMarketArea = 136;      // the market area code, such as "A-CN"
constexpr int kFieldTheoreticalPrice = 143;  // a warrant's theoretical price
constexpr int kFieldSpecialTitle = 155;
constexpr int kFieldScaleBar = 160;        // the value the scale-bar column draws
constexpr int kFieldRangeBar = 161;        // the value the range-bar column draws, against the rows' bounds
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

// The further quote fields the panes read, under the names the panes first gave them.
constexpr int kBATableFieldOuterVolume = 14;  // the day's outer (ask-side) volume
constexpr int kBATableFieldInnerVolume = 15;  // the day's inner (bid-side) volume
// The whole market's rising and falling stocks (counts) and their volumes; a price formatted as the counts are
// takes two decimals, as the bid and ask ladders draw theirs.
constexpr int kFieldRisingStocks = 72;
constexpr int kFieldRisingStocksVolume = 73;
constexpr int kFieldFallingStocks = 74;
constexpr int kFieldFallingStocksVolume = 75;
constexpr int kBoardFieldText = 99;           // the board's line of text
constexpr int kFieldBidSize = 101;            // the volume at the best bid
constexpr int kFieldAskSize = 102;            // the volume at the best ask
constexpr int kBoardFieldEllipsized = 104;    // the board's text cut to fit, with an ellipsis
constexpr int kBoardFieldBidTotal = 106;      // the volume of the bid side's five levels
constexpr int kBoardFieldAskTotal = 107;
constexpr int kTickFieldAmount = 121;         // the amount traded, floored at 0 by the grid
constexpr int kQuoteFieldNameAlt2 = 156;      // the symbol's further names
constexpr int kQuoteFieldNameAlt3 = 157;
constexpr int kFieldStockValue = 158;         // the traded value (a key's stock value), read from its text
constexpr int kRelatedTextField = 159;        // the related symbols' text
// A sector's share of its classification's volume today, in % as a text (the field other symbols carry their
// related symbols' text in).
constexpr int kFieldSectorShare = kRelatedTextField;
constexpr int kFieldSectorPrevShare = 177;    // the same share the day before, a fraction as a text
constexpr int kQuoteFieldNameAlt4 = 164;
constexpr int kCalcInputField183 = 183;       // a warrant's analysis input
constexpr int kFieldDerivedBidPrice = 193;    // the derived book (type 6) of a symbol
constexpr int kFieldDerivedBidQty = 194;
constexpr int kFieldDerivedAskPrice = 195;
constexpr int kFieldDerivedAskQty = 196;
constexpr int kQuoteFieldInnerValue = 213;    // a warrant's inner value
constexpr int kBoardFieldBidPrice6 = 231;     // ten-level book: bid level k (6-10) is 225 + k, its volume 230 + k
constexpr int kBoardFieldAskPrice6 = 241;     // ask level k (6-10): 235 + k, its volume 240 + k
constexpr int kBoardFieldBidSummary = 251;    // the ten-level book's sides' summaries
constexpr int kBoardFieldAskSummary = 252;
constexpr int kQuoteFieldKBar = 253;          // the K-bar column
constexpr int kBoardFieldBidSummaryVolume = 259;
constexpr int kBoardFieldAskSummaryVolume = 260;
constexpr int kQuoteFieldTipChart = 271;      // the chart a row's tip shows
constexpr int kMatchFieldMarket3 = 347;       // the match board's market and part values
constexpr int kMatchFieldMarket2 = 348;
constexpr int kMatchFieldPart2 = 349;
constexpr int kMatchFieldPart3 = 350;
constexpr int kFieldDepthBidPrice = 397;      // the depth view's five levels: bid prices 397-401
constexpr int kFieldDepthBidVolume = 402;     // their volumes 402-406
constexpr int kFieldDepthAskPrice = 407;      // ask prices 407-411
constexpr int kFieldDepthAskVolume = 412;     // their volumes 412-416
constexpr int kFieldSubType = 109;            // the symbol's sub type
constexpr int kFieldKindPrice = 150;          // the price the symbol's display kind picks
constexpr int kFieldTradingUnit = 186;        // the symbol's trading unit
constexpr int kFieldDividendYield = 199;      // a member's dividend yield, earnings per share, book value per share
constexpr int kFieldEarningsPerShare = 200;
constexpr int kFieldBookValue = 201;
constexpr int kFieldPriceEarnings = 225;      // and price-earnings ratio
constexpr int kFieldUnderlyingRatio = 272;    // a derivative's ratio to its underlying
constexpr int kFieldSimMark = 467;            // the simulated match's mark, its tick direction and its change
constexpr int kFieldSimTickDirection = 473;
constexpr int kFieldSimChange = 479;
constexpr int kFieldEmgBid1 = 670;            // an emerging stock's five levels: bid prices 670-674
constexpr int kFieldEmgBidLots1 = 675;        // their whole lots 675-679
constexpr int kFieldEmgAsk1 = 680;            // ask prices 680-684
constexpr int kFieldEmgAskLots1 = 685;        // their whole lots 685-689
constexpr int kFieldEmgBidOdd1 = 690;         // the bids' odd shares 690-694
constexpr int kFieldEmgAskOdd1 = 695;         // the asks' odd shares 695-699
// The group of a related-trades tick (series 42 and 43): consecutive ticks with one key form one group; a text.
constexpr int kTickFieldTradeGroup = 417;

// ---- the order-book ticks of frequency 2 ----
constexpr int kTickFieldBidOrderVolume = 40;
constexpr int kTickFieldBidOrders = 41;
constexpr int kTickFieldAskOrderVolume = 42;
constexpr int kTickFieldAskOrders = 43;
constexpr int kTickFieldTradedTotal = 97;  // an index's or contract's running total traded, the order statistics' base
constexpr int kTickFieldTradeCount = 98;  // the running count of the trades field 97 totals

// ---- the bills deals' ticks (the cheque-rate family): beyond a trade's time, rate (price) and volume ----
constexpr int kDealFieldId = 220;
constexpr int kDealFieldKind = 221;
constexpr int kDealFieldClass = 222;
constexpr int kDealFieldTerm = 223;
constexpr int kDealFieldRecord = 224;

// ---- the brokers' records, the information ticks of frequency 9 (price and side as the book's, 48 and 71) ----
constexpr int kInfoTickFieldBroker = 68;  // the broker's code
constexpr int kInfoTickFieldAmount = 69;  // the amount, whole units for the emerging stocks

// ---- the minute records ----
constexpr int kMinuteFieldOpen = 511;
constexpr int kMinuteFieldHigh = 512;
constexpr int kMinuteFieldLow = 513;
constexpr int kMinuteFieldClose = 514;
constexpr int kMinuteFieldVolume = 515;
constexpr int kMinuteFieldTotalVolume = 517;  // the day's volume at the minute's end
constexpr int kMinuteFieldBasis = 518;        // the minute's last tick basis (field 66)

// ---- the ticks of frequency 38, read along a key's chain of linked keys ----
constexpr int kTickFieldScaledValue = 357;  // a value in units of the symbol's last decimal (scaled by 10^decimals)

// ---- the alert ticks: which symbol an alert fired for and the value it saw ----
constexpr int kAlertTickFieldSymbol = 108;
constexpr int kAlertTickFieldValue = 47;

// ---- the symbol table (the stock manager's look-ups) ----
constexpr int kSymbolFieldType = 110;
constexpr int kSymbolFieldSubType = 111;
// The trading day the day's two price limits belong to (YYYYMMDD), and the limit-up and limit-down prices (in
// units of the symbol's last decimal).
constexpr int kSymbolFieldLimitDate = 169;
constexpr int kSymbolFieldLimitUp = 170;
constexpr int kSymbolFieldLimitDown = 171;
constexpr int kSymbolFieldDecimals = 1005;    // the price decimals
constexpr int kSymbolFieldSpreadRule = 1006;  // the tick-size rule number (ext/symbols/SpreadTable.h's codes)

// ---- further quote fields the quote cells and the quote board read ----
constexpr int kFieldOrderVolumeBalance = 115;  // the bid side's order volume less the ask side's (fields 40 and 42)
constexpr int kFieldOrderCountBalance = 116;   // the bid side's order count less the ask side's (fields 41 and 43)
// The average order of the bid and the ask side and the average trade (in 1/100 of a unit), and the bid's average
// less the ask's. The quote board captions field 119 with the settlement's text.
constexpr int kFieldBidAverageOrder = 117;
constexpr int kFieldAskAverageOrder = 118;
constexpr int kFieldTradeAverage = 119;
constexpr int kFieldAverageOrderBalance = 120;
// A contract's combination orders on the bid and the ask side, and the bid's less the ask's.
constexpr int kFieldComboBidOrders = 122;
constexpr int kFieldComboAskOrders = 123;
constexpr int kFieldComboOrderBalance = 311;
// A price formatted against itself: its own value is the reference of its colour, at the lot size's scale.
constexpr int kFieldSelfReferencedPrice = 163;
constexpr int kFieldServerSpot = 381;            // the server's spot of the underlying, a text
constexpr int kFieldServerBasisPercent = 383;    // the server's basis against that spot, in %, a text
constexpr int kFieldSimChangeRatio = 480;        // the simulated match's change ratio, read for field 79 there
constexpr int kFieldDerivedBidTotal = 387;       // the derived book's bid sum (fields 193 and 194)
constexpr int kFieldDerivedAskTotal = 391;       // its ask sum (fields 195 and 196)
// The directions of the symbol's last trades, one character each ("U", "D", "E"), and a second set of them.
constexpr int kFieldTrendMarks = 126;
constexpr int kFieldSecondTrendMarks = 168;
constexpr int kFieldHaltMark = 393;          // the trading-halt mark, shown while the trading state is 51
constexpr int kFieldRelatedSpread = 485;     // the price spread to the related instrument (the spot)
constexpr int kFieldRelatedPrice = 486;      // the related instrument's last price
constexpr int kFieldOpenInterest = 37;
// The order counts of the bid and ask sides and the outer volume's ratio to the inner, the ends of the counts'
// fields 61 to 65.
constexpr int kFieldBidOrderCount = 61;
constexpr int kFieldAskOrderCount = 62;
constexpr int kFieldOuterInnerRatio = 65;
// The sell and the buy side's orders of the market's statistics.
constexpr int kFieldSellOrders = 54;
constexpr int kFieldBuyOrders = 55;
constexpr int kFieldCurrency = 81;           // the symbol's currency, a text shown with the exchange's right
constexpr int kFieldEarnings = 130;          // the earnings a share, which a price-earnings ratio divides by
constexpr int kFieldSharesInIssue = 132;     // in hundred millions
constexpr int kFieldTradedValue = 96;         // the day's traded value
constexpr int kFieldTurnoverRate = 217;      // the day's turnover rate, a text
constexpr int kFieldPriceToBook = 206;        // the price over the book value a share
// The odd-lot book's best bid and ask and its last price.
constexpr int kFieldOddLotBid = 226;
constexpr int kFieldOddLotAsk = 227;
constexpr int kFieldOddLotLast = 228;
// The simulated match's last price, last and total volume, read for fields 48, 51 and 52 while the symbol is in it.
constexpr int kFieldSimLast = 468;
constexpr int kFieldSimVolume = 469;
constexpr int kFieldSimTotalVolume = 470;
// A warrant's or an option's underlying: its change and change ratio, drawn as fields 78 and 79 are.
constexpr int kFieldUnderlyingChange = 269;
constexpr int kFieldUnderlyingChangeRatio = 270;

// ---- the fields the warrant and option calculator makes ----
constexpr int kCalcDelta = 137;             // per underlying unit, times the exercise ratio
constexpr int kCalcGamma = 138;
constexpr int kCalcVega = 139;              // per volatility point (1 %)
constexpr int kCalcTheta = 140;             // per calendar day
constexpr int kCalcUnderlyingPrice = 141;   // the underlying price the calculation used
constexpr int kCalcImpliedVol = 142;        // % a year
constexpr int kCalcTheoretical = kFieldTheoreticalPrice;  // the model price of one warrant or option
constexpr int kCalcRho = 144;               // per rate point (1 %)
constexpr int kCalcIntrinsic = 261;
constexpr int kCalcPremium = 262;           // % of the underlying price
constexpr int kCalcGearing = 263;
constexpr int kCalcBreakEven = 264;
constexpr int kCalcTimeValue = 265;
constexpr int kCalcEffectiveGearing = 266;
constexpr int kCalcMoneyness = 267;         // % in the money
// The cells and the printed list draw field 268 as the underlying's last price, with the status mark of field 48.
constexpr int kCalcDaysLeft = 268;
// The model price of one warrant at a chosen underlying price and time to expiry (the warrant analysis's
// curves): its inputs are [0] volatility in %, [1] the underlying price, [2] the years left; rates are 0.
constexpr int kCalcScenarioPrice = 320;
// The option pane's cells of the option calculator.
constexpr int kOptTheoretical = 114;
constexpr int kOptImpliedVol = 151;
constexpr int kOptIntrinsic = 214;
constexpr int kOptTimeValue = 476;

// The further quote fields (one numbering with the calculator's), named for what their captions say or, where
// nothing says what they are, for the role the program gives them.
// The odd-lot book's total volume (the odd-lot board's caption 60524), formatted as a volume as the outer and inner
// volumes 14 and 15 are.
constexpr int kFieldOddLotTotalVolume = 16;
constexpr int kFieldOpenInterestChange = 38;  // the column titles' "open interest change"; coloured by its sign
// A price field (limit highlight, coloured against the reference) the option chain offers after field 38; its
// column title says the previous open interest, which the price rules do not fit.
constexpr int kFieldChainPrice = 39;
constexpr int kFieldTradeClickPrice = 44;  // a price a click on the quote trades from, as it does the limit prices
// The quote board's order volumes and trade counts (strings 40017/40045 and 40019/40046, 40015, 40021, 40023); a
// type-2 symbol shows the bid's and the ask's two joined by "/".
constexpr int kBoardFieldBidVolume = 56;
constexpr int kBoardFieldAskVolume = 57;
constexpr int kBoardFieldTradeCount = 58;
constexpr int kBoardFieldBidCount = 59;
constexpr int kBoardFieldAskCount = 60;
// The bid's and the ask's parts of the order counts 61 to 65: the bar statistics take them from fields 61 and 62
// as they take the board's counts 59 and 60 from the volumes 56 and 57.
constexpr int kFieldBidCountPart = 63;
constexpr int kFieldAskCountPart = 64;
// The last of the price fields 82 to 85 after the previous price, which the price rules read as one range.
constexpr int kFieldPreviousPricesLast = 85;
constexpr int kBoardFieldText2 = 100;  // a text beside the board's text 99, left-aligned, neither flashed nor coloured
// A price carried as a text ("--/--" when empty), coloured against the reference; symbol type 17 draws it with the
// status mark.
constexpr int kFieldTextPrice = 103;
constexpr int kFieldExchangeName = 112;  // the symbol's exchange, shown by its name (the alert grid's column 11)
// Fields shown only with the exchange's right: a value beside the earnings 130 ("--" without the right) and two
// texts (empty without it).
constexpr int kFieldExchRightValue = 129;
constexpr int kFieldExchRightText = 134;
constexpr int kFieldExchRightText2 = 135;
constexpr int kFieldStaticAfterEarnings = 131;  // a static field that closes the static range from field 129
// An option's values beside the option calculator's cells, as the chain's column titles call them and the option
// series carry them (the change ratio on the underlying's series 22, the premium and break-even on series 21); the
// warrant calculator's premium and break-even are 262 and 264, the underlying's change and change ratio 269, 270.
constexpr int kOptUnderlyingChangeRatio = 145;
constexpr int kOptUnderlyingChange = 146;
constexpr int kOptPremium = 147;
constexpr int kOptBreakEven = 148;
constexpr int kFieldChainExerciseRatio = 273;  // a calculated text read as field 272 is (the exercise ratio is 209)
// The symbol's extended attributes the stock list asks for these fields: kind 11, and kind 9's values "V1" to "V3".
constexpr int kFieldExtAttr11 = 152;
constexpr int kFieldExtAttr9 = 153;
constexpr int kFieldExtAttr9V2 = 154;
constexpr int kFieldExtAttr9V3 = 162;
constexpr int kFieldSignedReading = 167;  // a value shown as it comes, coloured by its sign, beside field 163
// Values exchange 7's restricted symbols hide without the real-time right, as they hide the book beyond its best
// level; the first is coloured by its sign.
constexpr int kFieldRealtimeValue = 180;
constexpr int kFieldRealtimeValue2 = 181;
// A member's further figures after the dividend yield, earnings and book value 199 to 201, read as they are (mode
// 2) and coloured by their sign.
constexpr int kFieldMemberFigure4 = 202;
constexpr int kFieldMemberFigure5 = 203;
constexpr int kFieldMemberFigure6 = 204;
constexpr int kFieldStaticAfterExpiry = 212;  // a static text after the expiry 211
constexpr int kCalcScenarioSecond = 321;  // made by the warrant calculator beside the scenario price 320
constexpr int kCalcFurther = 373;         // made by the warrant calculator, the last of its fields
// Static texts the program neither refreshes nor reads one by one: two ranges.
constexpr int kFieldStaticFirst = 323;
constexpr int kFieldStaticLast = 346;
constexpr int kFieldStaticSecondFirst = 358;
constexpr int kFieldStaticSecondLast = 362;
// Values shown as units (FormatUnitValue); field 376 between them is read as any other field.
constexpr int kFieldUnitValue = 375;
constexpr int kFieldUnitValue2 = 377;
constexpr int kFieldUnitValue3 = 378;
// Static texts, sorted as texts, left-aligned and not flashed.
constexpr int kFieldStaticText = 380;
constexpr int kFieldStaticText2 = 382;
constexpr int kFieldStaticText3 = 385;
constexpr int kFieldStaticText4 = 386;
// Texts the program reads only to colour them: a negative text takes the negative colour, as the earnings and the
// price to book do; nothing the program or its simulated market holds says more of them.
constexpr int kFieldNegativeText = 188;
constexpr int kFieldNegativeText2 = 275;
constexpr int kFieldNegativeText3 = 276;
constexpr int kFieldNegativeText4 = 277;
constexpr int kFieldNegativeText5 = 279;
constexpr int kFieldNegativeText6 = 280;
constexpr int kFieldNegativeText7 = 281;
constexpr int kFieldNegativeText8 = 282;
constexpr int kFieldNegativeText9 = 283;
constexpr int kFieldNegativeText10 = 287;
constexpr int kFieldNegativeText11 = 297;
constexpr int kFieldNegativeText12 = 301;
constexpr int kFieldNegativeText13 = 303;
constexpr int kFieldNegativeText14 = 304;
constexpr int kFieldNegativeText15 = 314;
