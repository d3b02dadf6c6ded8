#include "controls/ExitConfirmDlg.h"

#include "controls/AnnounceLayout.h"
#include "ext/base/RcFile.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Messages.h"

namespace {

constexpr UINT kIdsExitQuestion = 43712;
constexpr int kExitTemplateWidth = 480;
constexpr int kExitTemplateHeight = 320;
const CRect kExitLabelRect(100, 286, 296, 312);
const CRect kExitOKRect(304, 286, 380, 312);
const CRect kExitCancelRect(386, 286, 462, 312);
// The label grows by this many points.
constexpr int kExitLabelGrowth = 2;
// The row from the right: Cancel 18 pixels in, OK two OK widths and 36 pixels in, the label left of OK.
constexpr int kExitCancelRight = 18;
constexpr int kExitOKRight = 36;
constexpr int kExitLabelRight = 54;
// The OK width the row reckons with when there is no OK button.
constexpr int kExitAbsentOKWidth = 14;
constexpr int kPointsPerInch = 72;

}  // namespace

CExitConfirmDlg::CExitConfirmDlg(CWnd* parent, int width, int height)
    : CHtmlNoticeDlg(kTemplateId, parent, width, height) {}

void CExitConfirmDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Size(kExitTemplateWidth, kExitTemplateHeight).Style(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME);
  tpl.Static(kLabelId, LoadString(kIdsExitQuestion), kExitLabelRect);
  tpl.Button(IDOK, LoadString(kIdsNoticeOK), kExitOKRect);
  tpl.Button(IDCANCEL, LoadString(kIdsNoticeCancel), kExitCancelRect);
}

BOOL CExitConfirmDlg::OnInitDialog() {
  CHtmlNoticeDlg::OnInitDialog();
  return OpenCentred();
}

void CExitConfirmDlg::PrepareControls() {
  if (auto* label = GetDlgItemAs<CDlgControl>(kLabelId)) EnlargeFont(*label, kExitLabelGrowth);
}

BOOL CExitConfirmDlg::EnlargeFont(CDlgControl& control, int points) {
  LOGFONT lf;
  if (!control.GetFont(&lf)) return FALSE;
  const int ppi = GetScreenLogPixelsY();
  int size = -MulDiv(lf.lfHeight, kPointsPerInch, ppi);
  // A positive size grows by n, a non-positive one shrinks by n: its magnitude grows either way.
  size = size > 0 ? size + points : size - points;
  lf.lfHeight = -MulDiv(size, ppi, kPointsPerInch);
  m_labelFont.DeleteObject();
  if (!m_labelFont.CreateFontIndirect(&lf)) return FALSE;
  control.SetFont(&m_labelFont, TRUE);
  return TRUE;
}

void CExitConfirmDlg::Layout() {
  if (!m_htmlWnd) return;
  const auto [w, h, ok, cancel] = ButtonRowOf(*this);
  CWnd* label = GetDlgItem(kLabelId);
  const int okWidth = ok != nullptr ? ButtonSize(*ok).cx : kExitAbsentOKWidth;
  if (ok != nullptr) PlaceButton(*ok, w - 2 * okWidth - kExitOKRight, h);
  if (cancel != nullptr) PlaceButton(*cancel, w - ButtonSize(*cancel).cx - kExitCancelRight, h);
  if (label != nullptr) PlaceButton(*label, w - ButtonSize(*label).cx - 2 * okWidth - kExitLabelRight, h);
  PlaceHtmlWnd(kNoticeHtmlMargin, HtmlBottomSpace(ok));
}
