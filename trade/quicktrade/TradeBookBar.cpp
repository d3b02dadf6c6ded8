#include "trade/quicktrade/TradeBookBar.h"

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/ui/KvDockFrame.h"
#include "trade/TradeBookWnd.h"
#include "trade/quicktrade/QuickTradeConstants.h"

namespace {
// The bar's size before it knows its screen.
constexpr int kDefaultWidth = 600;
constexpr int kDefaultHeight = 300;
// Where the bar floats until it is placed: off every screen, so it never flashes at the desktop's corner.
constexpr CPoint kParkedAt(3000, 3000);
}  // namespace

CTradeBookBar::CTradeBookBar() = default;

CTradeBookBar::~CTradeBookBar() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CTradeBookBar::CreateFloating(CWnd* frame, UINT titleId, UINT barId) {
  // The frame manager is a hidden window with no face: the bar starts in its own floating frame.
  if (!CreateInDockFrame(frame, LoadString(titleId), barId, kParkedAt)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeBookBar: the bar or its floating frame cannot be made");
    return FALSE;
  }
  auto book = std::make_unique<CTradeBookWnd>();
  if (!book->Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, CRect(), this, kTradeBookWndId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeBookBar: the trade book window cannot be made");
    return FALSE;
  }
  m_book = std::move(book);
  m_created = true;
  const CRect area = WorkAreaOf(frame);
  const CSize fallback(kDefaultWidth, kDefaultHeight);
  SetSizes(fallback, FloatingSizeFor(area, fallback), FALSE);
  CMiniDockFrameWnd* floating = GetDockingFrame();
  floating->SetClientSize(GetFloatSize());
  if (!area.IsRectEmpty()) floating->MoveTo(FirstPlaceIn(area));
  ShowFloating(FALSE);
  return TRUE;
}

void CTradeBookBar::OnTradeLogin(BOOL loggedIn, const std::string& tsid) {
  const int state = loggedIn != FALSE ? TRUE : FALSE;
  if (state == m_loginState) return;
  m_loginState = state;
  ++m_loginRelays;
  if (m_book != nullptr && m_book->GetSafeHwnd() != nullptr) m_book->NotifyTradeLogin(loggedIn, tsid);
}

void CTradeBookBar::RefreshBook() {
  if (m_book != nullptr && m_book->GetSafeHwnd() != nullptr && !m_book->IsLoaded()) m_book->LoadTradeBook();
}

void CTradeBookBar::ShowBook(BOOL show) {
  if (!m_created) return;
  if (show) RefreshBook();
  ShowFloating(show);
  if (show) LayoutControls(GetFloatSize().cx, GetFloatSize().cy);
}

void CTradeBookBar::LayoutControls(int cx, int cy) {
  if (m_book != nullptr && m_book->GetSafeHwnd() != nullptr && cx > 0 && cy > 0)
    m_book->MoveWindow(0, 0, cx, cy);
}

void CTradeBookBar::OnSize(UINT type, int cx, int cy) {
  CKvDockBarBase::OnSize(type, cx, cy);
  if (type != SIZE_MINIMIZED) LayoutControls(cx, cy);
}

void CTradeBookBar::OnDestroy() {
  // The frame outlives the bar's window by a moment: it must not ask a bar that is going.
  if (auto* floating = dynamic_cast<CKvDockFrame*>(GetDockingFrame())) floating->SetBar(nullptr);
  if (m_book != nullptr && m_book->GetSafeHwnd() != nullptr) m_book->DestroyWindow();
  m_book.reset();
  CKvDockBarBase::OnDestroy();
}
