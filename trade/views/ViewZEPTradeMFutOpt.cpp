#include "trade/views/ViewZEPTradeMFutOpt.h"

#include "trade/views/MultiOrderConstants.h"

CViewZEPTradeMFutOpt::CViewZEPTradeMFutOpt() : CVierEvoruMFutOpt(kMultiOrderAccountTemplateId) {}

CViewZEPTradeMFutOpt::~CViewZEPTradeMFutOpt() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CViewZEPTradeMFutOpt::AddOrders(const std::vector<COrder*>& orders) { return AddOrdersOfShownAccount(orders); }
