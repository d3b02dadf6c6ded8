/*
 * Runs a small child window that hosts the information strip and holds one symbol's key in the
 * stock pool. OnCreate fixes the box's size and makes the strip, and OnSize keeps the strip
 * filling the box. m_symbol records which key is held: SetSymbol exchanges it and DestroyWindow
 * gives it back.
 */
#include "trade/quicktrade/QTStockInfo4.h"

#include "data/StockMgr.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeColors.h"
#include "platform/ui/DC.h"
#include "platform/ui/WindowPlacement.h"

namespace {

constexpr int kStockInfoBackColor = 4;

}  // namespace

CQTStockInfo4::CQTStockInfo4() = default;

CQTStockInfo4::~CQTStockInfo4() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CQTStockInfo4::Create(CWnd* parent, const CRect& rect) {
  return CWnd::Create("QTStockInfo4", std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect, parent, kWndId);
}

int CQTStockInfo4::OnCreate(LPCREATESTRUCT createStruct) {
  if (CWnd::OnCreate(createStruct) == -1) return -1;
  // The box starts at its table size, its top-left corner kept.
  CRect place;
  GetWindowRect(&place);
  // MoveWindow takes a child's place in parent coordinates, while GetWindowRect gives screen ones.
  if (CWnd* parent = GetParent()) ScreenToClient(parent->GetSafeHwnd(), &place);
  MoveWindow(CRect(place.left, place.top, place.left + kWidth, place.top + kHeight));
  m_strip.Create("QuickTradeInfoWnd", std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), this, kStripId);
  m_strip.Init();
  return 0;
}

void CQTStockInfo4::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  // OnCreate resizes the box before the strip exists, so a size message can arrive while the strip
  // has no handle.
  if (cx > 0 && cy > 0 && m_strip.GetSafeHwnd() != nullptr) m_strip.MoveWindow(CRect(0, 0, cx, cy));
}

void CQTStockInfo4::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(client, GetColor(kStockInfoBackColor));
}

int CQTStockInfo4::SetSymbol(const std::string& symbol) {
  if (symbol.empty() || symbol == m_symbol) return 0;
  CStockMgr2* pool = StockMgr();
  // The old key must go back while m_symbol still names it.
  if (pool != nullptr && !m_symbol.empty()) pool->DelPoolStockKey(m_symbol);
  m_symbol = symbol;
  if (pool != nullptr) pool->AddPoolStockKey(m_symbol, 0);
  return 1;
}

int CQTStockInfo4::SetOrderInfo(const COrder* order) {
  if (order == nullptr) return 0;
  m_strip.SetProdInfo(order);
  Invalidate(FALSE);
  return 1;
}

BOOL CQTStockInfo4::DestroyWindow() {
  if (!m_symbol.empty()) {
    if (CStockMgr2* pool = StockMgr()) pool->DelPoolStockKey(m_symbol);
    // Clearing the symbol keeps a second call from releasing the same key twice.
    m_symbol.clear();
  }
  return CWnd::DestroyWindow();
}

void CQTStockInfo4::OnDestroy() {
  // The notification entry is removed by handle, so this comes before the base class finishes the
  // window.
  if (g_pStockMgr != nullptr) g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
  CWnd::OnDestroy();
}
