#include "app/NoticeNone.h"

#include <utility>

#include "app/NoticePopupConstants.h"
#include "controls/AnnounceLayout.h"
#include "ext/base/RcFile.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/SysColor.h"

namespace {

constexpr int kNoneWidth = 320;
constexpr int kNoneHeight = 150;
const CRect kNoneTextRect(12, 12, 308, 84);
const CRect kNoneLinkRect(12, 90, 308, 108);
const CRect kNoneOKRect(232, 116, 308, 140);
// The link is drawn blue and underlined.
constexpr COLORREF kNoneLinkInk = RGB(0, 0, 255);

}  // namespace

CNoticeNone::CNoticeNone(CWnd* parent, PageOpener opener)
    : CDialog(kTemplateId, parent), m_opener(std::move(opener)), m_address(LoadString(IDS_NOTICE_HOME_PAGE)) {}

void CNoticeNone::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Size(kNoneWidth, kNoneHeight).Style(WS_POPUP | WS_CAPTION | WS_SYSMENU).Caption(LoadString(IDS_NOTICE_APP_TITLE));
  tpl.Static(kTextId, std::string(), kNoneTextRect);
  tpl.Button(kLinkId, LoadString(IDS_PUSHED_MESSAGE_OPEN), kNoneLinkRect);
  tpl.Button(IDOK, LoadString(kIdsNoticeOK), kNoneOKRect);
}

BOOL CNoticeNone::OnInitDialog() {
  CDialog::OnInitDialog();
  if (auto* text = GetDlgItemAs<CDlgControl>(kTextId)) text->SetText(m_text);
  if (auto* link = GetDlgItemAs<CDlgControl>(kLinkId)) {
    LOGFONT lf;
    if (link->GetFont(&lf)) {
      lf.lfUnderline = 1;
      if (m_linkFont.CreateFontIndirect(&lf)) link->SetFont(&m_linkFont, FALSE);
    }
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    link->SetTextColors(kNoneLinkInk, face, kNoneLinkInk, face, TRUE);
  }
  SetForegroundWindow();
  return TRUE;
}

BOOL CNoticeNone::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kLinkId && HIWORD(wParam) == BN_CLICKED) {
    if (m_opener) m_opener(m_address);
    EndDialog(IDOK);
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}
