/*
 * Shows one line of text that can be set before or after the window exists. The text is held in a
 * member, and both the template and OnInitDialog take it from there.
 */
#include "app/ChangeServerGroupMsgDlg.h"

#include "app/CommStatusIds.h"
#include "ext/base/RcFile.h"

namespace {

constexpr int kGroupMsgWidth = 320;
constexpr int kGroupMsgHeight = 80;
const CRect kGroupMsgTextRect(12, 12, 308, 68);

}  // namespace

CChangeServerGroupMsgDlg::CChangeServerGroupMsgDlg(CWnd* parent) : CDialog(IDD_CHANGE_SERVER_GROUP_MSG, parent) {}

CChangeServerGroupMsgDlg::~CChangeServerGroupMsgDlg() = default;

// Without a window the text is only stored; OnInitDialog writes it later.
void CChangeServerGroupMsgDlg::SetText(const std::string& text) {
  text_ = text;
  if (GetSafeHwnd() != nullptr) SetDlgItemText(IDC_GROUP_CURRENT, text_);
}

void CChangeServerGroupMsgDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_GROUP_MSG_CAPTION)).Size(kGroupMsgWidth, kGroupMsgHeight).Style(WS_POPUP | WS_CAPTION);
  tpl.Static(IDC_GROUP_CURRENT, text_, kGroupMsgTextRect);
}

BOOL CChangeServerGroupMsgDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetDlgItemText(IDC_GROUP_CURRENT, text_);
  return TRUE;
}
