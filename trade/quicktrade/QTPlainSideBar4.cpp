/*
 * Records the latest values handed to the side bar for its getters to return.
 */
#include "trade/quicktrade/QTPlainSideBar4.h"

BOOL CQTPlainSideBar4::SetSymbol(const std::string& symbol, int tradeKind, int force) {
  // The same symbol is refused even with another trade kind, which then stays unchanged; an empty
  // symbol needs force.
  if (symbol == m_symbol || (symbol.empty() && force == 0)) return FALSE;
  m_symbol = symbol;
  m_kind = tradeKind;
  return TRUE;
}

BOOL CQTPlainSideBar4::UpdateOrders(const std::vector<COrder*>* orders) {
  if (orders == nullptr) return FALSE;
  m_orderCount = orders->size();
  return TRUE;
}

BOOL CQTPlainSideBar4::UpdatePositions(const std::vector<COrder*>* positions) {
  if (positions == nullptr) return FALSE;
  // Copies the pointers only, not the orders.
  m_positions = *positions;
  return TRUE;
}

BOOL CQTPlainSideBar4::UpdateHoldings(int first, int second, int third) {
  m_holdings[0] = first;
  m_holdings[1] = second;
  m_holdings[2] = third;
  return TRUE;
}

BOOL CQTPlainSideBar4::ShowReloadWarning() {
  m_warning = true;
  return TRUE;
}
