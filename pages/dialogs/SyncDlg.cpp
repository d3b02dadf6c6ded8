/*
 * Runs the linking of panes by mouse: the constructor fixes the link group, OnInitDialog captures
 * the mouse, and FilterMessage then handles the modal loop's messages before they are dispatched.
 * Mouse messages are turned into screen points and classified by HitTest, and the result ends the
 * run, starts a drag, picks a cursor or calls Join. Join stamps the group on the clicked frame's
 * tabs and sends the opener's list and symbol to its panes. Dragging depends on m_dragging, m_last
 * and m_captionRect, which are kept in screen coordinates and must follow each move of the window.
 */
#include "pages/dialogs/SyncDlg.h"

#include <iterator>

#include "config/ColorSet.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/ListID.h"
#include "pages/dialogs/PageDlgConstants.h"
#include "pages/model/ModeData.h"
#include "pages/model/MultiPaneDataSet.h"
#include "pages/model/PageData.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/PaneData.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWnd.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ModalFilter.h"
#include "platform/ui/WindowPlacement.h"

namespace {
constexpr UINT IDS_SYNC_OK = 47262;

// Every tab's pane data of a frame.
template <class Fn>
void ForEachTab(CPaneFrame* frame, Fn fn) {
  // Tabs without pane data are skipped, but the index passed on is still the tab's own, so it can
  // be used with GetPane.
  for (int i = 0; i < frame->GetTabCount(); ++i)
    if (CPaneData* data = frame->GetPaneData(i)) fn(i, data);
}

void RepaintNow(CWnd* wnd) {
  if (wnd == nullptr || wnd->GetSafeHwnd() == nullptr) return;
  // Invalidate(FALSE) leaves the background unerased, and UpdateWindow paints at once instead of
  // waiting for the message queue to run empty.
  wnd->Invalidate(FALSE);
  wnd->UpdateWindow();
}
}  // namespace

CSyncDlg::CSyncDlg(CWnd* pageWnd, CPaneFrame* frame)
    : CDialog(IDD_SYNC, pageWnd),
      m_pageWnd(pageWnd),
      m_frame(frame),
      m_site(frame != nullptr ? frame->GetPageView() : nullptr),
      m_syncId(kNoLinkGroup),
      m_last(kSyncNoPosition, kSyncNoPosition) {
  SetDialogModalFilter(this, [this](MSG* msg) { return FilterMessage(msg); });
  // A non-null active pane also proves that frame is non-null, which the lines below rely on.
  // Without one the group stays kNoLinkGroup.
  CPaneData* active = frame != nullptr ? frame->GetCurPaneData() : nullptr;
  if (active == nullptr) return;
  m_syncId = active->GetSyncID();
  if (m_syncId != kNoLinkGroup) return;
  CPageData* page = frame->GetPageData();
  m_syncId = page != nullptr ? page->FindFreeSyncID() : kNoLinkGroup;
  // All tabs get the new group, not just the active one, so switching tabs in the opener's frame
  // does not leave the group.
  ForEachTab(frame, [this](int, CPaneData* data) { data->SetSyncID(m_syncId); });
  RepaintNow(frame);
}

CSyncDlg::~CSyncDlg() = default;

void CSyncDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_SYNC_CAPTION)).Size(220, 96);
  tpl.Static(IDC_SYNC_PROMPT, LoadString(IDS_SYNC_PROMPT), CRect(10, 8, 210, 52));
  tpl.Button(IDOK, LoadString(IDS_SYNC_OK), CRect(70, 60, 150, 86), BS_DEFPUSHBUTTON);
}

BOOL CSyncDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_dragging = FALSE;
  m_last = CPoint(kSyncNoPosition, kSyncNoPosition);
  ComputeCaptionRect();
  // With the capture, mouse input over the page's panes arrives here as well, which is what lets a
  // click outside the dialog choose a pane.
  SetCapture();
  return TRUE;
}

void CSyncDlg::OnCancel() { EndDialog(IDOK); }

void CSyncDlg::OnDestroy() {
  // The capture is given up only if this dialog still holds it, as another window may have taken
  // it meanwhile.
  if (CWnd::GetCapture() == this) ReleaseCapture();
  CDialog::OnDestroy();
}

// The caption lies between the window's top and the client area's top, across the client area's width.
void CSyncDlg::ComputeCaptionRect() {
  CRect window;
  CRect client;
  GetWindowRect(&window);
  GetClientRect(&client);
  ClientToScreen(GetSafeHwnd(), &client);
  // The rectangle is in screen coordinates, so it goes stale when the window moves and has to be
  // computed again.
  m_captionRect = CRect(client.left, window.top, client.right, client.top);
}

CPoint CSyncDlg::ScreenPoint(const MSG& msg) {
  // GET_X_LPARAM and GET_Y_LPARAM keep the sign: under capture a point left of or above the client
  // area has negative coordinates.
  CPoint point(GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam));
  ClientToScreen(msg.hwnd, &point);
  return point;
}

