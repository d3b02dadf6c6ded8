/*
 * Runs the tool bar of the detail quote page and turns its input into messages for the page's
 * quote window. The buttons arrive through OnCommand, while Enter or a pick in the symbol box
 * arrives through OnNotify; both end in SendToQuoteWnd, which is synchronous. In the other
 * direction, SetSymbolText and ShowSyncState write symbol and switch state back into the bar. The
 * symbol box is optional: when it cannot be created the bar still works, and the box text reads as
 * empty.
 */
#include "trade/minitrade/MiniTradeQuoteDlg.h"

#include "controls/NUXSymbolComboBox.h"
#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "frame/MarketSymbolFinder.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/DC.h"
#include "platform/ui/ComboEdit.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SystemMetrics.h"
#include "trade/minitrade/MiniTradeBaseWnd.h"
#include "trade/minitrade/MiniTradeConstants.h"
#include "util/RecentSymbolMgr.h"

namespace {

// The symbol box: its open list wide enough for a long code beside a ten-character name, its edit line for a
// seven-character name beside the drop-down button, both measured in the page's font.
constexpr int kMiniQuoteBoxHeight = 22;
constexpr int kMiniQuoteBoxListRows = 20;
constexpr const char* kMiniQuoteBoxListCode = "XXXXXXXXXXX.XX";
constexpr const char* kMiniQuoteBoxListName = "國國國國國國國國國國";
constexpr const char* kMiniQuoteBoxEditText = "國國國國國國國";
constexpr UINT kMiniQuoteButtons[] = {kMiniQuoteCmdShow, kMiniQuoteCmdSync, kMiniQuoteCmdFontUp, kMiniQuoteCmdFontDown};
// The buttons' pictures (freedesktop names); the sync button's shows whether synchronisation is on. A button whose
// picture the icon theme lacks keeps its caption.
struct MiniQuoteIcon {
  UINT id;
  const char* name;
};
constexpr MiniQuoteIcon kMiniQuoteIcons[] = {{kMiniQuoteCmdSearch, "system-search"},
                                             {kMiniQuoteCmdShow, "go-jump"},
                                             {kMiniQuoteCmdFontUp, "zoom-in"},
                                             {kMiniQuoteCmdFontDown, "zoom-out"}};
constexpr const char* kMiniQuoteSyncOnIcon = "link";
constexpr const char* kMiniQuoteSyncOffIcon = "remove-link";

}  // namespace

CMiniTradeQuoteDlg::CMiniTradeQuoteDlg() : CMiniTradeTabQuoteBase(IDD_MINIQUOTE_DETAIL, kMiniQuotePageDetail) {}

CMiniTradeQuoteDlg::~CMiniTradeQuoteDlg() {
  // The box and the bar go before the page's window does.
  if (m_box != nullptr && m_box->GetSafeHwnd() != nullptr) m_box->DestroyWindow();
  if (m_bar.GetSafeHwnd() != nullptr) m_bar.DestroyWindow();
}

int CMiniTradeQuoteDlg::CreateToolBar() {
  if (!m_bar.CreateToolBar(this, kMiniQuoteToolBarId)) return 0;
  m_bar.AddButton(kMiniQuoteCmdSearch, LoadString(kMiniQuoteCmdSearch), 2, LoadString(kMiniQuoteCmdSearch));
  CSymbolBoxSearch::Sources sources;
  CKVSymbolListMgr* lists = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  // The box's sources hold only a raw pointer to the finder, so the page owns it. It is declared
  // before m_box, and members are destroyed in reverse order, so it outlives the box.
  m_finder = std::make_unique<CMarketSymbolFinder>(lists);
  sources.table = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolTableMgr() : nullptr;
  sources.finder = m_finder.get();
  sources.recentSymbols = [] { return RecentSymbolMgr().GetSymbols(); };
  m_box = std::make_unique<CNUXSymbolComboBox>();
  // The page's client DC: no font selected, the window's own.
  CDC measure;
  measure.CreateCompatibleDC(nullptr);
  // The text width alone would let the drop-down button cover the last characters, so a
  // scroll-thumb width is added: text of 98 pixels and a thumb of 17 give a box of 115.
  const int boxWidth = measure.GetTextExtent(kMiniQuoteBoxEditText).cx + GetSystemMetrics(SM_CXHTHUMB);
  if (m_box->CreateSymbolBox(&m_bar, kMiniQuoteSymbolBoxId, CRect(0, 0, boxWidth, kMiniQuoteBoxHeight), this,
                             sources)) {
    m_box->SetDropDownItemCount(kMiniQuoteBoxListRows);
    // The open list gets its own width, measured from a sample code, a space and a sample name, so
    // it does not depend on the narrower edit line.
    m_box->SetDropDownWidth(
        measure.GetTextExtent(StrFormat("%s %s", kMiniQuoteBoxListCode, kMiniQuoteBoxListName)).cx);
    m_bar.AddControl(m_box.get(), kMiniQuoteSymbolBoxId);
    m_bar.SetControlWidth(kMiniQuoteSymbolBoxId, boxWidth);
    m_hasCombo = TRUE;
  } else {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMiniTradeQuoteDlg::CreateToolBar() no symbol box");
    // A null m_box is what the other methods test for, so a half-made box must not stay behind.
    m_box.reset();
  }
  for (UINT id : kMiniQuoteButtons) m_bar.AddButton(id, LoadString(id), 2, LoadString(id));
  for (const MiniQuoteIcon& icon : kMiniQuoteIcons) m_bar.SetButtonIcon(icon.id, icon.name);
  // The sync button is missing from the icon table because its picture changes; it starts with the
  // "on" picture until ShowSyncState is called.
  m_bar.SetButtonIcon(kMiniQuoteCmdSync, kMiniQuoteSyncOnIcon);
  CRect client;
  GetClientRect(&client);
  // The bar spans the page's width at the top; GetToolBarHeight reports the same height.
  m_bar.MoveWindow(CRect(0, 0, client.Width(), m_bar.GetBarHeight()), TRUE);
  return 1;
}

