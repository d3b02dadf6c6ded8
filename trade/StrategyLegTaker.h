#pragma once
// What a trade view that assembles strategy legs answers its container: the packs a strategy board hands over
// and the orders a track view hands back. The container owns both lists and frees them after the call.

#include <vector>

#include "platform/core/WinTypes.h"

class COrder;
class CStrategyPackVector;

class IStrategyLegTaker {
 public:
  virtual ~IStrategyLegTaker() = default;
  // Every supported leg of every pack becomes a leg; with clear the old legs go first, with untick they stay
  // unticked. FALSE without packs.
  virtual BOOL AddStrategyPacks(const CStrategyPackVector* packs, BOOL clear, BOOL untick) = 0;
  // The orders (and their own legs) become legs of one new strategy group. FALSE without orders.
  virtual BOOL AddStrategyOrders(const std::vector<COrder*>* orders, BOOL clear, BOOL untick) = 0;
};
