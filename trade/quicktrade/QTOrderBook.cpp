#include "trade/quicktrade/QTOrderBook.h"

#include <algorithm>

#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "platform/core/StrFormat.h"

namespace {

// The trade kinds of securities orders that trade outside the ladder's book: odd lots and fixed-price orders.
constexpr int kTradeKindOddLot = 1;
constexpr int kTradeKindFixedPrice = 2;

bool IsOffBookKind(int kind) { return kind == kTradeKindOddLot || kind == kTradeKindFixedPrice; }

bool IsFinished(const COrder& order) { return order.quantity == order.filled + order.cancelled; }

// The price key's side: its last two characters are the side's code.
bool KeyHasSide(const std::string& key, char side) {
  if (side == 'N') return true;
  const std::string code = StrFormat("-%d", side);
  return key.size() >= code.size() && key.compare(key.size() - code.size(), code.size(), code) == 0;
}

}  // namespace

CQTOrderBook::CQTOrderBook() = default;
CQTOrderBook::~CQTOrderBook() = default;

std::string CQTOrderBook::PriceKey(double price, char side) { return StrFormat("%.4f-%d", price, side); }

std::string CQTOrderBook::OrderKey(const std::string& number, int kind) {
  return StrFormat("%s-%d", number.c_str(), kind);
}

std::string CQTOrderBook::FirstKey(const COrder& order) {
  return order.orderNo.empty() ? std::string() : OrderKey(order.orderNo, order.tradeType);
}

std::string CQTOrderBook::SecondKey(const COrder& order) {
  return order.oid.empty() ? std::string() : OrderKey(order.oid, order.tradeType);
}

double CQTOrderBook::DisplayPrice(const COrder& order, bool simulated) {
  return !simulated && order.priceKind == kOrderPriceMarket ? kMarketPrice : order.price;
}

bool CQTOrderBook::IsFiled(const COrder& order) {
  return !IsOffBookKind(order.tradeType) && !(order.orderNo.empty() && order.oid.empty());
}

CQTOrderBook::Merged CQTOrderBook::Merge(std::unique_ptr<COrder> order, bool simulated) {
  Merged merged;
  if (order == nullptr) return merged;
  merged.price = DisplayPrice(*order, simulated);
  QTOrderSet& atPrice = m_book[PriceKey(merged.price, order->side)];
  auto zero = m_book.find(PriceKey(0.0, order->side));
  // An order seen before (at price 0 while its price was not known, or here) is replaced by this record.
  for (const std::string& key : {FirstKey(*order), SecondKey(*order)}) {
    if (key.empty()) continue;
    atPrice.erase(key);
    if (zero != m_book.end()) zero->second.erase(key);
  }
  const std::string key = !FirstKey(*order).empty() ? FirstKey(*order) : SecondKey(*order);
  atPrice[key] = std::move(order);
  merged.atPrice = &atPrice;
  merged.atZero = zero != m_book.end() ? &zero->second : nullptr;
  return merged;
}

bool CQTOrderBook::Remove(const std::string& firstKey, double* price, char* side) {
  for (auto& [priceKey, set] : m_book) {
    auto found = set.find(firstKey);
    if (found == set.end()) continue;
    if (side != nullptr) *side = found->second->side;
    // The price of the key, not of the record: a market order sits at the market row.
    if (price != nullptr) *price = std::stod(priceKey.substr(0, priceKey.rfind('-')));
    set.erase(found);
    return true;
  }
  return false;
}

const QTOrderSet* CQTOrderBook::Find(double price, char side) const {
  auto found = m_book.find(PriceKey(price, side));
  return found != m_book.end() ? &found->second : nullptr;
}

std::vector<COrder*> CQTOrderBook::AllOrders() const {
  std::vector<COrder*> orders;
  for (const auto& entry : m_book)
    for (const auto& order : entry.second) orders.push_back(order.second.get());
  return orders;
}

std::vector<COrder*> CQTOrderBook::CollectCancels(char side, const double* price) const {
  std::vector<COrder*> orders;
  const std::string only = price != nullptr ? PriceKey(*price, side) : std::string();
  for (const auto& [key, set] : m_book) {
    if (price != nullptr ? key != only : !KeyHasSide(key, side)) continue;
    for (const auto& entry : set) {
      const COrder& order = *entry.second;
      // A filled or cancelled order has nothing left to cancel: the broker would refuse it.
      if (IsOffBookKind(order.tradeType) || (order.flag & kOrderFlagAccepted) == 0 || !order.IsWorking()) continue;
      orders.push_back(entry.second.get());
    }
  }
  return orders;
}

void CQTOrderBook::DropFinished(std::vector<std::unique_ptr<COrder>>* orders, bool* armed, std::int64_t* watermark) {
  if (orders == nullptr || armed == nullptr || watermark == nullptr) return;
  if (*armed && !orders->empty()) {
    for (auto it = orders->rbegin(); it != orders->rend() && IsFinished(**it); ++it) *watermark = (*it)->time;
    *armed = false;
  }
  // Only finished orders are hidden: a working order placed before the watermark's order (or in the same second,
  // the times being whole seconds) would otherwise leave the ladder and the side's cancels while it still works.
  const std::int64_t mark = *watermark;
  orders->erase(std::remove_if(orders->begin(), orders->end(),
                               [mark](const std::unique_ptr<COrder>& order) {
                                 return order->time <= mark && IsFinished(*order);
                               }),
                orders->end());
}
