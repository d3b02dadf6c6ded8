#pragma once
// Small helpers of the trade library's orders.

#include <cstdint>
#include <string>

class CStockKey;

// The broker's trade-type digit of an order report (regular lots, odd shares, after-hours fixed price).
enum HVP_EMGType : int { HVP_EMG_REGULAR = 0, HVP_EMG_ODD = 1, HVP_EMG_FIXED = 2 };

class COrderUtil {
 public:
  // A two-leg futures product id is the two legs' codes joined by '/' before the market part
  // ("TXFL4/TXFM4.TF"). Splits one into its legs' ids ("TXFL4.TF", "TXFM4.TF"); FALSE (legs cleared) for an id
  // that is not one.
  static bool FutureMID2TwoID(const std::string& id, std::string* leg1, std::string* leg2);
  // The two legs of a futures combination id when the broker trades both; FALSE (legs cleared) otherwise.
  static bool TradedComboLegs(const std::string& id, std::string* leg1, std::string* leg2);
  // The quote ids an order of the symbol carries: the id alone when the broker trades it, else the traded legs
  // of a combination id; FALSE (legs cleared) when the symbol cannot be traded.
  static bool TradedLegs(const std::string& id, std::string* leg1, std::string* leg2);
  // Joins two legs of one market into their product id; FALSE (out cleared) when they are not of one market.
  static bool MakeFutureMProdID(const std::string& leg1, const std::string& leg2, std::string* out);
  // The side an order takes for a click on a buy ('B') or sell ('S') quote field of a deal type, as the user's
  // trade settings say: as clicked, the other side, or none ('N'). Without settings, as clicked.
  static char GetTradeSetBS(int dealType, char clicked);
  // The library's text for a result of COrder::IsValid that is not valid; symbol names the symbol where the
  // text mentions one (an empty one is left out). reserved is unused.
  static std::string OrderCheckErrorString(int result, const std::string& symbol, int reserved);
  // The shares (contracts) one trading unit of an order of the deal type and trade type in the symbol holds:
  // the symbol's lot in the market data for securities in whole units (kStockLotDefault when the market data
  // does not know it), 1 for odd shares, futures and options.
  static int GetVolUnit(int dealType, int tradeType, const std::string& symbol);

  // The trade library's deal type of a deal kind another library hands an order over with (kHandedDeal*);
  // kDealTypeNone for a kind it does not know.
  static int Transform(int handedDealKind);
  // The order's trade type (kOrderTrade*) of an order report's trade-type digit; regular for a digit it does
  // not know.
  static int Transform(HVP_EMGType type);
  // The order type (0 to 6, kDealTextOrderTypes) of an order report's order-type code: codes 0 to 6 are the
  // types themselves, 16 (the letter "G" of the fixed-width reports) is the day trade; kOrderTypeNone for
  // another code.
  static int ConvertHVP_OT_ForActRep(int code);
  // The market code an order of the deal type carries: the market part of a Hong Kong symbol's id ("HK" of
  // "0700.HK"), which picks the market's order types in the trade service's configuration; empty for the other
  // deal types, whose market the symbol id names alone.
  static std::string Convert(int dealType, const std::string& symbolId);

  // The quote id of the symbol a broker's trade id names, for an order of the deal type (futures and options
  // among the derivatives); the trade id itself when the market data knows no such symbol.
  static std::string ConvertSymbol(const std::string& tradeId, int dealType);
  // The same with the symbol's name as the market data names it (empty when it knows no such symbol): the two
  // symbol texts of an order report's record.
  static void ConvertSymbol(const std::string& tradeId, int dealType, std::string* id, std::string* name);
  // Whether an id is a quote id the market data knows.
  static bool IsQuoteSymbol(const std::string& id);
  // A symbol as a report shows it: form 1 its code and name ("2330 台積電"; the code alone without a name),
  // form 0 its code. The code is the id without its market part.
  static std::string FormatSymbolString(const std::string& id, const std::string& name, int form);
  // A price as the reports write it: at most decimals places, without trailing zeros after the point
  // ("580.50" with 2 is "580.5", 17000 is "17000").
  static std::string GetFitPrice(double price, int decimals);
  // The price an order of the side would take now from the symbol's quote: a buy the best ask, a sell the best
  // bid, else the last price, else the reference price; 0 without a key or a price. The key's quote is read
  // afresh first.
  static double GetFitPrice(CStockKey* key, char side);
  // A broker's date (yyyymmdd) and time (hhmmss) as seconds since 1970, local time; 0 for a date or time that
  // is no real one.
  static std::int64_t ConvertTime(int date, const std::string& time);

  // A number's text as the reports write it: its whole part grouped by thousands ("1234567.5" is
  // "1,234,567.5"); with decimals 0 or more the fraction is cut or padded to that many places (0: none), with
  // -1 it stays as written. A text that does not start with a number comes back as it is.
  static std::string ConvertNumber(const std::string& text, int decimals);

  // A price times its decimal scale as a whole number: rounded half away from zero, after allowing for the
  // binary error of the multiplication (2.675 x 100 is 267.4999... and gives 268); clamped to the range of long.
  static long Double2Long(double value);

  // The login's fee and tax rates as the login service hands them over at each login, kept for the orders'
  // cost estimates until the next login (main thread).
  static void SetFeeSpec(const std::string& text);
  static void SetTaxSpec(const std::string& text);
  static const std::string& GetFeeSpec();
  static const std::string& GetTaxSpec();
};
