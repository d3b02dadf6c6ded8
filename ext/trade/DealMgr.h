#pragma once
// The trade library's deal manager, as far as the quote windows use it: the owner of the trade centre. The
// library has one, reached through DealMgr(): none before StartDealMgr, none again after StopDealMgr.

#include "ext/trade/TradeCenter.h"

class CDealMgr {
 public:
  CDealMgr() = default;
  CDealMgr(const CDealMgr&) = delete;
  CDealMgr& operator=(const CDealMgr&) = delete;

  CTradeCenter* GetTradeCenter() { return &m_tradeCenter; }

 private:
  CTradeCenter m_tradeCenter;
};

// The library's deal manager; null while none is started.
CDealMgr* DealMgr();
// Makes the deal manager (the one there is, when started already) and returns it.
CDealMgr* StartDealMgr();
// Ends the deal manager; its trade centre and records go with it.
void StopDealMgr();
