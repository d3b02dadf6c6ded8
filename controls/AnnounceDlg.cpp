#include "controls/AnnounceDlg.h"

#include "controls/AnnounceLayout.h"
#include "ext/base/RcFile.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"

namespace {

constexpr int kAnnounceTemplateWidth = 480;
constexpr int kAnnounceTemplateHeight = 360;
const CRect kAnnounceOKRect(148, 326, 228, 352);
const CRect kAnnounceCancelRect(252, 326, 332, 352);
// Half the gap between OK and Cancel, each side of the centre.
constexpr int kAnnounceHalfGap = 12;
// OK alone: its distance from the right edge.
constexpr int kAnnounceOKRightMargin = 18;

}  // namespace

CAnnounceDlg::CAnnounceDlg(CWnd* parent, int width, int height) : CHtmlNoticeDlg(kTemplateId, parent, width, height) {}

void CAnnounceDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Size(kAnnounceTemplateWidth, kAnnounceTemplateHeight).Style(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME);
  tpl.Button(IDOK, LoadString(kIdsNoticeOK), kAnnounceOKRect);
  tpl.Button(IDCANCEL, LoadString(kIdsNoticeCancel), kAnnounceCancelRect);
}

BOOL CAnnounceDlg::OnInitDialog() {
  CHtmlNoticeDlg::OnInitDialog();
  if (!OpenCentred()) return FALSE;
  if (m_bringToTop) BringWindowToTop(GetSafeHwnd());
  return TRUE;
}

void CAnnounceDlg::Layout() {
  if (!m_htmlWnd) return;
  const auto [w, h, ok, cancel] = ButtonRowOf(*this);
  switch (m_buttonMode) {
    case kModeOKCancel:
      if (ok != nullptr) PlaceButton(*ok, w / 2 - ButtonSize(*ok).cx - kAnnounceHalfGap, h);
      if (cancel != nullptr) PlaceButton(*cancel, w / 2 + kAnnounceHalfGap, h);
      break;
    case kModeOKOnly:
      if (cancel != nullptr) cancel->ShowWindow(SW_HIDE);
      if (ok != nullptr) {
        PlaceButton(*ok, w - ButtonSize(*ok).cx - kAnnounceOKRightMargin, h);
        SetDlgItemText(IDOK, LoadString(m_okTextId));
      }
      break;
    default:
      return;
  }
  PlaceHtmlWnd(kNoticeHtmlMargin, HtmlBottomSpace(ok));
}
