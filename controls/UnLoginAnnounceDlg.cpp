#include "controls/UnLoginAnnounceDlg.h"

#include "ext/base/RcFile.h"
#include "ext/ui/HtmlMessageWnd.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"

namespace {

constexpr UINT kIdsClose = 37136;
// The template: a notice area above the close button at the bottom right.
constexpr int kUnLoginTemplateWidth = 420;
constexpr int kUnLoginTemplateHeight = 320;
const CRect kUnLoginCloseRect(333, 282, 413, 308);
// Around the HTML view and the button.
constexpr int kUnLoginFrameInset = 7;
constexpr int kUnLoginAbsentButtonWidth = 50;
constexpr int kUnLoginAbsentButtonHeight = 14;
constexpr int kUnLoginHtmlGap = 14;
constexpr int kUnLoginButtonTopGap = 9;
constexpr int kUnLoginButtonBottomGap = 5;
// Posted at the opening: a modal run centres the window after its opening, and this one belongs in the top
// left corner.
constexpr UINT kMsgPlaceTopLeft = WM_USER + 1;

}  // namespace

CUnLoginAnnounceDlg::CUnLoginAnnounceDlg(CWnd* parent, int width, int height)
    : CHtmlNoticeDlg(kTemplateId, parent, width, height) {}

void CUnLoginAnnounceDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Size(kUnLoginTemplateWidth, kUnLoginTemplateHeight).Style(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME);
  tpl.Button(IDCANCEL, LoadString(kIdsClose), kUnLoginCloseRect);
}

BOOL CUnLoginAnnounceDlg::Show() {
  if (GetSafeHwnd() != nullptr) return FALSE;
  return Create(kTemplateId);
}

BOOL CUnLoginAnnounceDlg::OnInitDialog() {
  CHtmlNoticeDlg::OnInitDialog();
  ApplyTitle();
  SetWindowTopMost(GetSafeHwnd(), TRUE);
  PlaceTopLeft();
  ShowWindow(SW_SHOW);
  PostMessage(kMsgPlaceTopLeft);
  // Without its HTML view the window stays empty with its close button.
  if (!CreateHtmlWnd()) return TRUE;
  Relayout();
  LoadContent();
  return TRUE;
}

void CUnLoginAnnounceDlg::PlaceTopLeft() {
  CRect rect;
  GetClientRect(&rect);
  const int width = m_width != 0 && m_height != 0 ? m_width : rect.Width();
  const int height = m_width != 0 && m_height != 0 ? m_height : rect.Height();
  MoveWindow(0, 0, width, height);
}

void CUnLoginAnnounceDlg::Relayout() {
  CRect frame;
  GetClientRect(&frame);
  frame.DeflateRect(kUnLoginFrameInset, kUnLoginFrameInset);
  CWnd* button = GetDlgItem(IDCANCEL);
  int buttonWidth = kUnLoginAbsentButtonWidth;
  int buttonHeight = kUnLoginAbsentButtonHeight;
  if (button != nullptr) {
    CRect rect;
    button->GetWindowRect(&rect);
    buttonWidth = rect.Width();
    buttonHeight = rect.Height();
  }
  const int htmlBottom = frame.bottom - buttonHeight - kUnLoginHtmlGap;
  if (m_htmlWnd) m_htmlWnd->MoveWindow(CRect(frame.left, frame.top, frame.right, htmlBottom));
  if (button != nullptr)
    button->MoveWindow(CRect(frame.right - buttonWidth, htmlBottom + kUnLoginButtonTopGap, frame.right,
                             frame.bottom - kUnLoginButtonBottomGap));
}

void CUnLoginAnnounceDlg::OnCancel() {
  // The start message has no modal run to end: its window goes.
  if (IsModalRunning()) CHtmlNoticeDlg::OnCancel();
  else DestroyWindow();
}

LRESULT CUnLoginAnnounceDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kMsgPlaceTopLeft) {
    CRect rect;
    GetClientRect(&rect);
    MoveWindow(0, 0, rect.Width(), rect.Height());
    return 0;
  }
  return CHtmlNoticeDlg::WindowProc(message, wParam, lParam);
}
