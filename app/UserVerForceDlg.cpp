#include "app/UserVerForceDlg.h"

#include "controls/AnnounceLayout.h"
#include "ext/base/RcFile.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/SysColor.h"

namespace {

constexpr UINT IDS_USER_VER_FORCE_TITLE = 57344;
constexpr int kForceWidth = 320;
constexpr int kForceHeight = 150;
const CRect kForceTextRect(12, 12, 308, 100);
const CRect kForceOKRect(150, 112, 226, 138);
const CRect kForceCancelRect(232, 112, 308, 138);
// The text: bold, 13 points, pure red, on a transparent ground.
constexpr int kForceTextPoints = 13;
constexpr COLORREF kForceTextInk = RGB(255, 0, 0);
constexpr int kPointsPerInch = 72;

}  // namespace

void CUserVerForceDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Size(kForceWidth, kForceHeight).Style(WS_POPUP | WS_CAPTION | WS_SYSMENU).Caption(LoadString(IDS_USER_VER_FORCE_TITLE));
  tpl.Static(kTextId, std::string(), kForceTextRect);
  tpl.Button(IDOK, LoadString(kIdsNoticeOK), kForceOKRect);
  tpl.Button(IDCANCEL, LoadString(kIdsNoticeCancel), kForceCancelRect);
}

BOOL CUserVerForceDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* text = GetDlgItemAs<CDlgControl>(kTextId);
  if (text == nullptr) return TRUE;
  LOGFONT lf;
  if (text->GetFont(&lf)) {
    lf.lfHeight = -MulDiv(kForceTextPoints, GetScreenLogPixelsY(), kPointsPerInch);
    lf.lfWeight = FW_BOLD;
    if (m_font.CreateFontIndirect(&lf)) text->SetFont(&m_font, FALSE);
  }
  text->SetTextColors(kForceTextInk, GetSysColor(COLOR_BTNFACE), kForceTextInk, GetSysColor(COLOR_BTNFACE), TRUE);
  text->SetText(m_text);
  return TRUE;
}
