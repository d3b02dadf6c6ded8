#include "trade/quicktrade/QuickBarWnd4.h"

#include "platform/ui/Messages.h"
#include "ext/base/KVLog.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/Order.h"
#include "ext/trade/QuickBarBase4.h"
#include "ext/trade/TradeDlg.h"
#include "frame/MainFrame.h"
#include "trade/KvtContainerFace.h"
#include "trade/quicktrade/QTModeData4.h"
#include "trade/quicktrade/QuickTradeInterface4.h"

namespace {

constexpr int kSlotNone = 3;

}  // namespace

CQuickBarWnd4::CQuickBarWnd4() = default;
CQuickBarWnd4::~CQuickBarWnd4() = default;

BOOL CQuickBarWnd4::Create(CWnd* parent) {
  return CreateEx(0, "QuickBarWnd4", std::string(), WS_CHILD | WS_VISIBLE, CRect(), parent, kWndId);
}

int CQuickBarWnd4::OnCreate(LPCREATESTRUCT createStruct) {
  if (CWnd::OnCreate(createStruct) == -1) return -1;
  CDealMgr* deal = DealMgr();
  const bool simulated = deal != nullptr && deal->IsTradeSimType(0) != FALSE;
  m_bars[0] = QTBarCtxHelper::GetQTBarCtx4(kDealTypeStock, simulated ? kQTBarStockSim : kQTBarStock);
  m_bars[1] = QTBarCtxHelper::GetQTBarCtx4(kDealTypeFutures, kQTBarFutures);
  m_bars[2] = QTBarCtxHelper::GetQTBarCtx4(kDealTypeOption, kQTBarOptions);
  m_current = -1;
  SelectSlot(kCmdFirstSlot);
  return 0;
}

void CQuickBarWnd4::OnDestroy() {
  for (std::unique_ptr<QTBarCtx4>& ctx : m_bars) {
    if (ctx != nullptr && ctx->window != nullptr && ctx->window->GetSafeHwnd() != nullptr) ctx->window->DestroyWindow();
    ctx.reset();
  }
  CWnd::OnDestroy();
}

void CQuickBarWnd4::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  for (const std::unique_ptr<QTBarCtx4>& ctx : m_bars)
    if (ctx != nullptr && ctx->window != nullptr && ctx->window->GetSafeHwnd() != nullptr)
      ctx->window->MoveWindow(CRect(0, 0, cx, cy));
}

CQuickBarBase4* CQuickBarWnd4::GetBar(int slot) const {
  if (slot < 0 || slot >= kSlots || m_bars[slot] == nullptr) return nullptr;
  return m_bars[slot]->window.get();
}

CQuickBarBase4* CQuickBarWnd4::GetActiveBar() const { return GetBar(m_current); }

BOOL CQuickBarWnd4::MakeBar(QTBarCtx4& ctx) {
  if (ctx.window != nullptr) return TRUE;
  std::unique_ptr<CQuickBarBase4> bar = ctx.make ? ctx.make() : nullptr;
  if (bar == nullptr || !bar->CtxCreate(ctx.id, this)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQuickBarWnd4::MakeBar(%d) the order bar cannot be made", ctx.id);
    return FALSE;
  }
  CRect client;
  GetClientRect(&client);
  bar->MoveWindow(client);
  bar->ShowWindow(SW_HIDE);
  bar->SetOwner(this);
  ctx.window = std::move(bar);
  return TRUE;
}

BOOL CQuickBarWnd4::SelectSlot(UINT command) {
  const int slot = static_cast<int>(command) - static_cast<int>(kCmdFirstSlot);
  if (slot < 0 || slot >= kSlots) return FALSE;
  if (slot == m_current) return TRUE;
  if (CQuickBarBase4* visible = GetActiveBar()) visible->ShowWindow(SW_HIDE);
  // An empty slot leaves the previous bar hidden and the slot as it was.
  if (slot == kSlotNone || m_bars[slot] == nullptr) return FALSE;
  if (!MakeBar(*m_bars[slot])) return FALSE;
  m_current = slot;
  CQuickBarBase4* bar = GetActiveBar();
  bar->ShowWindow(SW_SHOW);
  bar->SetVolArray(m_presets);
  Rearrange();
  Invalidate();
  return TRUE;
}

BOOL CQuickBarWnd4::FillOrder(COrder* order) {
  CQuickBarBase4* bar = GetActiveBar();
  return bar != nullptr ? bar->FillOrder(order) : FALSE;
}

BOOL CQuickBarWnd4::GetAccount(std::string* accountId) const {
  CQuickBarBase4* bar = GetActiveBar();
  return bar != nullptr ? bar->GetAccount(accountId) : FALSE;
}

BOOL CQuickBarWnd4::GetAccount(AccInfo* account) const {
  CQuickBarBase4* bar = GetActiveBar();
  return bar != nullptr ? bar->GetAccount(account) : FALSE;
}

BOOL CQuickBarWnd4::ResolveSymbol(const std::string& symbol, int* kind) const {
  // The market data names the symbol's market: a derivative's id ends in its exchange's ".TF".
  if (symbol.empty()) return FALSE;
  const std::string tfx = CDealMgr::GetTfxNID(symbol);
  const bool derivative = tfx.size() > 3 && tfx.compare(tfx.size() - 3, 3, ".TF") == 0;
  if (kind != nullptr) *kind = derivative ? kDealTypeFutures : kDealTypeStock;
  return TRUE;
}

void CQuickBarWnd4::SelectForKind(int kind, const std::string& symbol) {
  if (kind < 0 || kind > 2) return;
  SelectSlot(kCmdFirstSlot + static_cast<UINT>(kind));
  if (CQuickBarBase4* bar = GetActiveBar()) bar->SetSymbol(symbol);
}

