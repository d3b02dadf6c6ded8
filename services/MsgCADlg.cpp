#include "services/MsgCADlg.h"

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/ui/HtmlMessageWnd.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"

namespace {

constexpr int kMsgCAWidth = 460;
constexpr int kMsgCAHeight = 340;
const CRect kMsgCAViewRect(8, 8, kMsgCAWidth - 8, kMsgCAHeight - 48);
const CRect kMsgCACloseRect(kMsgCAWidth - 98, kMsgCAHeight - 40, kMsgCAWidth - 8, kMsgCAHeight - 12);
constexpr UINT IDS_MSG_CA_CLOSE = 47051;
constexpr const char* kBodyOpen = "<BODY";
constexpr const char* kBodyClose = "</BODY>";

}  // namespace

CMsgCADlg::CMsgCADlg(CWnd* parent) : CDialog(IDD_MSG_CA_DLG, parent) {}

CMsgCADlg::~CMsgCADlg() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

void CMsgCADlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_MSG_CA_TITLE)).Size(kMsgCAWidth, kMsgCAHeight);
  tpl.Static(IDC_MSG_CA_VIEW, std::string(), kMsgCAViewRect);
  tpl.Button(IDCANCEL, LoadString(IDS_MSG_CA_CLOSE), kMsgCACloseRect, BS_DEFPUSHBUTTON);
}

void CMsgCADlg::SetHtml(const std::string& html) {
  html_ = html;
  const size_t open = html_.find(kBodyOpen);
  if (open == std::string::npos) return;
  html_.erase(0, open);
  const size_t close = html_.find(kBodyClose);
  if (close == std::string::npos) return;
  html_.erase(close + std::string(kBodyClose).size());
  if (view_ != nullptr && !html_.empty()) view_->SetHtmlText(html_);
}

BOOL CMsgCADlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CRect place = kMsgCAViewRect;
  // The view takes the place of its placeholder.
  if (CWnd* holder = GetDlgItem(IDC_MSG_CA_VIEW)) holder->ShowWindow(SW_HIDE);
  view_ = std::make_unique<CHtmlMessageWnd>();
  if (!view_->Create(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, place, this, IDC_MSG_CA_VIEW)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMsgCADlg: the message view cannot be made");
    view_.reset();
    return FALSE;
  }
  if (!html_.empty()) view_->SetHtmlText(html_);
  return TRUE;
}

// A modeless window: closing hides it; the bridge keeps it for the next message.
void CMsgCADlg::OnOK() { ShowWindow(SW_HIDE); }
void CMsgCADlg::OnCancel() { ShowWindow(SW_HIDE); }
