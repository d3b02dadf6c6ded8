#include "frame/TradePane.h"

#include "ext/trade/KvtAppProp.h"
#include "ext/trade/TradeBar.h"
#include "frame/TradeReportPane.h"
#include "platform/ui/Wnd.h"

CTradePane::CTradePane() = default;

CTradePane::~CTradePane() {
  // The content windows are children of the pane's window or the frame: destroy them before the pane goes.
  for (CWnd* wnd : {static_cast<CWnd*>(m_tradeBar.get()), m_webPage.get(), m_kbTradeBar.get()})
    if (wnd != nullptr && wnd->GetSafeHwnd() != nullptr) wnd->DestroyWindow();
}

void CTradePane::SetTradeBar(std::unique_ptr<CTradeBar> bar) { m_tradeBar = std::move(bar); }

CWnd* CTradePane::GetContent() const {
  switch (m_kind) {
    case 1: return m_tradeBar.get();
    case 3: return m_webPage.get();
    case 4: return m_kbTradeBar.get();
    default: return nullptr;
  }
}

void CTradePane::SetLayoutDocument(std::unique_ptr<CKvtAppProp> layout) { m_layout = std::move(layout); }
