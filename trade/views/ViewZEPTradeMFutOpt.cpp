#include "trade/views/ViewZEPTradeMFutOpt.h"

#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "trade/views/MultiOrderConstants.h"
#include "trade/views/MultiOrderEdit.h"
#include "trade/views/ZEPStockTradeRec.h"

CViewZEPTradeMFutOpt::CViewZEPTradeMFutOpt() : CVierEvoruMFutOpt(kMultiOrderAccountTemplateId) {}

CViewZEPTradeMFutOpt::~CViewZEPTradeMFutOpt() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CViewZEPTradeMFutOpt::AddOrders(const std::vector<COrder*>& orders) { return AddOrdersOfShownAccount(orders); }

const CMultiOrderLayout& CViewZEPTradeMFutOpt::Layout() const { return CMultiOrderLayout::BrokerFutOpt(); }

std::unique_ptr<CMultiOrderRec> CViewZEPTradeMFutOpt::MakeRow(std::unique_ptr<COrder> order) const {
  return std::make_unique<CZEPStockTradeRec>(std::move(order));
}

// The broker's table is laid out as it stands, none of the list's widening and showing of columns, and without
// the product button: a row's product is the one it was typed with, whatever view data the layout gives.
BOOL CViewZEPTradeMFutOpt::CreateColumns() {
  if (!CVierEvoruM::CreateColumns()) return FALSE;
  ShowColumn(kMultiColProduct, FALSE);
  return TRUE;
}

void CViewZEPTradeMFutOpt::FitRowCondition(COrder* order) const {
  TradeBarSetting setting;
  const bool given = DealMgr() != nullptr && DealMgr()->GetTradeBarSetting(std::string(), kDealTypeFuturesCombo, &setting);
  FitBrokerFutOptCondition(order, given ? &setting : nullptr);
}
