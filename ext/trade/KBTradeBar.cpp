#include "ext/trade/KBTradeBar.h"

#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"

namespace {

constexpr COLORREF kKBBarText = 0x00000000;
constexpr int kKBBarMargin = 4;

}  // namespace

BOOL CKBTradeBar::CreateBar(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  return Create("KBTradeBar", std::string(), style, rect, parent, id);
}

void CKBTradeBar::Init() {
  m_dealType = kDealTypeStock;
  m_order = COrder();
  m_order.side = kOrderSideNone;
}

void CKBTradeBar::EnableDeal(const std::string& tsid, BOOL enable, int) {
  m_tsid = tsid;
  m_enabled = enable != FALSE;
  if (GetSafeHwnd() != nullptr) Invalidate();
}

BOOL CKBTradeBar::IsSupportedTradeDealType(int dealType) {
  return dealType >= kDealTypeStock && dealType <= kDealTypeFuturesCombo ? TRUE : FALSE;
}

BOOL CKBTradeBar::ChangeTrade(int dealType) {
  if (!IsSupportedTradeDealType(dealType)) return FALSE;
  m_dealType = dealType;
  return TRUE;
}

BOOL CKBTradeBar::Order2Ui(const COrder* order, int, int) {
  if (order == nullptr || !ChangeTrade(order->dealType)) return FALSE;
  m_order = *order;
  if (GetSafeHwnd() != nullptr) Invalidate();
  return TRUE;
}

std::string CKBTradeBar::GetOrderText() const {
  if (m_order.symbolId.empty()) return std::string();
  return StrFormat("%c %s %.*f x %d", m_order.side, m_order.symbolId.c_str(), m_order.decimals < 0 ? 2 : m_order.decimals,
                   m_order.price, m_order.quantity);
}

void CKBTradeBar::OnPaint(CDC& dc) {
  CRect rect;
  GetClientRect(&rect);
  rect.DeflateRect(kKBBarMargin, kKBBarMargin);
  dc.SetTextColor(kKBBarText);
  dc.DrawText(GetOrderText(), &rect, DT_LEFT | DT_TOP | DT_SINGLELINE);
}
