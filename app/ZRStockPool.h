/*
 * Declares a stateless view of the stock pool: no key is held between calls, so a symbol removed
 * from the pool is missing from the next query on. Integer queries answer kMissingInt for such a
 * symbol, except GetTickCount and GetDecimalPt, which answer 0; the BOOL ones answer FALSE.
 */
#pragma once
// The helper's stock pool: the trade library's stock-key pool by symbol, for libraries that keep quote keys of
// their own symbols. Main thread.

#include <string>

#include "plugins/interface/ZRHelper.h"

class CStockKey;

class CZRStockPool : public IZRStockPool {
 public:
  CZRStockPool() = default;
  ~CZRStockPool() = default;

  int AddPoolStockKey(std::string symbol) override;
  int DelPoolStockKey(std::string symbol) override;
  int GetFieldString(std::string symbol, int field, std::string& out) override;
  int FindUpperPrice(std::string symbol, int price) override;
  int FindUpperPrice1(std::string symbol, int price) override;
  int FindLowerPrice(std::string symbol, int price) override;
  int FindLowerPrice1(std::string symbol, int price) override;
  int FindSpread(std::string symbol, int price) override;
  int GetField(std::string symbol, int field) override;
  int CheckUpperPrice(std::string symbol, int price) override;
  BOOL GetPriceString(std::string symbol, int price, std::string& out, int mode) override;
  BOOL IsPooled(std::string symbol) override;
  int GetTickField(std::string symbol, int frequency, int index, int field) override;
  int GetTickFieldString(std::string symbol, int frequency, int position, int field, std::string& out,
                         int mode) override;
  int GetTickCount(std::string symbol, int frequency) override;
  int GetDecimalPt(std::string symbol) override;

 private:
  // Null without a stock manager or without a key for the symbol. The pointer serves one call and
  // is not to be kept.
  static CStockKey* Pooled(const std::string& symbol);
};
