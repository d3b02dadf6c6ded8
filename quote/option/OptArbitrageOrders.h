#pragma once
// The three orders of an option chain's arbitrage trade: a conversion (the call bought, the put sold, the month
// futures sold) or a reversal (the other way round), each option leg as many contracts as one futures contract
// is worth in options, every leg a market order, immediate or cancel. The put grid builds them for a double click
// on a conversion or reversal cell and hands them to the frame.

#include <memory>
#include <string>
#include <vector>

#include "ext/symbols/StockKey.h"
#include "platform/core/WinTypes.h"

class COrder;

class COptArbitrageOrders {
 public:
  // What one trade is made of: the row's call and put keys, the month of the row, the pane's product symbol
  // and underlying.
  struct Request {
    UINT field = 0;  // kArbitrageConversion or kArbitrageReversal
    CStockKey* call = nullptr;
    CStockKey* put = nullptr;
    std::string month;         // "02"
    std::string product;       // "TXO.TF"
    std::string underlying;    // "FITXN*1.TF"
  };

  // The option product's code: the product symbol before its ".". Taken from the product, not from a
  // contract's code, whose strike digits would cut it anywhere ("TXO22500P" cut at its first '0').
  static std::string OptionProductCode(const std::string& product);
  // The futures product's code: the underlying before its '*' ("FITXN").
  static std::string FuturesProductCode(const std::string& underlying);
  // Option contracts per futures contract: the futures multiplier over the option multiplier of the multiplier
  // table (whole numbers); 0 when a code has no row or the option multiplier is 0.
  static int QuantityRatio(const std::string& optionCode, const std::string& futuresCode, const CInfoArray& table);
  // The three orders (call, put, futures) of the request; FALSE and no orders when a leg cannot be made: a key
  // is missing, an option side has no quote, the futures is unknown or of a type no order takes, or the ratio is
  // 0 (option legs of no contracts are no trade).
  static BOOL Build(const Request& request, std::vector<std::unique_ptr<COrder>>& orders);
  // One leg from a key: deal kind by symbol type, side, a market order immediate or cancel of the quantity;
  // FALSE for a symbol type no order takes.
  static BOOL FillLeg(const CStockKey& key, char side, int quantity, COrder& order);
};
