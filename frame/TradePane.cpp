/*
 * Holds the content windows of one trade pane and its layout document, and destroys those windows
 * with the pane.
 */
#include "frame/TradePane.h"

#include "ext/trade/KvtAppProp.h"
#include "ext/trade/KBTradeBar.h"
#include "ext/trade/TradeBar.h"
#include "frame/HtmlPaneWnd.h"
#include "frame/TradeReportPane.h"
#include "platform/ui/Wnd.h"

CTradePane::CTradePane() = default;

CTradePane::~CTradePane() {
  // The content windows are children of the pane's window or the frame: destroy them before the pane goes.
  for (CWnd* wnd : {static_cast<CWnd*>(m_tradeBar.get()), static_cast<CWnd*>(m_webPage.get()),
                    static_cast<CWnd*>(m_kbTradeBar.get())})
    if (wnd != nullptr && wnd->GetSafeHwnd() != nullptr) wnd->DestroyWindow();
}

// Defined here because replacing the owned bar may delete the old one, which needs the full type
// the header only forward-declares.
void CTradePane::SetTradeBar(std::unique_ptr<CTradeBar> bar) { m_tradeBar = std::move(bar); }

void CTradePane::SetWebPage(std::unique_ptr<CHtmlPaneWnd> page) { m_webPage = std::move(page); }

void CTradePane::SetKBTradeBar(std::unique_ptr<CKBTradeBar> bar) { m_kbTradeBar = std::move(bar); }

// Null can also mean that only windows of another kind exist, as after SetKind before the new
// content is built.
CWnd* CTradePane::GetContent() const {
  switch (m_kind) {
    case 1: return m_tradeBar.get();
    case 3: return m_webPage.get();
    case 4: return m_kbTradeBar.get();
    default: return nullptr;
  }
}

void CTradePane::SetLayoutDocument(std::unique_ptr<CKvtAppProp> layout) { m_layout = std::move(layout); }