// The dialog's own rectangle is tested first, so a pane covered by the dialog cannot be hit
// through it. The two out parameters are written only when the result is Hit::Pane.
CSyncDlg::Hit CSyncDlg::HitTest(CPoint screen, CPaneWnd** pane, CPaneFrame** frame) const {
  CRect window;
  GetWindowRect(&window);
  if (window.PtInRect(screen)) {
    CRect ok;
    if (CWnd* button = GetDlgItem(IDOK)) {
      button->GetWindowRect(&ok);
      if (ok.PtInRect(screen)) return Hit::End;
    }
    return m_captionRect.PtInRect(screen) ? Hit::Caption : Hit::None;
  }
  CPageData* page = m_site != nullptr ? m_site->GetSitePageData() : nullptr;
  if (page == nullptr) return Hit::None;
  for (int i = 0; i < kMaxFramesPerPage; ++i) {
    CMultiPaneDataSet* set = page->GetFrame(i);
    CPaneFrame* f = set != nullptr ? set->GetFrameWnd() : nullptr;
    CPaneWnd* p = f != nullptr ? f->GetCurPane() : nullptr;
    // Only a frame's current pane counts, and only while it has a visible window; panes on hidden
    // tabs cannot be clicked.
    if (p == nullptr || p->GetSafeHwnd() == nullptr || !p->IsWindowVisible()) continue;
    CRect rect;
    p->GetWindowRect(&rect);
    if (!rect.PtInRect(screen)) continue;
    *pane = p;
    *frame = f;
    return Hit::Pane;
  }
  return Hit::None;
}

void CSyncDlg::SetCursorFor(Hit hit) {
  if (hit == Hit::End || hit == Hit::Caption) {
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    return;
  }
  if (hit == Hit::Pane) {
    CColorSet* colors = GetWndColorSet(m_pageWnd != nullptr ? m_pageWnd : this);
    const int style = colors != nullptr ? colors->GetActiveStyle() : 0;
    // Styles past the last cursor take the last one.
    const int last = static_cast<int>(std::size(kLinkCursorIds)) - 1;
    // A negative style takes the first cursor, which keeps the index inside the table at both
    // ends.
    SetCursor(LoadCursorResource(kLinkCursorIds[style < 0 ? 0 : style > last ? last : style]));
    return;
  }
  SetCursor(LoadCursor(nullptr, IDC_NO));
}

// TRUE means the message is used up here, FALSE lets it go on to normal dispatching.
BOOL CSyncDlg::FilterMessage(MSG* msg) {
  switch (msg->message) {
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_CHAR:
      return TRUE;
    case WM_KEYDOWN:
      if (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE) EndDialog(IDOK);
      return TRUE;
    case WM_LBUTTONUP:
      m_dragging = FALSE;
      m_last = CPoint(kSyncNoPosition, kSyncNoPosition);
      // The button release ends a drag but is still passed on.
      return FALSE;
    case WM_MOUSEMOVE: {
      const CPoint screen = ScreenPoint(*msg);
      if (m_dragging) {
        if (screen != m_last) {
          CRect window;
          GetWindowRect(&window);
          // The window moves by the distance since the last point: from (100, 100) to (105, 98) it
          // shifts by 5 and -2. Only then does m_last take the new point, or the next step would
          // count the same distance twice.
          window.OffsetRect(screen.x - m_last.x, screen.y - m_last.y);
          MoveWindow(window);
          ShowWindow(SW_SHOW);
          ComputeCaptionRect();
          m_last = screen;
        }
        return TRUE;
      }
      CPaneWnd* pane = nullptr;
      CPaneFrame* frame = nullptr;
      SetCursorFor(HitTest(screen, &pane, &frame));
      return TRUE;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      CPaneWnd* pane = nullptr;
      CPaneFrame* frame = nullptr;
      const CPoint screen = ScreenPoint(*msg);
      switch (HitTest(screen, &pane, &frame)) {
        case Hit::End:
          EndDialog(IDOK);
          break;
        case Hit::Caption:
          m_dragging = TRUE;
          m_last = screen;
          break;
        case Hit::Pane:
          Join(pane, frame);
          break;
        case Hit::None:
          break;
      }
      return TRUE;
    }
    default:
      return FALSE;
  }
}

// Expects the pane and frame that HitTest returned together, since frame is used without a null
// check.
void CSyncDlg::Join(CPaneWnd* pane, CPaneFrame* frame) {
  CPaneData* clicked = frame->GetPaneDataOf(pane);
  if (clicked == nullptr) return;
  // Another frame already in the group is only repainted. The opener's own frame goes on, so a
  // click there stamps the group on its tabs again and sends out the symbol.
  if (clicked->GetSyncID() == m_syncId && frame != m_frame) {
    RepaintNow(frame);
    return;
  }
  ForEachTab(frame, [this](int, CPaneData* data) { data->SetSyncID(m_syncId); });
  CPaneData* sourceData = m_frame != nullptr ? m_frame->GetCurPaneData() : nullptr;
  CModeData* source = sourceData != nullptr ? sourceData->GetCurModeData() : nullptr;
  if (source != nullptr) {
    // SendMessage returns only after the pane has handled the message, so the text pointers passed
    // here and below need to live no longer than the call.
    if (CListID* list = source->GetListID(0))
      pane->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(list), reinterpret_cast<LPARAM>(list->GetText().c_str()));
    std::string symbol;
    if (source->GetActiveSymbol(symbol) && !symbol.empty())
      pane->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(symbol.c_str()), 0);
    CPaneFrame* activeFrame = m_site != nullptr ? m_site->GetActiveFrame() : nullptr;
    const CPaneWnd* activePane = activeFrame != nullptr ? activeFrame->GetCurPane() : nullptr;
    const int current = frame->GetCurTab();
    ForEachTab(frame, [&](int i, CPaneData* data) {
      CPaneWnd* other = frame->GetPane(i);
      // The clicked pane has had its messages already, and the page's active pane is left as it
      // is.
      if (other == nullptr || other == pane || other == activePane || other->GetSafeHwnd() == nullptr) return;
      // Without IsMultiSync only the current tab qualifies; with it the frame's other tabs in the
      // group follow too.
      if (data->GetSyncID() != m_syncId || (!frame->IsMultiSync() && i != current)) return;
      other->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(symbol.c_str()), 0);
    });
  }
  RepaintNow(frame);
}
