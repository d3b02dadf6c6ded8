/*
 * Hosts the trade book window inside a dialog that is hidden rather than closed. OnInitDialog
 * creates the book window, PlaceBook fits it to the body, and the book's content is loaded when
 * the dialog is shown and not loaded yet. Login changes are filtered against m_loginState before
 * they go to the book.
 */
#include "trade/quicktrade/TradeBookDlg.h"

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "frame/FrameConstants.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Messages.h"
#include "trade/TradeBookWnd.h"
#include "trade/quicktrade/QuickTradeConstants.h"

namespace {

constexpr UINT IDS_TRADEBOOK_CAPTION = 37551;
constexpr int kTradeBookWidth = 600;
constexpr int kTradeBookHeight = 300;

}  // namespace

CTradeBookDlg::CTradeBookDlg(CWnd* parent) : CCaptionPinDlg(IDD_TRADEBOOK, parent) {}

CTradeBookDlg::~CTradeBookDlg() = default;

void CTradeBookDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_TRADEBOOK_CAPTION)).Style(kCaptionDlgStyle).Size(kTradeBookWidth, kTradeBookHeight);
}

BOOL CTradeBookDlg::OnInitDialog() {
  CCaptionPinDlg::OnInitDialog();
  // The program's icon: the book shows as the program's own window in the task switcher.
  const HICON icon = LoadResIcon(IDR_MAINFRAME);
  SetWindowIcon(this, icon, TRUE);
  SetWindowIcon(this, icon, FALSE);
  auto book = std::make_unique<CTradeBookWnd>();
  // The book is held locally until its window exists, so m_book is never set to one whose creation
  // failed. The dialog still opens without a book, which is why the other methods test m_book for
  // null.
  if (!book->Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, CRect(), this, kTradeBookWndId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeBookDlg: the trade book window cannot be made");
    return TRUE;
  }
  m_book = std::move(book);
  PlaceBook();
  return TRUE;
}

void CTradeBookDlg::PlaceBook() {
  if (m_book != nullptr && m_book->GetSafeHwnd() != nullptr) m_book->MoveWindow(GetBodyRect());
}

void CTradeBookDlg::OnSize(UINT type, int cx, int cy) {
  CCaptionPinDlg::OnSize(type, cx, cy);
  if (type != SIZE_MINIMIZED && cx > 0 && cy > 0) PlaceBook();
}

void CTradeBookDlg::OnDestroy() {
  // The child window goes first, then its object, while the dialog's own window still exists.
  if (m_book != nullptr && m_book->GetSafeHwnd() != nullptr) m_book->DestroyWindow();
  m_book.reset();
  CCaptionPinDlg::OnDestroy();
}

LRESULT CTradeBookDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Shown for a login whose book is not built yet: it is built from that login's trade-book text.
  if (message == WM_SHOWWINDOW && wParam != FALSE && m_book != nullptr && !m_book->IsLoaded()) m_book->LoadTradeBook();
  if (message == WM_TRADE_WINDOW_ENABLE) {
    if (m_book != nullptr && m_book->GetSafeHwnd() != nullptr) m_book->EnableWindow(wParam == 1 ? TRUE : FALSE);
    // Answered with 1 even when there is no book to enable.
    return 1;
  }
  // Minimised, the book would linger on no task bar of its own: it hides instead.
  if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_MINIMIZE) {
    // The mask above drops the low four bits, which Windows uses internally: 0xF022 becomes
    // 0xF020, SC_MINIMIZE. Returning without the base class keeps the window from being minimised.
    ShowWindow(SW_HIDE);
    return 0;
  }
  return CCaptionPinDlg::WindowProc(message, wParam, lParam);
}

void CTradeBookDlg::NotifyTradeLogin(BOOL loggedIn, const std::string& tsid) {
  // Any nonzero BOOL becomes 1, so values 1 and then 5 count as the same state.
  const int state = loggedIn != FALSE ? TRUE : FALSE;
  if (state == m_loginState) return;
  m_loginState = state;
  ++m_loginRelays;
  if (m_book != nullptr) m_book->NotifyTradeLogin(loggedIn, tsid);
}