int CMiniTradeQuoteDlg::GetToolBarHeight() const {
  return m_bar.GetSafeHwnd() != nullptr ? m_bar.GetBarHeight() : 0;
}

int CMiniTradeQuoteDlg::SetSymbolText(const std::string& symbol) {
  if (!m_hasCombo || m_box == nullptr || m_box->GetSafeHwnd() == nullptr) return 0;
  m_box->SetEditText(symbol);
  return 1;
}

void CMiniTradeQuoteDlg::ShowSyncState(BOOL sync) {
  if (m_bar.GetSafeHwnd() == nullptr) return;
  m_bar.CheckButton(kMiniQuoteCmdSync, sync);
  m_bar.SetButtonIcon(kMiniQuoteCmdSync, sync ? kMiniQuoteSyncOnIcon : kMiniQuoteSyncOffIcon);
  m_bar.SetButtonTip(kMiniQuoteCmdSync, LoadString(sync ? kMiniQuoteCmdSync : IDS_MINIQUOTE_SYNC_OFF_TIP));
}

// A missing box and one holding only blanks both give an empty string, so callers need no separate
// test.
std::string CMiniTradeQuoteDlg::BoxText() const {
  return m_box != nullptr && m_box->GetSafeHwnd() != nullptr ? TrimWhitespace(m_box->GetEditText()) : std::string();
}

// The result is 0 without a quote window, which a caller cannot tell from a window that answers 0.
LRESULT CMiniTradeQuoteDlg::SendToQuoteWnd(UINT message, WPARAM wParam, LPARAM lParam) {
  CMiniTradeBaseWnd* window = GetQuoteWnd();
  return window != nullptr && window->GetSafeHwnd() != nullptr ? window->SendMessage(message, wParam, lParam) : 0;
}

BOOL CMiniTradeQuoteDlg::ExecuteSymbolBox() {
  const std::string text = BoxText();
  if (text.empty()) {
    // Nothing typed: the box is cleared and no symbol changes.
    if (m_box != nullptr) m_box->SetEditText(std::string());
    return FALSE;
  }
  // The trimmed text goes back into the box before the send, so " ABC " reads "ABC" there.
  m_box->SetEditText(text);
  SendToQuoteWnd(WM_MINIQUOTE_SET_SYMBOL, reinterpret_cast<WPARAM>(text.c_str()), 0);
  // This comes after the synchronous send, so the selection covers whatever text the quote window
  // has written into the box by then, and the next typing replaces it.
  m_box->FocusEdit();
  m_box->SelectAll();
  return TRUE;
}

BOOL CMiniTradeQuoteDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  switch (id) {
    case kMiniQuoteCmdSearch:
    case kMiniQuoteCmdShow: {
      const std::string text = BoxText();
      // The message carries a pointer into the local string, valid only because the send returns
      // before the string goes out of scope; posting it would leave a dangling pointer. Unlike
      // ExecuteSymbolBox, empty text is sent too.
      SendToQuoteWnd(id == kMiniQuoteCmdSearch ? WM_MINIQUOTE_SEARCH_SYMBOL : WM_MINIQUOTE_SET_SYMBOL,
                     reinterpret_cast<WPARAM>(text.c_str()), 0);
      return TRUE;
    }
    case kMiniQuoteCmdSync:
      SendToQuoteWnd(WM_MINIQUOTE_TOGGLE_SYNC, 0, 0);
      return TRUE;
    case kMiniQuoteCmdFontUp:
    case kMiniQuoteCmdFontDown:
      // Both font buttons share one message, and the command id in wParam tells the direction.
      SendToQuoteWnd(WM_MINIQUOTE_FONT_CMD, id, 0);
      return TRUE;
    default:
      return CMiniTradeTabQuoteBase::OnCommand(wParam, lParam);
  }
}

BOOL CMiniTradeQuoteDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header != nullptr && header->idFrom == kMiniQuoteSymbolBoxId && header->code == kComboEditExecute) {
    const BOOL handled = ExecuteSymbolBox();
    // The return value says the notification was dealt with; whether a symbol was really sent goes
    // out through result, FALSE for an empty box.
    if (result != nullptr) *result = handled;
    return TRUE;
  }
  return CMiniTradeTabQuoteBase::OnNotify(wParam, lParam, result);
}
