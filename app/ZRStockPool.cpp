/*
 * Answers price, field and tick questions about a symbol from its key in the stock manager's pool.
 * Each query finds the key through Pooled and passes the question to the key or its attributes.
 * AddPoolStockKey has to come first for a symbol that nobody else has pooled, since the queries
 * themselves add nothing.
 */
#include "app/ZRStockPool.h"

#include "ext/symbols/StockKey.h"
#include "ext/trade/StockMgr2.h"

CStockKey* CZRStockPool::Pooled(const std::string& symbol) {
  return StockMgr() != nullptr ? StockMgr()->GetPoolStockKey(symbol) : nullptr;
}

// Three answers: kMissingInt without a stock manager, 0 when the manager gives no key, 1 when the
// symbol is pooled. DelPoolStockKey answers in the same pattern.
int CZRStockPool::AddPoolStockKey(std::string symbol) {
  if (StockMgr() == nullptr) return kMissingInt;
  return StockMgr()->AddPoolStockKey(symbol, 0) != nullptr ? 1 : 0;
}

int CZRStockPool::DelPoolStockKey(std::string symbol) {
  if (StockMgr() == nullptr) return kMissingInt;
  return StockMgr()->DelPoolStockKey(symbol) ? 1 : 0;
}

int CZRStockPool::GetFieldString(std::string symbol, int field, std::string& out) {
  CStockKey* key = Pooled(symbol);
  return key != nullptr ? key->GetFieldString(field, out, 0) : kMissingInt;
}

int CZRStockPool::FindUpperPrice(std::string symbol, int price) {
  CStockKey* key = Pooled(symbol);
  return key != nullptr ? key->GetAttr().FindUpperPrice(price) : kMissingInt;
}

// The quote library keeps one price grid: the variants that step from a price off the grid step the same way.
int CZRStockPool::FindUpperPrice1(std::string symbol, int price) { return FindUpperPrice(std::move(symbol), price); }

int CZRStockPool::FindLowerPrice(std::string symbol, int price) {
  CStockKey* key = Pooled(symbol);
  return key != nullptr ? key->GetAttr().FindLowerPrice(price) : kMissingInt;
}

int CZRStockPool::FindLowerPrice1(std::string symbol, int price) { return FindLowerPrice(std::move(symbol), price); }

int CZRStockPool::FindSpread(std::string symbol, int price) {
  CStockKey* key = Pooled(symbol);
  return key != nullptr ? key->GetAttr().FindSpread(price, nullptr) : kMissingInt;
}

int CZRStockPool::GetField(std::string symbol, int field) {
  CStockKey* key = Pooled(symbol);
  return key != nullptr ? key->GetField(field) : kMissingInt;
}

// A price on the grid stays; one off it goes up to the next grid price.
int CZRStockPool::CheckUpperPrice(std::string symbol, int price) {
  CStockKey* key = Pooled(symbol);
  if (key == nullptr) return kMissingInt;
  if (price == kMissingInt) return price;
  // Tests whether the price is on the grid by stepping down and up again. With grid prices 100 and
  // 105, 105 steps down to 100 and back up to 105, so it stays; 103 steps down to 100 and up to
  // 105, which differs, so the result is 105. With no lower price to step from, the price simply
  // goes up.
  const int below = key->GetAttr().FindLowerPrice(price);
  return below != kMissingInt && key->GetAttr().FindUpperPrice(below) == price ? price
                                                                                : key->GetAttr().FindUpperPrice(price);
}

// out is written only when the symbol is pooled; the last argument has no effect.
BOOL CZRStockPool::GetPriceString(std::string symbol, int price, std::string& out, int) {
  CStockKey* key = Pooled(symbol);
  if (key == nullptr) return FALSE;
  out = key->GetAttr().GetPriceString(price);
  return TRUE;
}

BOOL CZRStockPool::IsPooled(std::string symbol) { return Pooled(symbol) != nullptr ? TRUE : FALSE; }

int CZRStockPool::GetTickField(std::string symbol, int frequency, int index, int field) {
  CStockKey* key = Pooled(symbol);
  return key != nullptr ? key->GetTickField(frequency, index, field) : kMissingInt;
}

// position counts from 1.
int CZRStockPool::GetTickFieldString(std::string symbol, int frequency, int position, int field, std::string& out,
                                     int) {
  CStockKey* key = Pooled(symbol);
  if (key == nullptr) return kMissingInt;
  // The ticks are updated before they are counted, and a count of 0 ends the call before any index
  // is used. Position 1 then reads index 0, whereas GetTickField takes its index as it stands and
  // updates nothing.
  key->UpdateTick(frequency, 0, 0);
  if (key->GetTickCurrentIndex(frequency) == 0) return kMissingInt;
  return key->GetTickFieldString(frequency, position - 1, field, out);
}

int CZRStockPool::GetTickCount(std::string symbol, int frequency) {
  CStockKey* key = Pooled(symbol);
  if (key == nullptr) return 0;
  key->UpdateTick(frequency, 0, 0);
  return key->GetTickCurrentIndex(frequency);
}

// 0 also stands for a symbol that is not pooled; IsPooled tells the two cases apart.
int CZRStockPool::GetDecimalPt(std::string symbol) {
  CStockKey* key = Pooled(symbol);
  return key != nullptr ? key->GetAttr().GetDecimalPt() : 0;
}