void CQuickBarWnd4::SetQuantities(const std::vector<unsigned>& presets) {
  m_presets = presets;
  for (int slot = 0; slot < kSlots; ++slot) {
    if (CQuickBarBase4* bar = GetBar(slot)) {
      bar->SetVolArray(presets);
      Rearrange();
    }
  }
}

void CQuickBarWnd4::Rearrange() {
  CQuickBarBase4* bar = GetActiveBar();
  if (bar == nullptr) return;
  if (m_settings == nullptr) {
    bar->ChangeFontAndShowHide(1, 1, 0);
  } else {
    bar->ChangeFontAndShowHide(m_settings->GetSideBar(), m_settings->GetFontSize(), m_settings->IsMITEnabled() ? 1 : 0);
  }
}

int CQuickBarWnd4::GetReportWidth() const {
  CQuickBarBase4* bar = GetActiveBar();
  if (bar == nullptr || m_settings == nullptr) return 0;
  return bar->GetShowReportWidth(m_settings->GetFontSize(), m_settings->IsMITEnabled() ? 1 : 0);
}

void CQuickBarWnd4::SaveLastEntry() {
  CQuickBarBase4* bar = GetActiveBar();
  if (bar == nullptr || m_settings == nullptr) return;
  int vol = 0, offset = 4, cond = 32, tradeType = 999, orderType = 0;
  bar->GetLastEntry(&vol, &offset, &cond, &tradeType, &orderType);
  m_settings->SetLastOrder(vol, offset, cond, tradeType, orderType);
}

void CQuickBarWnd4::RestoreLastEntry() {
  CQuickBarBase4* bar = GetActiveBar();
  if (bar == nullptr || m_settings == nullptr) return;
  int vol = 0, offset = 0, cond = 0, tradeType = 0, orderType = 0;
  m_settings->GetLastOrder(&vol, &offset, &cond, &tradeType, &orderType);
  bar->SetLastEntry(vol, offset, cond, tradeType, orderType);
}

void CQuickBarWnd4::ResetBar() {
  if (CQuickBarBase4* bar = GetActiveBar()) bar->ResetBar();
}

void CQuickBarWnd4::OnTradeLogin(const std::string& tsid, int state) {
  for (int slot = 0; slot < kSlots; ++slot) {
    if (CQuickBarBase4* bar = GetBar(slot)) {
      bar->OnTradeLogin(tsid, state);
      Rearrange();
    }
  }
}

int CQuickBarWnd4::SendDigit(int number) {
  CQuickBarBase4* bar = GetActiveBar();
  return bar != nullptr ? bar->SendDigit(number) : 0;
}

int CQuickBarWnd4::SendTradeKind(int number) {
  CQuickBarBase4* bar = GetActiveBar();
  return bar != nullptr ? bar->SendTradeKind(number) : 0;
}

int CQuickBarWnd4::SendQuantity(int quantity) {
  CQuickBarBase4* bar = GetActiveBar();
  return bar != nullptr ? bar->SendQuantity(quantity) : 0;
}

void CQuickBarWnd4::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  CWnd::OnKeyDown(ch, repeat, flags);
  if ((ch == VK_ESCAPE || ch == VK_HOME || ch == VK_INSERT) && m_owner != nullptr) m_owner->OnHotKey(ch);
}

BOOL CQuickBarWnd4::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  if (id >= kCmdFirstSlot && id < kCmdFirstSlot + kSlots) {
    SelectSlot(id);
    return TRUE;
  }
  return CWnd::OnCommand(wParam, lParam);
}

LRESULT CQuickBarWnd4::OnBarNotify(WPARAM code, LPARAM clear) {
  if (m_owner == nullptr) return 1;
  if (code == 0) {
    CQuickBarBase4* bar = GetActiveBar();
    std::string symbol = bar != nullptr ? bar->GetSymbol() : std::string();
    int kind = -1;
    if (!symbol.empty() && ResolveSymbol(symbol, &kind)) {
      if (clear != 0) symbol.clear();
      m_owner->SetSymbol(symbol, kind, clear != 0 ? 1 : 0);
      if (m_settings != nullptr && m_settings->GetKeyEnable() != 0 && clear == 0) m_owner->FocusLadder(1);
    }
    return 1;
  }
  m_owner->OnEntryChanged(0);
  m_owner->ActivateKeys();
  return 1;
}

LRESULT CQuickBarWnd4::ForwardToMainFrame(WPARAM code, LPARAM payload) {
  // The order bars' own requests (their send button's order) are the main frame's, as from any order bar; the
  // bar learns what the frame answered, so a refused order is not shown as sent.
  const KvtContainerServices& services = CKvtContainerFace::Services();
  CMainFrame* frame = services.firstMainFrame ? services.firstMainFrame() : nullptr;
  if (frame == nullptr || frame->GetSafeHwnd() == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQuickBarWnd4 no main frame for the order bar's request %d",
              static_cast<int>(static_cast<INT_PTR>(code)));
    return 0;
  }
  return ::SendMessage(frame->GetSafeHwnd(), WM_TRADE_VIEW_COMMAND, code, payload);
}

LRESULT CQuickBarWnd4::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_QTBAR_NOTIFY:
      return OnBarNotify(wParam, lParam);
    case WM_QTBAR_SIDEBAR:
      if (m_owner != nullptr) {
        m_owner->ToggleSideBar(0, GetActiveBar());
        m_owner->ActivateKeys();
      }
      return 1;
    case WM_QTBAR_ACTIVATE:
      if (m_owner != nullptr) m_owner->ActivateKeys();
      return 1;
    case WM_TRADE_VIEW_COMMAND:
      return ForwardToMainFrame(wParam, lParam);
    default:
      return CWnd::WindowProc(message, wParam, lParam);
  }
}
