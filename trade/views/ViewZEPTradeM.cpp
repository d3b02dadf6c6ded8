/*
 * Sets up the shared order list as the broker's stock grid. Column visibility is decided in two
 * places: CreateColumns hides the two Hong Kong columns, while EnableDeal settles the condition
 * column again at every call.
 */
#include "trade/views/ViewZEPTradeM.h"

#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "trade/views/MultiOrderConstants.h"
#include "trade/views/ZEPStockTradeRec.h"

CViewZEPTradeM::CViewZEPTradeM() : CVierEvoruM(kMultiOrderAccountTemplateId) { m_tradeBar.SetTrade(kDealTypeStock); }

CViewZEPTradeM::~CViewZEPTradeM() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CViewZEPTradeM::AddOrders(const std::vector<COrder*>& orders) { return AddOrdersOfShownAccount(orders); }

const CMultiOrderLayout& CViewZEPTradeM::Layout() const { return CMultiOrderLayout::BrokerStock(); }

std::unique_ptr<CMultiOrderRec> CViewZEPTradeM::MakeRow(std::unique_ptr<COrder> order) const {
  return std::make_unique<CZEPStockTradeRec>(std::move(order));
}

BOOL CViewZEPTradeM::CreateColumns() {
  if (!CVierEvoruM::CreateColumns()) return FALSE;
  // The Hong Kong texts stay empty on stock rows.
  for (int role : {kMultiColMessage, kMultiRoleMarket}) ShowColumn(role, FALSE);
  return TRUE;
}

void CViewZEPTradeM::EnableDeal(const std::string& tsid, int flag) {
  CVierEvoruM::EnableDeal(tsid, flag);
  CDealMgr* deal = DealMgr();
  // With no deal manager the column stays visible; it is hidden only when a manager exists and
  // IsTradeSimType(0) holds.
  ShowColumn(kMultiColCondition, deal != nullptr && deal->IsTradeSimType(0) ? FALSE : TRUE);
  // Fitted last, because the set of visible columns may just have changed.
  FitColumns();
}
