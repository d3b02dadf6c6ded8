#pragma once
// The attributes of a symbol in the quote library: type, sub-type, id, exchange and quote header size.

#include <string>

#include "platform/core/WinTypes.h"

class CStockAttr {
 public:
  CStockAttr() = default;
  CStockAttr(std::string id, int exchId, int symbolType, int subType = 0)
      : m_id(std::move(id)), m_exchId(exchId), m_symbolType(symbolType), m_subType(subType) {}

  int GetSymbolType() const { return m_symbolType; }
  int GetSubType() const { return m_subType; }
  const std::string& GetID() const { return m_id; }
  int GetExchID() const { return m_exchId; }
  // Whether a symbol type is one of the index types.
  static BOOL IsIndexType(int symbolType);
  // Negative when the symbol has no quote header.
  int GetHeaderSize() const { return m_headerSize; }
  void SetHeaderSize(int size) { m_headerSize = size; }
  // A type-12 symbol's value printed in its own format: the decimals the feed set (2 unless set).
  std::string GetEMGStockFormat(int field, double value) const;
  void SetEMGDecimals(int decimals) { m_emgDecimals = decimals; }
  // The unit title of a type-12 symbol.
  const std::string& GetEMGStockTitleUnit() const { return m_emgUnit; }
  void SetEMGStockTitleUnit(const std::string& text) { m_emgUnit = text; }

  // The price decimals of the symbol's integer prices (a value 12345 with 2 decimals is 123.45).
  int GetDecimalPt() const { return m_decimals; }
  void SetDecimalPt(int decimals) { m_decimals = decimals; }
  // An integer price as text with the symbol's decimals; "--" for the missing value.
  std::string GetPriceString(int price) const;
  // The difference of two integer prices, and a difference as a ratio of a price in units of 1/10000.
  static int CalcPriceDiff(int a, int b) { return a - b; }
  static int CalcPriceRatio(int diff, int base) {
    return base == 0 ? static_cast<int>(0x80000000u) : static_cast<int>(static_cast<long long>(diff) * 10000 / base);
  }
  // The average size of a volume over a count of orders, in hundredths (a volume of 1000 in 3 orders gives
  // 33333.33); 0 without orders.
  static double CalcVolumeAverage(double volume, double count) { return count > 0 ? volume * 100.0 / count : 0.0; }
  // The tick-size table the symbol trades under (SpreadTable.h).
  int GetSpreadTable() const { return m_spreadTable; }
  void SetSpreadTable(int table) { m_spreadTable = table; }
  // The tick size at a price (in the symbol's integer units, at least 1).
  int FindSpread(int price) const;
  // The same, with the spread digits written to *digits (when given): the decimals the price grid needs at that
  // price, the symbol's decimals less the tick size's trailing zeros.
  int FindSpread(int price, int* digits) const;
  // The next valid price above and below a price (a price off the grid goes to the nearest grid price on that
  // side); the missing value stays missing, and the lower price never goes below 0.
  int FindUpperPrice(int price) const;
  int FindLowerPrice(int price) const;
  // One tick from a price on the grid, with the tick of the band the step goes through: above, the price plus
  // the tick at it; below, the price less the tick just under it (never below 0). The price ladder steps its
  // rows with these; the missing value stays missing.
  int FindUpperPrice1(int price) const;
  int FindLowerPrice1(int price) const;
  // The grid price at or above a price: the price itself when it lies on a tick (how a typed price is checked).
  int CheckUpperPrice(int price) const;
  const std::string& GetCurrency() const { return m_currency; }
  void SetCurrency(const std::string& text) { m_currency = text; }
  // The underlying (spot) symbol of a derivative; with convert its code alone.
  std::string GetSpotID(BOOL convert) const;
  // The symbol whose quotes this one reads (an alias reads its contract's); empty for most symbols.
  const std::string& GetReadID() const { return m_readId; }
  void SetReadID(const std::string& id) { m_readId = id; }
  void SetSpotID(const std::string& id) { m_spotId = id; }
  const std::string& GetSubExchange() const { return m_subExchange; }
  void SetSubExchange(const std::string& text) { m_subExchange = text; }

 private:
  std::string m_id;
  int m_exchId = 0;
  int m_symbolType = 0;
  int m_subType = 0;
  int m_headerSize = -1;
  int m_emgDecimals = 2;
  std::string m_emgUnit;
  int m_decimals = 2;
  int m_spreadTable = 0;
  std::string m_currency;
  std::string m_spotId;
  std::string m_readId;
  std::string m_subExchange;
};
