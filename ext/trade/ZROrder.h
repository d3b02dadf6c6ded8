#pragma once
// The trade library's order as the helper interfaces hand it to other libraries and the add-on plug-ins: an
// interface over an order record, so a library that never sees COrder's layout can read it, price it, copy it
// and give it back. The trade helper's NewOrder makes one; SendOrders takes them.

#include <atomic>
#include <string>

#include "ext/trade/Order.h"

class IZROrder {
 public:
  // 0 for an order of this library (CZROrder); another library's order answers its own kind, and the trade
  // helper sends none of those.
  virtual int GetOrderType() const = 0;
  virtual std::string GetProdID() const = 0;  // the symbol's quote id
  virtual char GetBS() const = 0;             // 'B' buy, 'S' sell
  virtual int GetVol() const = 0;
  // The price the user set the order off at (the touch price of a market-if-touched order).
  virtual double GetUserPrice() const = 0;
  virtual double GetPrice() const = 0;  // the price the order goes out at
  virtual char GetCond() const = 0;     // the time-in-force letter
  virtual int GetOffset() const = 0;    // the futures open/close code
  virtual std::string GetAccDeal() const = 0;
  // Copies this order into another order of this library; FALSE for null or another library's order.
  virtual BOOL CopyOrder(IZROrder* to) const = 0;
  virtual void SetPrice(double price) = 0;
  // Frees the order: the owner's last word on it.
  virtual void Release() = 0;

 protected:
  virtual ~IZROrder() = default;
};

class CZROrder final : public IZROrder {
 public:
  CZROrder() { ++alive_; }
  explicit CZROrder(const COrder& order, double userPrice = 0) : order_(order), userPrice_(userPrice) { ++alive_; }
  CZROrder(const CZROrder& other) : IZROrder(), order_(other.order_), userPrice_(other.userPrice_) { ++alive_; }
  CZROrder& operator=(const CZROrder&) = default;
  // How many orders of this library live: whoever takes or drops copies can be seen to free each one.
  static int Alive() { return alive_.load(); }

  int GetOrderType() const override { return 0; }
  std::string GetProdID() const override { return order_.symbolId; }
  char GetBS() const override { return order_.side; }
  int GetVol() const override { return order_.quantity; }
  double GetUserPrice() const override { return userPrice_; }
  double GetPrice() const override { return order_.price; }
  char GetCond() const override { return order_.condition; }
  int GetOffset() const override { return order_.openClose; }
  std::string GetAccDeal() const override { return order_.account; }
  BOOL CopyOrder(IZROrder* to) const override;
  void SetPrice(double price) override { order_.price = price; }
  void Release() override { delete this; }

  void SetUserPrice(double price) { userPrice_ = price; }
  // The record itself, which the deal manager sends and writes the broker's answer into.
  COrder& GetDealOrder() { return order_; }
  const COrder& GetDealOrder() const { return order_; }
  // This library's record behind an interface; null for null or another library's order.
  static COrder* DealOrderOf(IZROrder* order);

 private:
  ~CZROrder() override { --alive_; }  // freed through Release only
  static inline std::atomic<int> alive_{0};

  COrder order_;
  double userPrice_ = 0;
};
