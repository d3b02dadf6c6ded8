#include "trade/views/ViewZEPTradeM.h"

#include "ext/trade/DealConstants.h"
#include "trade/views/MultiOrderConstants.h"

CViewZEPTradeM::CViewZEPTradeM() : CVierEvoruM(kMultiOrderAccountTemplateId) { m_tradeBar.SetTrade(kDealTypeStock); }

CViewZEPTradeM::~CViewZEPTradeM() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CViewZEPTradeM::AddOrders(const std::vector<COrder*>& orders) { return AddOrdersOfShownAccount(orders); }
