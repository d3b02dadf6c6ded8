/*
 * Runs a dialog whose client area is filled by one web host and posts the user's sealed block to
 * the signing page. Open runs it and reports whether navigation started; OnCreate makes the host,
 * OnInitDialog fetches the block and navigates, and OnDestroy drops the pointer. A failure in
 * between ends the dialog with navigated_ still false, which Open returns as FALSE.
 */
#include "services/WebCASignDlg.h"

#include <utility>

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "frame/MenuCustomHandler.h"
#include "platform/ui/DialogTemplate.h"
#include "services/TiroUtility.h"
#include "web/TradeHostHtml.h"

namespace {

constexpr int kSignDlgWidth = 640;
constexpr int kSignDlgHeight = 480;

}  // namespace

CWebCASignDlg::CWebCASignDlg(CWnd* parent, std::string url)
    : CDialog(IDD_WEB_CA_SIGN, parent), url_(std::move(url)) {}

BOOL CWebCASignDlg::Open(CWnd* owner, const std::string& url) {
  if (url.empty()) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CWebCASignDlg: the trade service names no signing page");
    return FALSE;
  }
  CWebCASignDlg dialog(owner, url);
  dialog.DoModal();
  // TRUE says that the page was asked for, not that anything was signed.
  return dialog.Navigated() ? TRUE : FALSE;
}

void CWebCASignDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_WEB_CA_SIGN_TITLE)).Size(kSignDlgWidth, kSignDlgHeight);
  tpl.Style(WS_THICKFRAME | WS_SYSMENU);
}

int CWebCASignDlg::OnCreate(LPCREATESTRUCT createStruct) {
  if (CDialog::OnCreate(createStruct) == -1) return -1;
  host_ = new CTradeHostHtml();
  if (!host_->CreateHost(this, IDC_WEB_CA_SIGN_HOST, CRect())) {
    // A host whose window never stood is not deleted by its window.
    delete host_;
    host_ = nullptr;
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CWebCASignDlg: the signing host cannot be created");
    return -1;
  }
  return 0;
}

BOOL CWebCASignDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CRect client;
  GetClientRect(&client);
  // The host was created with an empty rectangle, so it gets its first real size here.
  if (host_ != nullptr) host_->MoveWindow(client);
  const MenuHandlerServices& services = GetMenuHandlerServices();
  std::string headers;
  // The callback also receives headers, which go out with the post, so it has to run before
  // Navigate. An unset callback counts as no block.
  const std::optional<std::string> block =
      services.sealedBlock ? services.sealedBlock(url_, headers) : std::optional<std::string>();
  if (host_ == nullptr || !block) {
    // The page only signs for a user it knows: without the block it would have no one to sign for.
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CWebCASignDlg: no signed-in block for the signing page %s",
              CTiroUtility::WithoutQuery(url_).c_str());
    EndDialog(IDABORT);
    return TRUE;
  }
  host_->SetSilent(TRUE);
  // The block is passed with its length, so it may hold zero bytes.
  navigated_ = host_->Navigate(url_, headers, *block, static_cast<DWORD>(block->size())) != FALSE;
  if (!navigated_) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CWebCASignDlg: the signing page %s does not open",
              CTiroUtility::WithoutQuery(url_).c_str());
    EndDialog(IDABORT);
  }
  return TRUE;
}

void CWebCASignDlg::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  // Size messages can come before the host exists, and a minimised window reports 0 by 0; both
  // leave the host as it is.
  if (host_ != nullptr && host_->GetSafeHwnd() != nullptr && cx > 0 && cy > 0) host_->MoveWindow(0, 0, cx, cy);
}

void CWebCASignDlg::OnDestroy() {
  // The host goes with its window, as its children go with the dialog.
  host_ = nullptr;
  CDialog::OnDestroy();
}
