#pragma once
// Small helpers of the trade library's orders.

#include <string>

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

  // A price times its decimal scale as a whole number: rounded half away from zero, after allowing for the
  // binary error of the multiplication (2.675 x 100 is 267.4999... and gives 268); clamped to the range of long.
  static long Double2Long(double value);
};
