/*
 * Paints a one-line summary of an order. SetProdInfo and Init replace the stored copy and request
 * a repaint, and OnPaint builds the text afresh from that copy, so later changes to the caller's
 * order show only after another SetProdInfo.
 */
#include "ext/trade/QuickTradeInfoWnd.h"

#include "ext/base/RcFile.h"
#include "ext/trade/TradeColors.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/SysColor.h"

namespace {

// The strip's ground and text: trade colours of the quick-trade window's background and of the sides.
constexpr int kInfoBackColor = 4;
constexpr int kInfoBuyColor = 25;
constexpr int kInfoSellColor = 26;
constexpr int kInfoMargin = 6;

}  // namespace

CQuickTradeInfoWnd::CQuickTradeInfoWnd() = default;

CQuickTradeInfoWnd::~CQuickTradeInfoWnd() = default;

void CQuickTradeInfoWnd::Init() {
  m_order = COrder();
  m_hasOrder = false;
  // Without a window only the state changes; the first paint then picks it up.
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

void CQuickTradeInfoWnd::SetProdInfo(const COrder* order) {
  m_hasOrder = order != nullptr;
  m_order = order != nullptr ? *order : COrder();
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

// A price of 25.5 and a quantity of 2 give 51; no fees or contract multiplier enter.
double CQuickTradeInfoWnd::GetAmount() const { return m_hasOrder ? m_order.price * m_order.quantity : 0; }

std::string CQuickTradeInfoWnd::GetInfoText() const {
  if (!m_hasOrder || m_order.symbolId.empty()) return std::string();
  const std::string side = LoadString(m_order.side == 'S' ? IDS_INFO_SELL : IDS_INFO_BUY);
  // A negative precision would count as omitted under printf rules and print six decimals.
  const int decimals = m_order.decimals < 0 ? 0 : m_order.decimals;
  return StrFormat("%s  %s  %.*f x %d  %s %.0f", m_order.symbolId.c_str(), side.c_str(), decimals, m_order.price,
                   m_order.quantity, LoadString(IDS_INFO_AMOUNT).c_str(), GetAmount());
}

void CQuickTradeInfoWnd::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  // Filled before the empty-text return, so clearing the order also wipes the old text.
  dc.FillSolidRect(client, GetColor(kInfoBackColor));
  const std::string text = GetInfoText();
  if (text.empty()) return;
  client.DeflateRect(kInfoMargin, 0);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(GetColor(m_order.side == 'S' ? kInfoSellColor : kInfoBuyColor));
  dc.DrawText(text, &client, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
}
